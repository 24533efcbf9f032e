#pragma once

#include "reader/pages/ResultPage.h"
#include "reader/shell/App.h"
#include "reader/window/Window1.h"
#include "support/Scratch.h"
#include "support/ScriptedDesktop.h"
#include "support/Test.h"
#include "support/Ui.h"

namespace test {

// Symbols at one pixel a module.

/// As the maker draws a payload: undivided, or as a set of two to four.
QImage symbolOf(const QByteArray& payload);
QList<QImage> dividedSymbolsOf(const QByteArray& payload);

/// Part `position`, from 0, of a set of `total`; for up to 12 bytes.
QImage partOf(const QByteArray& data, int position, int total, int parity = 1);

/// A GIF of frames that say they have these sizes, with hardly any pixels after that.
QByteArray claimedAnimation(const QList<QSize>& frames);

/// A small picture of two colours as the bytes of a file.
QByteArray pictureBytes(const char* format, QSize size);

/// Waits until no decode window reads files any more, which every look at a window of `Reader` does first.
void settle();

/// Displays that show whatever a test puts on them.
class StagedScreen : public ScreenCapture {
public:
    void start() override;

    QList<ScreenPicture> displays; ///< Without any, a capture fails.
};

/// The program, started, with one empty decode window.
class Reader : public testing::Test {
protected:
    void SetUp() override;

    /// Replaces `window` by a new one.
    void renewWindow();

    /// Writes a picture into `folder` as a PNG, whatever its name says, and gives the path.
    QString pictureFile(const QString& name, const QImage& picture) const;

    /// Decodes a symbol of the payload in `window`, and waits until it is shown.
    void read(const QByteArray& payload)
    {
        window->DecodeQRcode(symbolOf(payload));
        settle();
    }

    /// What a control shows. A list gives a line for each row, with "|" between the cells.
    QString text(QAnyStringView control) const;
    bool enabled(QAnyStringView control) const { return (settle(), find(window, control)->isEnabled()); }
    bool visible(QAnyStringView control) const { return (settle(), find(window, control)->isVisible()); }
    reader::ResultPage page() const;

    void clickToolbar(QStringView caption, Qt::KeyboardModifiers modifiers = {}) const;
    /// The captions of the toolbar's enabled buttons with blanks between them; those that are pressed in brackets.
    QString toolbar() const;

    ScriptedDesktop desktop;
    ScratchFolder folder;
    StagedScreen* screen = new StagedScreen;
    reader::App app{std::unique_ptr<ScreenCapture>(screen)};
    reader::Window1* window = nullptr;
};

} // namespace test
