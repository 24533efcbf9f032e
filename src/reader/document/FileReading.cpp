/*
 * Reads the symbols from a source, its paths first and then its loose picture, and passes each
 * outcome to the sink as a step. A readable file gives a source step and then a symbol step for
 * each picture read; an unreadable one gives a refusal or, in a folder, may be passed over. The
 * sink can stop the work between files, between pictures and, through the watch, during decoding.
 */
#include "reader/document/FileReading.h"

#include "platform/Files.h"
#include "platform/Literals.h"
#include "reader/document/PictureFiles.h"
#include "reader/document/ResultDocument.h"

namespace reader {
namespace {

platform::DecodeWatch watchOf(const ReadSink& sink)
{
    // True lets decoding go on. The sink is held by reference and must outlive the watch.
    return [&sink](double /*done*/) { return !sink.stopped(); };
}

/// Whether the file was decoded or refused; false for one that a folder holds beside its pictures.
bool readFile(const QString& file, bool withOthers, QRCodeClass& engine, ReadSink& sink)
{
    PictureFile pictures(file, watchOf(sink));
    if (!pictures.refusal().isEmpty()) {
        // A file named directly is refused aloud; the same file found in a folder is skipped.
        if (withOthers && pictures.holdsOtherThanPictures())
            return false;
        sink.take(RefusalStep{file, pictures.refusal()});
        return true;
    }
    sink.take(SourceStep{file});
    qint64 done = 0;
    for (QImage picture = pictures.nextPicture(); !picture.isNull() && !sink.stopped();
         picture = pictures.nextPicture()) {
        // The symbols are read before the picture is moved into the step below.
        Result<std::vector<QRCodeDataClass>> symbols = ResultDocument::read(picture, engine);
        sink.take(SymbolStep{std::move(picture), std::move(symbols)});
        sink.progress(file, ++done, pictures.count());
    }
    return true;
}

void readPaths(const QStringList& paths, QRCodeClass& engine, ReadSink& sink)
{
    for (const QString& path : paths) {
        const bool isFolder = platform::isFolder(path);
        bool told = false;
        for (const QString& file : filesAt(path)) {
            if (sink.stopped())
                return;
            sink.progress(file, 0, 0);
            // The call stands left of `||`, since on the right it would be skipped once a file had
            // been told.
            told = readFile(file, isFolder, engine, sink) || told;
        }
        // Also reached for a folder without files, where the loop never ran.
        if (isFolder && !told)
            sink.take(RefusalStep{path, u"このフォルダには画像がありません。"_s});
    }
}

void readLoosePicture(const LoosePicture& loose, QRCodeClass& engine, ReadSink& sink)
{
    Result<QImage> picture = decoded(loose, watchOf(sink));
    // Asked before the result is examined, so that a decoding cut short by a stop is not reported
    // as a failure.
    if (sink.stopped())
        return;
    if (!picture) {
        sink.take(SymbolStep{{}, Failure{u"ペーストした画像を読み込めませんでした。\n"_s + picture.reason()}});
        return;
    }
    Result<std::vector<QRCodeDataClass>> symbols = ResultDocument::read(*picture, engine);
    sink.take(SymbolStep{*std::move(picture), std::move(symbols)});
}

} // namespace

void readSource(const ReadSource& source, QRCodeClass& engine, ReadSink& sink)
{
    readPaths(source.paths, engine, sink);
    if (!source.picture || sink.stopped())
        return;
    // Names the file that the loose picture came from, ahead of its symbols, in the same order as
    // readFile.
    if (source.pictureFile)
        sink.take(SourceStep{*source.pictureFile});
    readLoosePicture(*source.picture, engine, sink);
}

} // namespace reader
