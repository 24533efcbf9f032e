#pragma once

#include "mobile/Carrier.h"

#include <QDir>
#include <QList>

#include <array>

/// One line of an emoji table, as people read it.
struct EmojiRow {
    int number = 0;        ///< From 1; the emoji's place in the palette.
    QString carrierNumber; ///< What the carrier calls it. Only au's differs from `number`.
    QString name;
    QString key;  ///< The four hex digits of its private-use character, which tags and escapes carry.
    QString code; ///< Four hex digits of Shift_JIS; for vodafone the body of an escape sequence.
};

/// One emoji, as a payload needs it.
struct EmojiCodeClass {
    QString id;
    QByteArray Name; ///< In Shift_JIS; "?" if the table gives none.
    QByteArray Disp; ///< The key.
    QByteArray Data; ///< Four hex digits of Shift_JIS; for vodafone the whole escape sequence.
};

namespace ZivoriQRCodeUtilities {

/// The emoji of the four table files.
struct EmojiTables {
    QList<EmojiCodeClass> docomo;
    QList<EmojiCodeClass> au;
    QList<EmojiCodeClass> vodafone; ///< Of both vodafone files, the first one's rows first.
    /// The texts of the two vodafone files, one for each page of the palette.
    std::array<QString, 2> vodafonePages;

    /// Of the table files in `folder`, in their order. A file that cannot be read counts as empty.
    static EmojiTables read(const QDir& folder);
};

/// The tables of the bundle, read when an emoji is first needed, and the same value from then on unless replaced.
const EmojiTables& emojiTables();

/// Has `emojiTables` give `tables` from now on, in place of the bundle's: for tables that come from elsewhere.
void replaceEmojiTables(EmojiTables tables);

/// The emoji of `owner` with that key, in either letter case; null if there is none.
const EmojiCodeClass* findEmoji(Carrier owner, QByteArrayView key);

/// The rows of a table in the columns of `owner`, without those that have no code.
QList<EmojiRow> parseEmojiTable(Carrier owner, const QString& text);

/// The program's own copy of the DoCoMo or the au table; empty for any other carrier.
const QString& builtInEmojiTable(Carrier owner);

} // namespace ZivoriQRCodeUtilities
