/*
 * Locates upright symbols by the finder pattern in their top left corner and reduces them to one
 * pixel a module. The constructor for a whole picture starts at the first dark pixel and derives
 * the side from the width of the top row. The other one is given a corner and a module size and
 * tries the versions in turn; `everySymbol` calls it for each likely run of dark pixels. A
 * candidate counts only if its side is above 0, and `symbol` then samples the module centres.
 */
#include "engine/SymbolFinder.h"

#include "engine/tables/Standard.h"
#include "platform/Picture.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

using namespace platform;
using namespace QRCodeModule;

namespace engine {
namespace {

// These two are true of most pictures, and far quicker than weighing the luminance of each pixel.

bool isPureWhite(std::span<const QRgb> pixels)
{
    // The AND keeps a bit of white only if every pixel has it, so a single other colour shows in
    // the result.
    return std::accumulate(pixels.begin(), pixels.end(), kWhite, std::bit_and()) == kWhite;
}

bool isLight(std::span<const QRgb> pixels)
{
    return isPureWhite(pixels) || std::ranges::none_of(pixels, isDark);
}

bool isPureBlackAndWhite(std::span<const QRgb> pixels)
{
    int pure = 0;
    for (const QRgb pixel : pixels)
        pure += (pixel == kBlack) + (pixel == kWhite);
    return pure == std::ssize(pixels);
}

/// Whether every pixel has the colour of its module, the modules sharing the pixels equally.
bool showsModules(std::span<const QRgb> pixels, std::span<const quint8> modules)
{
    // 21 pixels for 7 modules make 3 pixels each.
    const size_t moduleSize = pixels.size() / modules.size();
    for (const bool dark : modules) {
        if (!std::ranges::all_of(pixels.first(moduleSize), [dark](QRgb pixel) { return isDark(pixel) == dark; }))
            return false;
        pixels = pixels.subspan(moduleSize);
    }
    return true;
}

} // namespace

SymbolFinder::SymbolFinder(const QImage& picture)
    : m_picture(flattened(picture))
{
    const std::optional<QPoint> corner = firstDarkPixel();
    if (!corner)
        return;
    m_corner = *corner;
    // The outer ring of a finder pattern is one module thick, so no other size can match.
    m_moduleSize = darkDiagonalLength(m_picture.width());
    // The size must leave room for the 21 modules of version 1, and be above 0 before it divides.
    // A top row 84 pixels wide with modules of 4 gives side 21.
    if (m_moduleSize > 0 && m_moduleSize <= m_picture.width() / modulesPerSide(1) && showsFinderPatternAt(m_corner))
        m_side = topRowWidth() / m_moduleSize;
}

SymbolFinder::SymbolFinder(const QImage& flattenedPicture, QPoint corner, int moduleSize)
    : m_picture(flattenedPicture)
    , m_corner(corner)
    , m_moduleSize(moduleSize)
{
    // Looks one pixel further than the module size, so that a ring thicker than one module is
    // refused as well.
    if (darkDiagonalLength(moduleSize + 1) == moduleSize && showsFinderPatternAt(m_corner))
        m_side = versionSideAtCorner();
}

std::vector<SymbolFinder> SymbolFinder::everySymbol() const
{
    std::vector<SymbolFinder> found;
    const auto covering = [&found](QPoint pixel) {
        return std::ranges::find_if(found,
                                    [pixel](const SymbolFinder& symbol) { return symbol.area().contains(pixel); });
    };
    for (int y = 0; y < m_picture.height(); ++y) {
        const std::span pixels(pixelRow(m_picture, y), m_picture.width());
        if (isPureWhite(pixels))
            continue;
        const QRgb* above = y > 0 ? pixelRow(m_picture, y - 1) : nullptr;
        // The top row of a symbol begins with the seven dark modules of a finder pattern, light above them.
        for (int x = 0; x < std::ssize(pixels);) {
            const auto run = std::ranges::find_if_not(pixels.subspan(x), isDark);
            const int end = int(run - pixels.begin());
            if (end == x) {
                ++x;
                continue;
            }
            const int length = end - x;
            // A symbol found on an earlier row still covers the rows below. Skipping it here keeps
            // its other finder patterns from being tried as corners.
            if (const auto symbol = covering({x, y}); symbol != found.end()) {
                // `right()` is the last column inside, hence the 1. The dark run may reach beyond
                // the symbol, hence the maximum.
                x = std::max(end, symbol->area().right() + 1);
                continue;
            }
            // A run of 21 pixels suggests modules of 3. In the first row nothing lies above, which
            // counts as light.
            if (length % kFinderSize == 0 && !(above && isDark(above[x]))) {
                if (const SymbolFinder candidate(m_picture, {x, y}, length / kFinderSize); candidate.side() > 0) {
                    found.push_back(candidate);
                    x = std::max(end, candidate.area().right() + 1);
                    continue;
                }
            }
            x = end;
        }
    }
    return found;
}

QImage SymbolFinder::symbol() const
{
    QImage symbol = newPicture({m_side, m_side});
    if (symbol.isNull())
        return {};
    const int step = m_moduleSize;
    // With modules of 5 pixels the samples lie at offsets 2, 7, 12 and so on, away from the module
    // edges.
    const QPoint centre = m_corner + QPoint(step / 2, step / 2);
    // The side may come from the top row's width alone, so the square can reach below the picture;
    // rows out there are not read.
    for (int y = 0; y < m_side && centre.y() + y * step < m_picture.height(); ++y) {
        const QRgb* pixels = pixelRow(m_picture, centre.y() + y * step) + centre.x();
        const std::span row(pixelRow(symbol, y), m_side);
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = pixels[x * step];
    }
    // The rows can be taken as one span because 32-bit pixels leave no padding between scan lines.
    const std::span modules(pixelRow(symbol, 0), m_side * m_side);
    return isPureBlackAndWhite(modules) ? symbol : blackAndWhite(symbol);
}

bool SymbolFinder::isDarkAt(QPoint pixel) const
{
    // A place outside the picture counts as light, which ends the diagonal at the edge.
    return m_picture.valid(pixel) && isDark(pixelRow(m_picture, pixel.y())[pixel.x()]);
}

std::optional<QPoint> SymbolFinder::firstDarkPixel() const
{
    for (int y = 0; y < m_picture.height(); ++y) {
        const std::span pixels(pixelRow(m_picture, y), m_picture.width());
        if (isPureWhite(pixels))
            continue;
        // A row that is not pure white may still hold only light colours; the search then goes on.
        const auto dark = std::ranges::find_if(pixels, isDark);
        if (dark != pixels.end())
            return QPoint(int(dark - pixels.begin()), y);
    }
    return std::nullopt;
}

int SymbolFinder::darkDiagonalLength(int most) const
{
    int length = 0;
    while (length < most && isDarkAt(m_corner + QPoint(length, length)))
        ++length;
    return length;
}

bool SymbolFinder::showsFinderPatternAt(QPoint corner) const
{
    const int size = kFinderSize * m_moduleSize;
    // `rowAt` uses bare pointers, so the whole pattern must lie inside the picture first.
    if (size == 0 || !m_picture.rect().contains(QRect(corner, QSize(size, size))))
        return false;
    const auto rowAt = [&](int y) { return std::span(pixelRow(m_picture, corner.y() + y) + corner.x(), size); };
    for (int y = 0; y < size; ++y) {
        // A row equal to the one above needs no second test within the same module. The remainder
        // test comes first and also keeps `rowAt(-1)` from being asked for at row 0.
        const bool repeatsRowAbove = y % m_moduleSize != 0 && std::ranges::equal(rowAt(y), rowAt(y - 1));
        if (!repeatsRowAbove && !showsModules(rowAt(y), positionPattern[y / m_moduleSize]))
            return false;
    }
    return true;
}

/// Whether the modules of the sixth row and column alternate between the finder patterns, dark first.
bool SymbolFinder::showsTimingPatterns(int side) const
{
    const int timing = kFinderSize - 1;
    const auto centreOf = [this](int x, int y) {
        return m_corner + (QPoint(x, y) * m_moduleSize) + QPoint(1, 1) * (m_moduleSize / 2);
    };
    // In version 1, with side 21, this covers modules 8 to 12, of which 8, 10 and 12 are dark.
    for (int module = kFinderSize + 1; module < side - kFinderSize - 1; ++module) {
        const bool dark = module % 2 == 0;
        if (isDarkAt(centreOf(module, timing)) != dark || isDarkAt(centreOf(timing, module)) != dark)
            return false;
    }
    return true;
}

int SymbolFinder::topRowWidth() const
{
    const QRgb* pixels = pixelRow(m_picture, m_corner.y());
    int right = m_picture.width() - 1;
    // Ends at the latest at `m_corner`, which is dark and lies in this row.
    while (!isDark(pixels[right]))
        --right;
    return right - m_corner.x() + 1;
}

/// The side of the smallest version whose other two finder patterns and whose timing patterns show; 0 for none.
int SymbolFinder::versionSideAtCorner() const
{
    for (int version = 1; version <= kMaxVersion; ++version) {
        const int side = modulesPerSide(version);
        // Sides grow with the version, so once one does not fit, no later one can.
        if (!m_picture.rect().contains(QRect(m_corner, QSize(side, side) * m_moduleSize)))
            return 0;
        // The distance between the left edges of two finder patterns: 42 pixels for side 21 and
        // modules of 3.
        const int across = (side - kFinderSize) * m_moduleSize;
        if (showsFinderPatternAt(m_corner + QPoint(across, 0)) && showsFinderPatternAt(m_corner + QPoint(0, across))
            && showsTimingPatterns(side))
            return side;
    }
    return 0;
}

bool SymbolFinder::leavesRoomForAnother() const
{
    // Another symbol would lie wholly beside or below this one: above it every pixel is light.
    const QRect symbol = area() & m_picture.rect();
    const QPoint last(m_picture.width() - 1, m_picture.height() - 1);
    // Left of the symbol and right of it, both down to the picture's last row, then the full width
    // below it. The overlap in the lower corners does no harm, as one dark pixel in any band
    // decides.
    const QRect bands[] = {{QPoint(0, symbol.top()), QPoint(symbol.left() - 1, last.y())},
                           {QPoint(symbol.right() + 1, symbol.top()), last},
                           {QPoint(0, symbol.bottom() + 1), last}};
    const auto holdsDark = [this](QRect band) {
        const int least = modulesPerSide(1);
        // Even at one pixel a module a symbol takes 21 pixels each way, so a narrower band cannot
        // hold one, whatever its colours. This also drops the empty bands of a symbol at the
        // picture's edge.
        if (band.width() < least || band.height() < least)
            return false;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (!isLight(std::span(pixelRow(m_picture, y) + band.left(), band.width())))
                return true;
        }
        return false;
    };
    return std::ranges::any_of(bands, holdsDark);
}

} // namespace engine
