#pragma once

#include <QTreeWidget>

/// A flat list of text rows in columns, of which at most one is selected.
class ListBox : public QTreeWidget {
    Q_OBJECT

public:
    /// One column for each heading; if they are all empty there is no heading row.
    explicit ListBox(const QStringList& headings, QWidget* parent = nullptr);

    QTreeWidgetItem* addRow(const QStringList& cells);
    int rowCount() const { return topLevelItemCount(); }

    /// Empty outside the list.
    QString cell(int row, int column) const;

    /// -1 for none.
    int selectedRow() const;
    /// A row that the list does not have selects none.
    void selectRow(int row);

signals:
    void selectedRowChanged(int row);
};
