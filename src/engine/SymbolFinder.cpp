#include "engine/SymbolFinder.h"

#include "engine/tables/Standard.h"
#include "platform/Picture.h"

#include <algorithm>
#include <span>

using namespace platform;
using namespace QRCodeModule;

namespace engine {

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
    const int step = m_moduleSize;
    const QPoint centre = m_corner + QPoint(step / 2, step / 2);
    for (int y = 0; y < symbol.height() && centre.y() + y * step < m_picture.height(); ++y) {
        const QRgb* pixels = pixelRow(m_picture, centre.y() + y * step) + centre.x();
        const std::span modules(pixelRow(symbol, y), m_side);
        for (size_t x = 0; x < modules.size(); ++x)
            modules[x] = isDark(pixels[x * step]) ? kBlack : kWhite;
    }
    return symbol;
}

bool SymbolFinder::isDarkAt(QPoint pixel) const
{
    return m_picture.valid(pixel) && isDark(pixelRow(m_picture, pixel.y())[pixel.x()]);
}

std::optional<QPoint> SymbolFinder::firstDarkPixel() const
{
    for (int y = 0; y < m_picture.height(); ++y) {
        const std::span pixels(pixelRow(m_picture, y), m_picture.width());
        const auto dark = std::ranges::find_if(pixels, [](QRgb pixel) { return pixel != kWhite && isDark(pixel); });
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
    for (int y = 0; y < size; ++y) {
        const QRgb* pixel = pixelRow(m_picture, m_corner.y() + y) + m_corner.x();
        for (const bool dark : positionPattern[y / m_moduleSize]) {
            for (int i = 0; i < m_moduleSize; ++i) {
                if (isDark(*pixel++) != dark)
                    return false;
            }
        }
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
