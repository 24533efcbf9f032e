#include "platform/Palette.h"

#include "platform/Picture.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace platform {
namespace {

using Channels = std::array<int, 3>;

Channels channelsOf(QRgb colour)
{
    return {qRed(colour), qGreen(colour), qBlue(colour)};
}

/// Colours that agree in the upper five bits of each channel share a cell of the colour cube.
constexpr int kCellCount = 1 << 15;

int cellIndex(const Channels& colour)
{
    return (colour[0] >> 3) << 10 | (colour[1] >> 3) << 5 | colour[2] >> 3;
}

/// Some of a picture's pixels, summed up.
struct Cell {
    qint64 count = 0;
    std::array<qint64, 3> sum{};

    void add(const Cell& other)
    {
        count += other.count;
        std::ranges::transform(sum, other.sum, sum.begin(), std::plus());
    }

    /// With its fraction: on a large page a small picture moves the mean by less than 1.
    double mean(int channel) const { return double(sum[channel]) / double(count); }
    QRgb colour() const { return qRgb(qRound(mean(0)), qRound(mean(1)), qRound(mean(2))); }
};

/// Neighbouring cells that become one palette entry.
struct Box {
    explicit Box(std::span<Cell> members)
        : cells(members)
    {
        for (const Cell& cell : cells)
            total.add(cell);
        for (int channel = 0; channel < 3; ++channel) {
            double error = 0;
            for (const Cell& cell : cells) {
                const double distance = cell.mean(channel) - total.mean(channel);
                error += double(cell.count) * distance * distance;
            }
            if (error > spread) {
                spread = error;
                widestChannel = channel;
            }
        }
    }

    std::span<Cell> cells;
    Cell total;
    double spread = 0; ///< The squared error along the widest channel; 0 for a single cell.
    int widestChannel = 0;
};

std::vector<Cell> histogramOf(const QImage& picture)
{
    std::vector<Cell> cells(kCellCount);
    for (int y = 0; y < picture.height(); ++y) {
        for (const QRgb pixel : std::span(pixelRow(picture, y), picture.width())) {
            const Channels colour = channelsOf(pixel);
            cells[cellIndex(colour)].add({1, {colour[0], colour[1], colour[2]}});
        }
    }
    return cells;
}

/// Cuts the box with the largest error in two at its mean, again and again.
QList<QRgb> choosePalette(std::vector<Cell> cells)
{
    std::erase_if(cells, [](const Cell& cell) { return cell.count == 0; });
    std::vector<Box> boxes{Box(cells)};
    while (boxes.size() < kPaletteSize) {
        Box& worst = *std::ranges::max_element(boxes, {}, &Box::spread);
        const auto upper = std::partition(worst.cells.begin(), worst.cells.end(), [&worst](const Cell& cell) {
            return cell.mean(worst.widestChannel) <= worst.total.mean(worst.widestChannel);
        });
        if (upper == worst.cells.end())
            break;
        const Box upperBox({upper, worst.cells.end()});
        worst = Box({worst.cells.begin(), upper});
        boxes.push_back(upperBox);
    }

    QList<QRgb> palette;
    for (const Box& box : boxes)
        palette << box.total.colour();
    return palette;
}

int closestEntry(const QList<QRgb>& palette, const Channels& colour)
{
    const auto distance = [&colour](QRgb entry) {
        const int red = qRed(entry) - colour[0], green = qGreen(entry) - colour[1], blue = qBlue(entry) - colour[2];
        return red * red + green * green + blue * blue;
    };
    return std::ranges::min_element(palette, {}, distance) - palette.begin();
}

/// The palette entry for each cell: the closest to its pixels, so that a plain ground stays plain. -1 if it has none.
std::vector<int> entriesOf(const std::vector<Cell>& histogram, const QList<QRgb>& palette)
{
    std::vector<int> entries(histogram.size());
    std::ranges::transform(histogram, entries.begin(), [&palette](const Cell& cell) {
        return cell.count == 0 ? -1 : closestEntry(palette, channelsOf(cell.colour()));
    });
    return entries;
}

/// Floyd-Steinberg error diffusion.
void dither(const QImage& picture, const QList<QRgb>& palette, std::vector<int> entryOfCell, QImage& indexed)
{
    // Errors in sixteenths, with a spare column at either end.
    std::vector<Channels> thisRow(picture.width() + 2), nextRow(picture.width() + 2);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* indexes = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            Channels wanted = channelsOf(pixelRow(picture, y)[x]);
            for (int channel = 0; channel < 3; ++channel)
                wanted[channel] = std::clamp(wanted[channel] + thisRow[x + 1][channel] / 16, 0, 255);

            int& entry = entryOfCell[cellIndex(wanted)];
            if (entry < 0)
                entry = closestEntry(palette, wanted);
            indexes[x] = entry;

            const Channels given = channelsOf(palette[entry]);
            for (int channel = 0; channel < 3; ++channel) {
                const int error = wanted[channel] - given[channel];
                thisRow[x + 2][channel] += 7 * error;
                nextRow[x][channel] += 3 * error;
                nextRow[x + 1][channel] += 5 * error;
                nextRow[x + 2][channel] += error;
            }
        }
        thisRow.swap(nextRow);
        std::ranges::fill(nextRow, Channels{});
    }
}

/// Numbers the colours in the order of their appearance. Gives no palette if there are too many.
QList<QRgb> indexExactly(const QImage& picture, QImage& indexed)
{
    QList<QRgb> palette;
    QHash<QRgb, uchar> entries;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* pixels = pixelRow(picture, y);
        uchar* indexes = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            auto entry = entries.find(pixels[x]);
            if (entry == entries.end()) {
                if (palette.size() == kPaletteSize)
                    return {};
                entry = entries.insert(pixels[x], palette.size());
                palette << pixels[x];
            }
            indexes[x] = *entry;
        }
    }
    return palette;
}

} // namespace

QImage withPalette(const QImage& picture)
{
    const QImage flat = flattened(picture);
    QImage indexed(flat.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return {};

    QList<QRgb> palette = indexExactly(flat, indexed);
    if (palette.isEmpty()) {
        const std::vector<Cell> histogram = histogramOf(flat);
        palette = choosePalette(histogram);
        dither(flat, palette, entriesOf(histogram, palette), indexed);
    }
    palette.resize(kPaletteSize, qRgb(0, 0, 0));
    indexed.setColorTable(palette);
    return indexed;
}

} // namespace platform
