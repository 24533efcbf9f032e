#pragma once

#include "mobile/Carrier.h"
#include "platform/Literals.h"

#include <QRect>

#include <array>

// Where each emoji lies in the palette's pictures. The build draws the pictures from these same tables.
namespace sheets {

inline constexpr int kColumns = 16;

/// A bundle picture of square cells, row by row.
struct Sheet {
    const char* name;
    int pitch;     ///< From one cell to the next.
    int margin;    ///< Before the first cell.
    int side;      ///< Of a cell's picture.
    int scale = 1; ///< Like all artwork, each sheet is in the bundle at twice its size too.

    constexpr Sheet doubled() const { return {name, 2 * pitch, 2 * margin, 2 * side, 2 * scale}; }

    QString pictureName() const { return QString::fromLatin1(name) + (scale == 1 ? QString() : u"@%1x"_s.arg(scale)); }

    constexpr QRect cell(int index) const
    {
        return {margin + pitch * (index % kColumns), margin + pitch * (index / kColumns), side, side};
    }

    constexpr QSize size(int rows) const { return {margin + pitch * kColumns, margin + pitch * rows}; }
};

/// The emoji that the palette shows at one time.
struct GridPage {
    Carrier owner;
    int firstNumber; ///< Of the emoji in the first cell.
    int rows;
    Sheet grid;
    Sheet preview;

    constexpr int cellCount() const { return kColumns * rows; }
};

/// The cells of every grid on the screen. DoCoMo's sheet is drawn to this measure.
inline constexpr Sheet kScreenCells{"emoDoList", 13, 1, 12};

constexpr GridPage vodafonePage(int firstNumber, const char* name)
{
    const Sheet sheet{name, 21, 0, 18};
    return {Carrier::Vodafone, firstNumber, 17, sheet, sheet};
}

constexpr GridPage auPage(int firstNumber, const char* name)
{
    const Sheet sheet{name, 26, 0, 24};
    return {Carrier::Au, firstNumber, 16, sheet, sheet};
}

inline constexpr std::array kGridPages{
    GridPage{Carrier::DoCoMo, 1, 16, kScreenCells, {"EmoDoMap", 39, 3, 36}},
    vodafonePage(1, "vf1-123-1"),
    vodafonePage(273, "vf1-123-2"),
    auPage(1, "au1"),
    auPage(257, "au2"),
    auPage(513, "au3"),
};

} // namespace sheets
