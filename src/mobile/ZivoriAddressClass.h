#pragma once

#include "mobile/Carrier.h"

#include <QStringList>

/// How an address entry for Mix is laid out. The numbers are stored in the preferences; any other counts as 0.
enum class MixLayout {
    Separated = 0,   ///< The au lines, a separator line, the DoCoMo record.
    Interleaved = 1, ///< The DoCoMo record stands after the first au line.
};

/// An entry for a phone's address book.
struct ZivoriAddressClass {
    QString Jyusyo; ///< The postal address, which only au takes.
    QStringList Mail;
    QString Name;
    QString Note;
    QString NameSound; ///< The reading of the name.
    QStringList Tel;
    Carrier career = Carrier::DoCoMo;
    MixLayout mixType = MixLayout::Separated;

    /// The payload for `career`, in Shift_JIS with emoji converted; empty for an unknown carrier.
    QByteArray getCode() const;

    /// The same for one carrier; empty for Mix.
    QByteArray getCode(Carrier type) const;

    /// Replace a list by the comma-separated entries of `text`, without their spaces.
    void setTel(const QString& text);
    void setMail(const QString& text);

    QString getTel() const { return Tel.join(u','); }
    QString getMail() const { return Mail.join(u','); }
};
