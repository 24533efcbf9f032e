/*
 * Defines the reader's table of file types, each entry giving a name, the extensions with their
 * leading point, and in many cases one or two four-character codes. The entries are constants that
 * the including sources share, as inline makes each a single object in the whole program.
 */
#pragma once

#include "platform/FileType.h"
#include "platform/Literals.h"

/// The kinds of file that the reader knows.
namespace reader::FileTypes {

inline const FileType pText{u"text"_s, {}, u"TEXT"_s, u"R*ch"_s};
// Several extensions may stand for one type; a type without any has an empty list.
inline const FileType pImageTiff{u"image/tiff"_s, {u".tif"_s, u".tiff"_s, u".jfx"_s}, u"TIFF"_s, u"SCMR"_s};
inline const FileType pAny{u"any"_s, {}, u"????"_s};
inline const FileType pGlyphwellText{u"GlyphwellText"_s, {u".txt"_s}, u"TEXT"_s, u"GLWL"_s};
// The codes are left out here and in the three vodafone entries, which leaves those fields at
// their defaults.
inline const FileType pApplicationXMld{u"application/x-mld"_s, {u".mld"_s}};
inline const FileType pImageJpeg{u"image/jpeg"_s, {u".jpg"_s, u".jpeg"_s, u".jpe"_s, u".jfif"_s}, u"JPEG"_s, u"prvw"_s};
inline const FileType pImageGif{u"image/gif"_s, {u".gif"_s}, u"GIFf"_s, u"prvw"_s};
inline const FileType pImagePng{u"image/png"_s, {u".png"_s}, u"PNGf"_s, u"prvw"_s};
inline const FileType pApplicationBinary{u"application/binary"_s, {u".bin"_s}, u"????"_s, u"????"_s};
inline const FileType pVodafoneSmd{u"vodafone/smd"_s, {u".smd"_s}};
inline const FileType pVodafoneSmaf{u"vodafone/smaf"_s, {u".mmf"_s}};
inline const FileType pVodafoneEva{u"vodafone/eva"_s, {u".nva"_s}};
inline const FileType pFOLDER{u"FOLDER"_s, {}, u"FOLD"_s};
inline const FileType pTextVcard{u"text/vcard"_s, {u".vcf"_s}, u"vCrd"_s};
inline const FileType pImagePsd{u"image/psd"_s, {u".psd"_s}, u"8BPS"_s};

} // namespace reader::FileTypes
