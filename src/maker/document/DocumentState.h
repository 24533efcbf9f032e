#pragma once

#include "maker/document/ContentFile.h"
#include "mobile/Carrier.h"
#include "mobile/EditType.h"
#include "mobile/VodafoneClass.h"

#include <array>

// All that a document window edits, as plain values. Every row and every enumerator in them is within its range.
namespace maker {

enum class DivisionType { Undivided = 0, BeyondVersion = 1, ByVersion = 2 };

inline constexpr int kDivisionTypeCount = 3;

/// The numbers are rows of the popups in Choices.h.
struct Division {
    DivisionType mSepaType = DivisionType::BeyondVersion;
    int undividedVersion = 0; ///< For `Undivided`.
    int largestVersion = 9;   ///< For `BeyondVersion`, like the next.
    int symbolCount = 0;
    int dividedVersion = 9; ///< For `ByVersion`.

    bool operator==(const Division&) const = default;
};

/// The numbers are rows of the popups in Choices.h.
struct SymbolSettings {
    int level = 1;
    int mask = 0;
    Division division;

    bool operator==(const SymbolSettings&) const = default;
};

struct FreeTextContent {
    QString text;

    bool operator==(const FreeTextContent&) const = default;
};

struct AddressContent {
    QString name, reading, phones, mails, postalAddress, memo;

    bool operator==(const AddressContent&) const = default;
};

struct BookmarkContent {
    QString title, url;

    bool operator==(const BookmarkContent&) const = default;
};

struct MailContent {
    QString to, subject, body;

    bool operator==(const MailContent&) const = default;
};

struct FileContent {
    ContentFile original;
    ContentOptions options;

    bool operator==(const FileContent&) const = default;
};

struct AppliContent {
    static constexpr int kParameterCount = 16;

    QString adfUrl, command;
    std::array<std::pair<QString, QString>, kParameterCount> parameters; ///< Names and values.

    bool operator==(const AppliContent&) const = default;
};

/// The content of all seven pages.
struct Contents {
    FreeTextContent freeText;
    AddressContent address;
    BookmarkContent bookmark;
    MailContent mail;
    FileContent file;
    AppliContent appli;
    VodafoneClass vodafone;

    bool operator==(const Contents&) const = default;
};

/// The carrier of an edit type that leaves no choice.
std::optional<Carrier> fixedCarrierOf(EditType type);

/// The edit type that is shown, and the carrier that each edit type had last.
struct Mode {
    EditType editType = EditType::FreeText;
    std::array<Carrier, kEditTypeCount> mZivoriType{Carrier::DoCoMo, Carrier::DoCoMo, Carrier::DoCoMo,  Carrier::DoCoMo,
                                                    Carrier::DoCoMo, Carrier::DoCoMo, Carrier::Vodafone};

    Carrier carrier() const { return mZivoriType[int(editType)]; }
    void setCarrier(Carrier carrier) { mZivoriType[int(editType)] = carrier; }

    /// Turns to that edit type, and to its fixed carrier if it has one.
    void show(EditType type);

    bool operator==(const Mode&) const = default;
};

struct DocumentState {
    SymbolSettings settings;
    Mode mode;
    Contents contents;
    bool autoUpdate = true;

    bool operator==(const DocumentState&) const = default;
};

/// What the very first window shows.
DocumentState sampleDocument();

} // namespace maker
