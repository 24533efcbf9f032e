/*
 * Builds the popup rows from fixed lists and counted ranges. Since a stored choice is only a row
 * number, inserting or reordering rows changes what existing choices mean.
 */
#include "maker/document/Choices.h"

#include "engine/tables/Standard.h"
#include "helpers/LumoLocalizeModule.h"
#include "platform/Literals.h"

namespace maker::choices {

using namespace LumoLocalizeModule;

namespace {

// Includes `last` if the steps land on it. `step` must be positive, or the loop does not advance
// towards its end.
QStringList numbered(const QString& pattern, int first, int last, int step = 1)
{
    QStringList rows;
    for (int number = first; number <= last; number += step)
        rows << pattern.arg(number);
    return rows;
}

QStringList percentages(const QString& pattern)
{
    // Ten is both start and step, so row r reads (r + 1) * 10, as `percentOf` computes it: row 4
    // is 50, row 9 is 100.
    return numbered(pattern, percentOf(0), 100, percentOf(0));
}

} // namespace

QStringList carriers()
{
    return {kKisyu_Type_Docomo(), kKisyu_Type_vodafone(), kKisyu_Type_au(), kKisyu_Type_Mix()};
}

QStringList levels()
{
    return {u"L (7%)"_s, u"M (15%)"_s, u"Q (25%)"_s, u"H (30%)"_s};
}

QStringList masks()
{
    // Automatic takes row 0, so mask m is in row m + 1.
    return {kCap_Mask_Type_Auto(), u"０"_s, u"１"_s, u"２"_s, u"３"_s, u"４"_s, u"５"_s, u"６"_s, u"７"_s};
}

QStringList undividedVersions()
{
    // With automatic in row 0, row and version are the same number.
    QStringList rows{kCap_AutoSize()};
    for (int version = 1; version <= QRCodeModule::kMaxVersion; ++version)
        rows << u"%1 (%2 pixels)"_s.arg(version).arg(QRCodeModule::modulesPerSide(version));
    return rows;
}

QStringList versions()
{
    // No automatic row here, so row 9 is version 10, unlike in `undividedVersions`.
    return numbered(u"%1"_s, 1, QRCodeModule::kMaxVersion);
}

QStringList symbolCounts()
{
    // After automatic, the count is the row plus one: row 1 is 2 symbols.
    return QStringList{kCap_AutoSmallest()} + numbered(u"%1個"_s, 2, QRCodeModule::kMaxSymbolsInSet);
}

QStringList contentTypes()
{
    // The first two rows match `ContentOptions::kGifRow` and `kJpegRow`.
    return {u"image/gif"_s, u"image/jpeg"_s, u"application/x-mld"_s, u"audio/midi"_s, u"application/x-toruca"_s};
}

QStringList scales()
{
    return percentages(u"%1%"_s);
}

QStringList colourModes()
{
    return {u"白黒"_s,     u"グレースケール"_s, u"256カラー"_s, u"128カラー"_s, u"64カラー"_s,
            u"32カラー"_s, u"16カラー"_s,       u"8カラー"_s,   u"4カラー"_s};
}

QStringList qualities()
{
    return percentages(u"Q%1"_s);
}

QStringList savePermissions()
{
    return {u"保存可"_s, u"保存不可"_s};
}

QStringList transferPermissions()
{
    return {u"転送可"_s, u"転送不可"_s};
}

} // namespace maker::choices
