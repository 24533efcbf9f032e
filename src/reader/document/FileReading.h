#pragma once

#include "engine/QRCodeDataClass.h"
#include "platform/Result.h"
#include "reader/document/PastedPicture.h"

#include <QImage>
#include <QStringList>

#include <variant>
#include <vector>

class QRCodeClass;

namespace reader {

/// The file that the symbols after it come from.
struct SourceStep {
    QString file;
};

/// A picture and its symbols, or why it has none: as `ResultDocument::read` gives them.
struct SymbolStep {
    QImage picture;
    Result<std::vector<QRCodeDataClass>> symbols;
};

/// A file or folder that gives no picture, and why.
struct RefusalStep {
    QString file;
    QString reason;
};

/// What reading files gives, in the order in which a window takes it.
using ReadStep = std::variant<SourceStep, SymbolStep, RefusalStep>;

/// Where a reading hands what it finds. Called on the reading's own thread.
class ReadSink {
public:
    virtual ~ReadSink() = default;
    virtual void take(ReadStep step) = 0;
    /// `done` pictures of `total` in `file`; a total of 0 is not known.
    virtual void progress(const QString& file, qint64 done, qint64 total) = 0;
    /// Asked between pictures: whether to stop.
    virtual bool stopped() const = 0;
};

/// What one reading reads: files and folders, then a picture that comes from no file, if there is one.
struct ReadSource {
    QStringList paths;
    std::optional<LoosePicture> picture;
    /// The file of the picture: empty for none, and unset to keep the window's.
    std::optional<QString> pictureFile;
};

/// Reads the pictures of each path, a file or the files of a folder, then the loose picture, and decodes them with
/// `engine`. A file in a folder that holds no picture of any type is passed over; a folder that gives nothing else is
/// refused; a loose picture that cannot be used gives a symbol step with its reason. Uses nothing that another thread
/// uses, the engine aside, so it may run on one of its own; a picture is given up half-decoded once the sink stops.
void readSource(const ReadSource& source, QRCodeClass& engine, ReadSink& sink);

} // namespace reader
