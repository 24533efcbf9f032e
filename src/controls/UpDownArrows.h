#pragma once

#include <QWidget>

/// A pair of small arrows that step a value beside them. They repeat while held, and never take the focus.
class UpDownArrows : public QWidget {
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget* parent = nullptr);

signals:
    /// 1 for the upper arrow, which is the child "Up", and -1 for the lower one, "Down".
    void stepped(int step);
};
