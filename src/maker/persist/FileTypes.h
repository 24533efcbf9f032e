#pragma once

#include "drawing/model/DrawingFormat.h"
#include "platform/FileType.h"
#include "platform/Literals.h"

/// The kinds of file that the maker knows.
namespace maker::FileTypes {

inline const FileType pPreferFile{u"PreferFile"_s, {u".prf"_s}, u"PREF"_s, u"GLWL"_s};
inline const FileType pMyData{u"MyData"_s, {u".qrc"_s}, u"GLWL"_s, u"GLWL"_s};
inline const FileType pNivaroSimpleDraw = drawing::drawingFileType();
inline const FileType pText{u"text"_s, {}, u"TEXT"_s, u"R*ch"_s};
inline const FileType pAny{u"any"_s};
inline const FileType pImageGif{u"image/gif"_s, {u".gif"_s}, u"GIFf"_s, u"prvw"_s};
inline const FileType pImageJpeg{u"image/jpeg"_s, {u".jfif"_s, u".jpe"_s, u".jpeg"_s, u".jpg"_s}, u"JPEG"_s, u"prvw"_s};
inline const FileType pImagePng{u"image/png"_s, {u".png"_s}, u"PNGf"_s, u"prvw"_s};
inline const FileType pImageTiff{u"image/tiff"_s, {u".jfx"_s, u".tif"_s, u".tiff"_s}, u"TIFF"_s, u"????"_s};
inline const FileType pImageBmp{u"image/bmp"_s, {u".bmp"_s}, u"BMPf"_s, u"????"_s};
inline const FileType pImagePict{u"image/pict"_s, {u".pict"_s, u".pic"_s, u".pct"_s}, u"PICT"_s, u"????"_s};
inline const FileType pImagePsd{u"image/psd"_s, {u".psd"_s}, u"8BPS"_s};
inline const FileType pAudioMidi{u"audio/midi"_s, {u".mid"_s, u".midi"_s, u".smf"_s, u".kar"_s}, u"????"_s, u"????"_s};
inline const FileType pVodafoneEva{u"vodafone/eva"_s, {u".nva"_s}};
inline const FileType pVodafoneSmaf{u"vodafone/smaf"_s, {u".mmf"_s}};
inline const FileType pVodafoneSmd{u"vodafone/smd"_s, {u".smd"_s}};
inline const FileType pApplicationXMld{u"application/x-mld"_s, {u".mld"_s}};
inline const FileType pApplicationXToruca{u"application/x-toruca"_s, {u".trc"_s}};

/// The name of the type that a file has by its extension or its type code; empty for none, and for a folder.
QString kindOf(const QString& path);

bool isOfKind(const QString& path, const FileType& type);

} // namespace maker::FileTypes
