#include "engine/tables/SymbolLayout.h"

#include "engine/tables/Standard.h"

#include <algorithm>
#include <cstdlib>

using namespace QRCodeModule;

namespace engine {
namespace {

constexpr int kTimingLine = 6;
constexpr int kFormatLine = 8;

// clang-format off
/// The distance between alignment patterns, counted from the far edge; the first gap takes what is left (annex E).
constexpr ByVersion<int> kAlignmentSpacing{0,
     0, 12, 16, 20, 24, 28, 16, 18, 20, 22, 24, 26, 28, 20, 22, 24, 24, 26, 28, 28,
    22, 24, 24, 26, 26, 28, 28, 24, 24, 26, 26, 26, 28, 28, 24, 26, 26, 26, 28, 28};
// clang-format on

/// The rows, and equally the columns, on which alignment patterns are centred.
std::vector<int> alignmentLines(int version)
{
    if (version == 1)
        return {};
    std::vector<int> lines{kTimingLine};
    for (int i = 0; i <= version / 7; ++i)
        lines.push_back(modulesPerSide(version) - kFinderSize - i * kAlignmentSpacing[version]);
    return lines;
}

} // namespace

SymbolLayout::SymbolLayout(int version)
    : m_side(modulesPerSide(version))
    , m_modules(m_side * m_side, Module::Free)
{
    addFinder({0, 0});
    addFinder({m_side - kFinderSize, 0});
    addFinder({0, m_side - kFinderSize});
    // Before the timing patterns, so that only a finder keeps an alignment pattern from its place.
    addAlignmentPatterns(version);
    addTimingPatterns();
    addFormatAreas();
    if (version >= 7)
        addVersionInformation(version);
}

// Columns two modules wide, from the right, upwards and downwards in turn (7.7.3).
std::vector<SymbolLayout::Position> SymbolLayout::placementOrder() const
{
    std::vector<Position> order;
    bool upwards = true;
    for (int right = m_side - 1; right > 0; right -= 2, upwards = !upwards) {
        if (right == kTimingLine)
            --right;
        for (int step = 0; step < m_side; ++step) {
            const int y = upwards ? m_side - 1 - step : step;
            for (const int x : {right, right - 1}) {
                if (at({x, y}) == Module::Free)
                    order.push_back({x, y});
            }
        }
    }
    return order;
}

std::vector<SymbolLayout::Position> SymbolLayout::secondFormatCopy() const
{
    std::vector<Position> copy(kFormatBits);
    for (int i = 0; i < kFormatBits; ++i)
        copy[i] = i < 7 ? Position{kFormatLine, m_side - 1 - i} : Position{m_side - kFormatBits + i, kFormatLine};
    return copy;
}

void SymbolLayout::reserve(Position position, bool dark)
{
    m_modules[position.x + m_side * position.y] = dark ? Module::Dark : Module::Light;
}

// With its light separator (6.3.3, 6.3.4).
void SymbolLayout::addFinder(Position corner)
{
    for (int y = std::max(corner.y - 1, 0); y <= std::min(corner.y + kFinderSize, m_side - 1); ++y) {
        for (int x = std::max(corner.x - 1, 0); x <= std::min(corner.x + kFinderSize, m_side - 1); ++x)
            reserve({x, y}, false);
    }
    for (int y = 0; y < kFinderSize; ++y) {
        for (int x = 0; x < kFinderSize; ++x)
            reserve({corner.x + x, corner.y + y}, positionPattern[y][x] != 0);
    }
}

// A dark centre, a light ring and a dark ring (6.3.6).
void SymbolLayout::addAlignmentPatterns(int version)
{
    const std::vector<int> lines = alignmentLines(version);
    for (const int y : lines) {
        for (const int x : lines) {
            if (at({x, y}) != Module::Free)
                continue;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx)
                    reserve({x + dx, y + dy}, std::max(std::abs(dx), std::abs(dy)) != 1);
            }
        }
    }
}

// 6.3.5
void SymbolLayout::addTimingPatterns()
{
    for (int i = kFinderSize + 1; i < m_side - kFinderSize - 1; ++i) {
        reserve({i, kTimingLine}, i % 2 == 0);
        reserve({kTimingLine, i}, i % 2 == 0);
    }
}

// Light until a symbol's level and mask are known, but for the one module that is always dark (7.9.1).
void SymbolLayout::addFormatAreas()
{
    for (int i = 0; i < kFormatBits; ++i)
        reserve({formatInformationX1[i], formatInformationY1[i]}, false);
    for (const Position position : secondFormatCopy())
        reserve(position, false);
    reserve({kFormatLine, m_side - 8}, true);
}

// Two blocks of 6 by 3 modules, mirror images of each other (7.10).
void SymbolLayout::addVersionInformation(int version)
{
    const unsigned word = withBchCheckBits(version, 0b1111100100101);
    for (int bit = 0; bit < 18; ++bit) {
        const bool dark = (word >> bit & 1) != 0;
        const int along = bit / 3;
        const int across = m_side - 11 + bit % 3;
        reserve({along, across}, dark);
        reserve({across, along}, dark);
    }
}

} // namespace engine
