#pragma once

#include "mobile/Carrier.h"
#include "platform/Bundle.h"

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

/// The emoji of the bundle's table files, in their order. Empty until `SetEmojiData` has run.
extern QList<EmojiCodeClass> gEmoji_Docomo;
extern QList<EmojiCodeClass> gEmoji_AU;
extern QList<EmojiCodeClass> gEmoji_Vodafone;

/// The texts of the two vodafone table files, one for each page of the palette.
extern std::array<QString, 2> gVfi;

/// Fills all the above from the table files in `folder`. A file that cannot be read counts as empty.
void SetEmojiData(const QDir& folder = platform::bundleFolder());

/// The emoji of `owner` with that key, in either letter case; null if there is none.
const EmojiCodeClass* findEmoji(Carrier owner, QByteArrayView key);

/// The rows of a table in the columns of `owner`, without those that have no code.
QList<EmojiRow> parseEmojiTable(Carrier owner, const QString& text);

/// The program's own copy of the DoCoMo or the au table; empty for any other carrier.
const QString& builtInEmojiTable(Carrier owner);

} // namespace ZivoriQRCodeUtilities
