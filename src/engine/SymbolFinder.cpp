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
    return std::accumulate(pixels.begin(), pixels.end(), kWhite, std::bit_and()) == kWhite;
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
    m_moduleSize = darkDiagonalLength();
    if (m_moduleSize <= m_picture.width() / modulesPerSide(1) && showsFinderPattern())
        m_side = topRowWidth() / m_moduleSize;
}

QImage SymbolFinder::symbol() const
{
    QImage symbol = newPicture({m_side, m_side});
    if (symbol.isNull())
        return {};
    const int step = m_moduleSize;
    const QPoint centre = m_corner + QPoint(step / 2, step / 2);
    for (int y = 0; y < m_side && centre.y() + y * step < m_picture.height(); ++y) {
        const QRgb* pixels = pixelRow(m_picture, centre.y() + y * step) + centre.x();
        const std::span row(pixelRow(symbol, y), m_side);
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = pixels[x * step];
    }
    const std::span modules(pixelRow(symbol, 0), m_side * m_side);
    return isPureBlackAndWhite(modules) ? symbol : blackAndWhite(symbol);
}

bool SymbolFinder::isDarkAt(QPoint pixel) const
{
    return m_picture.valid(pixel) && isDark(pixelRow(m_picture, pixel.y())[pixel.x()]);
}

std::optional<QPoint> SymbolFinder::firstDarkPixel() const
{
    for (int y = 0; y < m_picture.height(); ++y) {
        const std::span pixels(pixelRow(m_picture, y), m_picture.width());
        if (isPureWhite(pixels))
            continue;
        const auto dark = std::ranges::find_if(pixels, isDark);
        if (dark != pixels.end())
            return QPoint(int(dark - pixels.begin()), y);
    }
    return std::nullopt;
}

int SymbolFinder::darkDiagonalLength() const
{
    int length = 0;
    while (isDarkAt(m_corner + QPoint(length, length)))
        ++length;
    return length;
}

bool SymbolFinder::showsFinderPattern() const
{
    const int size = kFinderSize * m_moduleSize;
    if (!m_picture.rect().contains(QRect(m_corner, QSize(size, size))))
        return false;
    const auto rowAt = [&](int y) { return std::span(pixelRow(m_picture, m_corner.y() + y) + m_corner.x(), size); };
    for (int y = 0; y < size; ++y) {
        const bool repeatsRowAbove = y % m_moduleSize != 0 && std::ranges::equal(rowAt(y), rowAt(y - 1));
        if (!repeatsRowAbove && !showsModules(rowAt(y), positionPattern[y / m_moduleSize]))
            return false;
    }
    return true;
}

int SymbolFinder::topRowWidth() const
{
    const QRgb* pixels = pixelRow(m_picture, m_corner.y());
    int right = m_picture.width() - 1;
    while (!isDark(pixels[right]))
        --right;
    return right - m_corner.x() + 1;
}

} // namespace engine
