#include "division/Segmentation.h"

#include <span>
#include <vector>

namespace division {
namespace {

struct Run {
    QRMode mode;
    qsizetype bytes;
};

using Runs = std::vector<Run>;

/// A run of mode `from` and at most `maxBytes` that lies beside one of mode `into` takes that mode.
struct MergeRule {
    QRMode from;
    int maxBytes;
    QRMode into;
};

constexpr std::array kIntoAlphanumeric{MergeRule{QRMode::Numeric, 8, QRMode::Alphanumeric}};
constexpr std::array kIntoByte{
    MergeRule{QRMode::Alphanumeric, 7, QRMode::Byte},
    MergeRule{QRMode::Kanji, 6, QRMode::Byte},
    MergeRule{QRMode::Numeric, 4, QRMode::Byte},
};

constexpr auto kSingleByteModes = [] {
    std::array<QRMode, 256> modes{};
    modes.fill(QRMode::Byte);
    for (const char character : engine::kAlphanumerics)
        modes[quint8(character)] = character >= '0' && character <= '9' ? QRMode::Numeric : QRMode::Alphanumeric;
    return modes;
}();

constexpr bool isFirstOfTwo(quint8 byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

constexpr bool isValidSecond(quint8 byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

Runs runsOf(QByteArrayView text)
{
    Runs runs;
    while (!text.empty()) {
        const QByteArrayView character = text.first(isFirstOfTwo(text.front()) && text.size() > 1 ? 2 : 1);
        const QRMode mode = GetCharMode(character);
        if (runs.empty() || runs.back().mode != mode) {
            // A zero continues a number, but never starts one.
            runs.push_back({character.front() == '0' ? QRMode::Alphanumeric : mode, 0});
        }
        runs.back().bytes += character.size();
        text = text.sliced(character.size());
    }
    return runs;
}

/// Joins neighbours of equal mode.
void ConnectSameMode(Runs& runs)
{
    size_t count = 0;
    for (const Run run : runs) {
        if (count > 0 && runs[count - 1].mode == run.mode)
            runs[count - 1].bytes += run.bytes;
        else
            runs[count++] = run;
    }
    runs.resize(count);
}

/// Applies rules with a common `into` until none applies. A run that changes may draw its other neighbour after it,
/// so one sweep in each direction reaches every run that ever would.
void ArrangeMinimumMode(Runs& runs, std::span<const MergeRule> rules)
{
    const auto merge = [rules](Run& run, const Run& neighbour) {
        for (const MergeRule& rule : rules) {
            if (run.mode == rule.from && run.bytes <= rule.maxBytes && neighbour.mode == rule.into)
                run.mode = rule.into;
        }
    };
    for (qsizetype i = 1; i < std::ssize(runs); ++i)
        merge(runs[i], runs[i - 1]);
    for (qsizetype i = std::ssize(runs) - 2; i >= 0; --i)
        merge(runs[i], runs[i + 1]);
    ConnectSameMode(runs);
}

} // namespace

QRMode GetCharMode(QByteArrayView character)
{
    if (character.size() == 1)
        return kSingleByteModes[quint8(character.front())];
    const bool isKanji = character.size() == 2 && isValidSecond(character[1])
                         && QRCodeModule::CheckKanjiRange(quint8(character[0]) << 8 | quint8(character[1]));
    return isKanji ? QRMode::Kanji : QRMode::Byte;
}

QList<QRSegment> segmentsOf(const QByteArray& text)
{
    Runs runs = runsOf(text);
    ConnectSameMode(runs);
    ArrangeMinimumMode(runs, kIntoAlphanumeric);
    ArrangeMinimumMode(runs, kIntoByte);

    QList<QRSegment> segments;
    segments.reserve(std::ssize(runs));
    qsizetype start = 0;
    for (const Run& run : runs) {
        segments.append({run.mode, text.mid(start, run.bytes)});
        start += run.bytes;
    }
    return segments;
}

} // namespace division
