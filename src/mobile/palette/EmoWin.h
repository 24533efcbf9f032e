#pragma once

#include "controls/Window.h"
#include "mobile/Carrier.h"

class PagePanel;

/// The emoji palette, from which tags are dragged into the fields of other windows.
///
/// A utility window, which the window manager keeps above the window that it serves: the document or drawing window
/// that came to the front last. A dialog of that window comes above the palette. It never takes the keyboard focus and
/// does not keep the program running. It is made hidden, after the emoji tables were read, and deletes itself when it
/// closes.
class EmoWin : public Window {
    Q_OBJECT

public:
    /// `positionFile` keeps the place and the carrier from one palette to the next. It need not exist.
    explicit EmoWin(const QString& positionFile);

    /// Shows the palette above the window in front, or back from its minimised state.
    void showAbove();

    /// Whether the palette is shown, also while it is minimised, and while it is out of sight for a moment as it
    /// changes the window that it serves.
    bool isOpen() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addCarrier(Carrier carrier, const QString& caption);
    void CareerBB_Action(int index);
    void serve(QWindow* window);
    void ReadWindowPos();
    void WriteWindowPos() const;

    QString m_positionFile;
    PagePanel* CareerPP;
    bool m_changingOwner = false;
};
