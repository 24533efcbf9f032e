#include "mobile/EmojiTags.h"

#include "mobile/EmojiTables.h"
#include "platform/Encoding.h"
#include "platform/UtilityPlugin.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace ZivoriQRCodeUtilities {
namespace {

constexpr qsizetype kKeySize = 4;

/// One way to write an emoji: a prefix, the key, `gap` bytes of any kind, a suffix.
struct Spelling {
    Carrier owner;
    QByteArrayView prefix;
    QByteArrayView suffix;
    qsizetype gap = 0;
    QByteArrayView onlyBeside; ///< If given, the spelling counts only in a text that holds these bytes too.

    qsizetype size() const { return prefix.size() + kKeySize + gap + suffix.size(); }

    bool fitsStartOf(QByteArrayView text) const
    {
        return text.size() >= size() && text.startsWith(prefix) && text.first(size()).endsWith(suffix);
    }
};

// A carrier's first spelling is its tag.
constexpr Spelling kSpellings[] = {
    {Carrier::DoCoMo, "[(d)", "]"},
    {Carrier::Vodafone, "[(v)", "]"},
    {Carrier::Au, "[(a)", "]"},
    {Carrier::DoCoMo, "&#x", ";"},
    {Carrier::Vodafone, R"(\v)"},
    {Carrier::Au, R"(\u)"},
    // The escapes as they look after their field was escaped.
    {.owner = Carrier::DoCoMo, .prefix = "&#x", .suffix = ";", .gap = 1},
    {Carrier::Vodafone, R"(\\v)"},
    {Carrier::Au, R"(\\u)"},
    {.owner = Carrier::Vodafone, .prefix = R"(\\V)", .onlyBeside = R"(\\v)"},
    {.owner = Carrier::Au, .prefix = R"(\\U)", .onlyBeside = R"(\\u)"},
};

/// What the first `size` bytes of a text become: `converted`, or else those bytes unchanged.
struct Piece {
    qsizetype size;
    std::optional<QByteArray> converted;
};

QByteArray replacement(const EmojiCodeClass& emoji, Carrier owner, Carrier target)
{
    if (target != owner && target != Carrier::Mix)
        return '[' + emoji.Name + ']';
    if (owner == Carrier::Vodafone)
        return emoji.Data;
    const quint16 code = platform::niv_HexToU16(emoji.Data);
    return {reinterpret_cast<const char*>(&code), sizeof code};
}

/// The emoji that `text` starts with, or else its first character.
Piece firstPiece(QByteArrayView text, const QList<Spelling>& spellings, Carrier target)
{
    for (const Spelling& spelling : spellings) {
        if (!spelling.fitsStartOf(text))
            continue;
        if (const EmojiCodeClass* emoji = findEmoji(spelling.owner, text.sliced(spelling.prefix.size(), kKeySize)))
            return {spelling.size(), replacement(*emoji, spelling.owner, target)};
    }
    return {platform::shiftJisCharacterSize(text), std::nullopt};
}

} // namespace

QString emojiTag(Carrier owner, const QString& key)
{
    const Spelling* tag = std::ranges::find(kSpellings, owner, &Spelling::owner);
    Q_ASSERT(tag != std::end(kSpellings));
    return QString::fromLatin1(tag->prefix) + key + QString::fromLatin1(tag->suffix);
}

QByteArray ConvertEmojiMoji(const QByteArray& shiftJis, Carrier target)
{
    QList<Spelling> spellings;
    std::ranges::copy_if(kSpellings, std::back_inserter(spellings),
                         [&](const Spelling& spelling) { return shiftJis.contains(spelling.onlyBeside); });

    QByteArray result;
    result.reserve(shiftJis.size());
    for (QByteArrayView rest = shiftJis; !rest.isEmpty();) {
        const Piece piece = firstPiece(rest, spellings, target);
        result += piece.converted ? QByteArrayView(*piece.converted) : rest.first(piece.size);
        rest = rest.sliced(piece.size);
    }
    return result;
}

QByteArray ConvertEmojiMoji(const QString& text, Carrier target)
{
    return ConvertEmojiMoji(platform::toShiftJis(text), target);
}

} // namespace ZivoriQRCodeUtilities
