#pragma once

#include "engine/QRCodeDataClass.h"
#include "reader/payload/ZivoriDecodeModule.h"

#include <span>
#include <vector>

namespace reader {

/// What one window has decoded: a single symbol, or the parts of one divided set, collected in any order.
class QRCodeStackClass {
public:
    enum class Status { Single, Collecting, Complete };

    /// The `target` that stands for all parts together.
    static constexpr int kJoined = -1;

    /// The symbol that the `Get…` functions tell of: a part's position, or `kJoined`.
    int target = 0;

    /// The file or folder that the pictures were last saved to. It outlasts every reset.
    QString stackFile;

    /// False for a part whose position lies beyond its own total.
    static bool hasPlace(const QRCodeDataClass& record);

    /// Whether the record belongs to the set that is held, as far as total and parity can tell.
    bool Check(const QRCodeDataClass& record) const;

    /// Stores a record, in place of an earlier one of its position, and makes it the target; or the joined result, if
    /// that completes the set. Ignores a record without a place, and while collecting one that fails `Check`.
    void Set(const QString& file, const QRCodeDataClass& record);

    void Reset();
    /// Keeps or makes the places 0 to `last`, and changes nothing else.
    void Reset(int last);

    Status status() const { return m_status; }

    /// The payloads in the single symbol or the complete set.
    const std::optional<ZivoriSpecificClass>& sic() const { return m_sic; }

    /// Null for a part that is missing.
    const QRCodeDataClass* code(int position) const;

    /// The symbol of each place, at one pixel a module; a null picture for a part that is missing.
    QList<QImage> pictures() const;

    /// The number of places, and of those that are filled.
    int Total() const { return static_cast<int>(m_parts.size()); }
    int Count() const;

    bool IsPartition() const { return Total() > 1; }
    bool IsSingle() const { return !IsPartition(); }
    bool Complete() const { return IsPartition() && Count() == Total(); }

    /// Null for the joined result.
    const QRCodeDataClass* GetCode() const { return code(target); }
    QString GetFile() const;
    QString GetErrMsg() const;

    // For the joined result these run through all parts.
    QByteArray GetDataWords() const;
    QByteArray GetCodeWords() const;
    QString GetEncodeMode() const;
    QString GetResultWords() const { return CreateResultWords(GetDataWords()); }
    /// In characters.
    int GetResultLength() const;

    // For the joined result these describe the first part. Without a record, version and level are 0, the others -1.
    int GetVersion() const;
    int GetModuleSize() const;
    int GetErrorCorrect() const;
    int GetMasknumber() const;

    /// The symbol at one pixel a module, or a sheet of all parts; null if any is missing.
    QImage GetPicture() const;

    /// A part in one line; empty if it is missing.
    QString MakeInfoString(int position) const;

    /// A small picture that describes the target in words.
    QImage MakeInfoPic() const;

    /// The payload built anew from the foremost kind that was recognised; empty if none was.
    QByteArray GetRemakeCode() const;

    /// The text of data in the Japanese encoding that they seem to have, else one character for each byte.
    static QString CreateResultWords(const QByteArray& data);

private:
    struct Part {
        std::optional<QRCodeDataClass> code;
        QString file;
    };

    std::span<const Part> shownParts() const;

    template <typename Text>
    Text joined(Text QRCodeDataClass::*field) const;

    int described(int QRCodeDataClass::*field, int fallback) const;

    std::vector<Part> m_parts;
    Status m_status = Status::Single;
    int parity = 0;
    std::optional<ZivoriSpecificClass> m_sic;
};

} // namespace reader
