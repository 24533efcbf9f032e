#pragma once

#include "maker/Fields.h"
#include "maker/shell/App.h"
#include "maker/window/CodingWindow.h"
#include "support/Scratch.h"
#include "support/ScriptedDesktop.h"
#include "support/Ui.h"

namespace test {

/// The maker as it is just after its first start: the splash has gone, and `window` is its one window.
class MakerFixture : public testing::Test {
protected:
    void SetUp() override;

    /// Closes `window`, and takes the window that File > New then opens.
    void replaceWindow();

    /// Has the desktop hand a document to the program, and makes its window `window`.
    void open(const QByteArray& document, const QString& name = u"opened.qrc"_s);

    /// Drops a document on the pages, and waits until it has been read or refused.
    void dropDocument(const QByteArray& document, const QString& name = u"dropped.qrc"_s);

    /// What Save As writes.
    QByteArray saved();

    void selectRow(QAnyStringView popup, int row);
    bool isEnabled(QAnyStringView control) const;
    QString textOf(QAnyStringView control) const { return test::textOf(window, control); }
    void clickToolbar(const QString& caption);

    /// Waits for the making that automatic update has announced.
    void awaitMaking();

    /// What Edit > Copy puts on the clipboard after that making; null if the item is disabled.
    QImage copiedPicture();

    /// What zxing-cpp reads in the copied picture: in one symbol, or in a set that has `columns` symbols in a row.
    QByteArray scanned(int columns = 1);

    ScriptedDesktop desktop;
    ScratchFolder folder;
    maker::App app;
    maker::CodingWindow* window = nullptr;
};

/// The document windows on the screen, in the order of opening.
QList<maker::CodingWindow*> documentWindows();

/// A file in the maker's settings folder.
QString settingsPath(const QString& name);

} // namespace test
