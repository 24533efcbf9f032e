#pragma once

#include "reader/document/QRCodeStackClass.h"

class QRCodeClass;

namespace reader {

/// The document of a decode window: its symbols, the file they came from, and the file they count as saved in.
class ResultDocument {
public:
    const QRCodeStackClass& stack() const { return mQr; }
    void setTarget(int target) { mQr.target = target; }

    /// A complete set takes no more pictures.
    bool isFull() const { return mQr.status() == QRCodeStackClass::Status::Complete; }

    /// Names the file that the following pictures come from; empty for none.
    void setSource(const QString& file);

    /// The symbol in a picture, or why it cannot be taken: one of the engine's texts, or that the picture shows several
    /// symbols. A picture of every part of one divided set gives those parts, in their order. Decodes with `engine`,
    /// which no other thread may use meanwhile.
    static Result<std::vector<QRCodeDataClass>> read(const QImage& picture, QRCodeClass& engine);

    /// Adds a symbol to the set that it continues, or starts anew with it.
    void add(const QRCodeDataClass& record);

    /// Whether the record is a part of the complete set, with the same data as the part that is held.
    bool repeats(const QRCodeDataClass& record) const;

    /// The file or folder that holds the result; empty while it is not saved.
    const QString& saveFile() const { return mSaveFile; }

    /// Whether there is a single symbol or a complete set.
    bool canBeSaved() const { return mQr.Count() > 0 && mQr.status() != QRCodeStackClass::Status::Collecting; }
    void markSaved(const QString& path);

    // The names, without an extension, that the exports offer.
    QString name() const;
    QString textName() const;
    QString contentName() const;

private:
    QRCodeStackClass mQr;
    QString mOrgFile;
    QString mOrgName; ///< From the first file that was read, or the file that a single symbol was saved to.
    QString mSaveFile;
};

} // namespace reader
