#pragma once

#include "controls/Panel.h"
#include "helpers/ExportSettings.h"

/// One way of saving a set: its controls and its preview.
class ExportPage : public Panel {
    Q_OBJECT

public:
    /// `cells` are the pictures to save: at least one, all of the same square size.
    ExportPage(const Place& place, QList<QImage> cells);

    /// Copies this page's share of the settings out of its controls.
    virtual void store(ExportSettings& settings) const = 0;

    void setZoom(int zoom);
    const QList<QImage>& cells() const { return m_cells; }

protected:
    /// Shows how large the written pictures will be.
    virtual void CalcExportPicSize() = 0;

    int zoom() const { return m_zoom; }
    QString cellSizeText() const;

private:
    QList<QImage> m_cells;
    int m_zoom = 1;
};
