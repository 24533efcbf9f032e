#pragma once

#include "controls/Window.h"
#include "mobile/Carrier.h"

#include <QPointer>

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

    /// Shows the palette above `owner`, a document or drawing window, or else above the window in front, or back from
    /// its minimised state. Asked for by a window that is not shown yet, it comes once that window is, or has gone:
    /// shown before its owner, it would have to leave the screen to come above it.
    void showAbove(QWidget* owner = nullptr);

    /// Whether the palette is shown, also while it is minimised, while it waits for its owner to be shown, and while it
    /// is out of sight for a moment as it changes the window that it serves.
    bool isOpen() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addCarrier(Carrier carrier, const QString& caption);
    void CareerBB_Action(int index);
    void serve(QWindow* window);
    void showAt(const QRect& place);
    QRect place() const;
    void ReadWindowPos();
    void WriteWindowPos() const;

    QString m_positionFile;
    PagePanel* CareerPP;
    bool m_changingOwner = false;
    QPointer<QWidget> m_awaitedOwner;
    QPointer<QWindow> m_firstOwner;
};
