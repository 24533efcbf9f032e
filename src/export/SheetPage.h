#pragma once

#include "export/ExportPage.h"
#include "export/Sheet.h"

#include <QTimer>

/// Saving all symbols as one picture: the grid, its gaps and its margin, and a preview of the sheet.
class SheetPage : public ExportPage {
    Q_OBJECT

public:
    SheetPage(const Place& place, const QList<QImage>& cells, const ExportSettings& settings);

    void store(ExportSettings& settings) const override;

    /// As the controls describe it now, which the preview may not show yet.
    Sheet sheet() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Enabled as `field` is.
    void addCaption(int index, int top, const QString& text, QWidget* field, char16_t key);
    QComboBox* addCount(QAnyStringView name, int top);
    ExtEditFieldClass* addDistance(const QString& name, int top, const QString& text, bool enabled);
    void MakeColumnRowMenu();
    void follow(QComboBox* changed, QComboBox* other);
    void CalcExportPicSize() override;
    void Update();

    QComboBox* GyouPM;
    QComboBox* RetsuPM;
    ExtEditFieldClass* GyoukanEF;
    ExtEditFieldClass* RetsukanEF;
    ExtEditFieldClass* YohakuEF;
    QLabel* LayoutCan;
    QLabel* LayoutSizeEF;
    QTimer ColRowTimer;
};
