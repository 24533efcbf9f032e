/*
 * Keeps the zoom and has the derived page refresh its size text; cells of 33 pixels at zoom 3 read
 * as 99 pixels.
 */
#include "export/ExportPage.h"

#include "export/ExportTexts.h"

ExportPage::ExportPage(const Place& place, QList<QImage> cells)
    : Panel(place)
    , m_cells(std::move(cells))
{}

void ExportPage::setZoom(int zoom)
{
    m_zoom = zoom;
    CalcExportPicSize();
}

QString ExportPage::cellSizeText() const
{
    return ExportTexts::kCap_Size() + u" %1 pixels"_s.arg(m_cells.first().width() * m_zoom);
}
