#pragma once

#include "controls/Window.h"
#include "mobile/Carrier.h"

class PagePanel;

/// The emoji palette, from which tags are dragged into the fields of other windows.
///
/// It floats above the program's windows, never takes the keyboard focus and does not keep the program running. It is
/// made hidden, after the emoji tables were read, and deletes itself when it closes.
class EmoWin : public Window {
    Q_OBJECT

public:
    /// `positionFile` keeps the place and the carrier from one palette to the next. It need not exist.
    explicit EmoWin(const QString& positionFile);

signals:
    /// By its close box, by `close`, or because the program quits.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addCarrier(Carrier carrier, const QString& caption);
    void CareerBB_Action(int index);
    void floatAbove(const QWindow* focusWindow);
    void ReadWindowPos();
    void WriteWindowPos() const;

    QString m_positionFile;
    PagePanel* CareerPP;
};
