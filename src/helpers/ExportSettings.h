#pragma once

#include "platform/Literals.h"

/// What the export window remembers from one export to the next; a part of either program's preferences. The values
/// come from a file, so the window takes an index out of range as its default.
struct ExportSettings {
    int mQrExpPrevSaveType = 0; ///< 0 numbered files, 1 a sheet, 2 an animated GIF.
    int mQrExpPrevFType = 0;    ///< TIFF, GIF, JPEG, PNG, PSD, BMP.
    int mQrExpPrevZoom = 0;     ///< The enlargement less one, 0 to 4.

    QString mQrExpPrevFileName = u"Untitled"_s;
    int mQrExpPrevNumPos = 0; ///< 0 the number ahead of the name, 1 after it.
    QString mQrExpPrevSpace = u"_"_s;

    QString mQrExpPrevGyoukan = u"0"_s; ///< The gap between the sheet's columns, as typed.
    QString mQrExpPrevRetukan = u"0"_s; ///< The gap between its rows.
    QString mQrExpPrevYohaku = u"0"_s;  ///< Its margin.

    int mQrExpPrevAnimeTime = 200; ///< Hundredths of a second for each frame, 0 to 255.

    QString mQrExpCreator = u"SCMR"_s; ///< The creator code of the written files.

    bool operator==(const ExportSettings&) const = default;
};
