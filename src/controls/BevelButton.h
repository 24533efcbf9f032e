#pragma once

#include <QPushButton>

/// A button that a click or its mnemonic leaves the keyboard focus where it is, and that Tab reaches, as it reaches
/// every button that a user may click. It may carry an icon, stay down, or pop up a menu.
class BevelButton : public QPushButton {
    Q_OBJECT

public:
    explicit BevelButton(const QString& caption = {}, QWidget* parent = nullptr);

    /// Shows a bundle picture beside the caption, as large as the button's height allows and 24 pixels at most.
    void setPicture(const QString& name);

    /// Makes the button pop up these rows. A row "-" is a separator, and counts as a row.
    void setMenuRows(const QStringList& rows);

signals:
    /// The menu is about to show: the moment to bring its rows up to date.
    void menuOpening();
    void rowChosen(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
};
