/*
 * Checks the penalty calculation, which handles the eight masks together, against a slow one that
 * follows the rules for one mask at a time. A matrix cell holds one bit per mask, so the reference
 * picks out a bit, builds each row and column as text and counts there. Random matrices compare
 * the two directly; real encodes then show that the automatic choice is the first mask with the
 * lowest reference penalty.
 */
#include "engine/MaskPenalty.h"

#include "engine/QRCodeDataModule.h"
#include "engine/Symbols.h"
#include "support/Test.h"

using namespace engine;
using namespace QRCodeModule;

namespace {

int linePoints(const std::string& line)
{
    int points = 0;
    for (size_t start = 0, end = 0; start < line.size(); start = end) {
        // The last run has no end to be found, so the result is limited to the length of the line.
        end = std::min(line.find_first_not_of(line[start], start), line.size());
        // A run of five gives 3 points and each further module one more, so a run of 7 gives 5.
        points += end - start >= 5 ? int(end - start) - 2 : 0;
    }
    // The search resumes one module further on, so overlapping patterns count separately:
    // 10111011101 gives 80 points. Light modules beside the pattern are not required.
    for (size_t at = line.find("1011101"); at != std::string::npos; at = line.find("1011101", at + 1))
        points += 40;
    return points;
}

/// The rules, one mask and one module at a time.
int plainPenalty(const ModuleMatrix& matrix, int mask, int totalBits)
{
    const auto dark = [&](int x, int y) { return matrix.at(x, y) >> mask & 1; };
    int points = 0;
    int darkCount = 0;
    for (int y = 0; y < matrix.side(); ++y) {
        std::string row;
        std::string column;
        for (int x = 0; x < matrix.side(); ++x) {
            row += char('0' + dark(x, y));
            column += char('0' + dark(y, x));
            darkCount += dark(x, y);
            // The sum of a 2 by 2 block is divisible by 4 just when all its modules are alike,
            // that is 0 or 4.
            if (x > 0 && y > 0 && (dark(x, y) + dark(x - 1, y) + dark(x, y - 1) + dark(x - 1, y - 1)) % 4 == 0)
                points += 3;
        }
        points += linePoints(row) + linePoints(column);
    }
    // Steps of five percent. At 30 percent dark the step is 6, which costs 30 points; steps 9 and
    // 10 cost nothing. All dark would be step 20 and is held at 19, so it costs 90, as much as all
    // light.
    const int step = std::min(20 * darkCount / totalBits, 19);
    return points + 10 * (step < 10 ? 9 - step : step - 10);
}

PerMask plainPenalties(const ModuleMatrix& matrix, int totalBits)
{
    PerMask penalties{};
    for (int mask = 0; mask < kMaskCount; ++mask)
        penalties[mask] = plainPenalty(matrix, mask, totalBits);
    return penalties;
}

TEST(MaskPenalty, EqualsTheRulesAppliedModuleByModule)
{
    QRandomGenerator random(1);
    for (int version = 1; version <= kMaxVersion; ++version) {
        // From all light under mask 0 to all dark under mask 7, for every step of the balance and full tallies.
        const int side = modulesPerSide(version);
        ModuleMatrix matrix(side);
        for (int i = 0; i < side * side; ++i) {
            // `bounded(7)` gives 0 to 6, so a module is dark under mask m in m of 7 cases.
            for (int mask = 0; mask < kMaskCount; ++mask)
                matrix.at(i % side, i / side) |= (random.bounded(7) < mask) << mask;
        }
        EXPECT_EQ(maskPenalties(matrix, side * side), plainPenalties(matrix, side * side)) << "version " << version;
    }
}

TEST(MaskPenalty, PrefersTheLowerOfEqualMasks)
{
    ModuleMatrix matrix(21);
    EXPECT_EQ(selectMask(matrix, 208), 0);
    // Dark under masks 3 and 5 alone. That breaks four light blocks and shortens two runs of 21,
    // which lowers both penalties equally, and the lower number must win.
    matrix.at(10, 10) = 0b0010'1000;
    EXPECT_EQ(selectMask(matrix, 208), 3);
}

TEST(MaskPenalty, DecidesTheAutomaticMaskOnTheEncodingRegionAlone)
{
    QRandomGenerator random(2);
    QRCodeClass qr(true);
    qr.setQrcodeMaskNumber(-1);
    for (int bytes = 1; bytes < 200; bytes += 3) {
        qr.Encode(test::randomText(QRMode::Byte, bytes, random));
        const int version = qr.qrcodeResultVersion;
        // Function patterns and format information are left out and thus count as light, and the
        // share of dark modules refers to the encoding region.
        ModuleMatrix matrix(qr.modules1Side);
        matrix.attachData(qr.codewords,
                          *PlacementTable::parse(QRCodeDataModule::LoadQRV(version, kLevelM), version, kLevelM));
        const PerMask penalties = plainPenalties(matrix, encodingRegionSize(version));
        // `min_element` returns the first of equal minima, the same rule for ties as above.
        EXPECT_EQ(qr.maskResultNumber, std::ranges::min_element(penalties) - penalties.begin()) << bytes << " bytes";
    }
}

} // namespace
