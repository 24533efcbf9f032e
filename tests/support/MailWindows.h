/*
 * Gives tests of the mail windows a running mail server, a scratch folder and settings that point
 * at that server, with helpers to find windows, read their state and work their menus. The
 * constructor fills the shared settings before a test opens a window, and the destructor closes
 * the windows while the server and the scratch folder still exist.
 */
#pragma once

#include "mail/EmailWindow.h"
#include "mail/NetPref.h"
#include "support/LayoutFaults.h"
#include "support/MailServer.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QMenu>
#include <QPushButton>

/// Settings whose current server is a running one, and the handling of the mail windows.
class MailWindowsTest : public testing::Test {
protected:
    explicit MailWindowsTest(test::MailServer::Security security = {})
        : server(security)
    {
        QCoreApplication::setApplicationName(u"Program"_s);
        QCoreApplication::setApplicationVersion(u"1.2"_s);
        NetPrefModule::InitNet();
        settings.mCurrentAccount = u"taro@example.com"_s;
        settings.setCurrentServer(u"smtp.example.com"_s);
        settings.setCurrentLogin({true, u"jiro"_s, u"other secret"_s});
        settings.addCurrentValuesToHistory();
        settings.setCurrentServer(server.host());
        settings.setCurrentLogin({true, u"taro"_s, u"secret"_s});
        settings.addCurrentValuesToHistory();
    }

    ~MailWindowsTest() override
    {
        QApplication::closeAllWindows();
        // Deletions put off with deleteLater() wait for an event loop, so they are carried out
        // here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename Kind>
    static Kind* theShown()
    {
        const QList<Kind*> windows = test::shownWindows<Kind>();
        if (windows.size() != 1)
            throw std::runtime_error("not exactly one such window is shown");
        return windows.first();
    }

    static bool statusBecomes(const QString& text)
    {
        return test::waitUntil([&] { return test::textOf(theShown<EmailWindow>(), "StatusST") == text; });
    }

    static bool progressCloses()
    {
        return test::waitUntil([] { return test::shownWindows<EmailWindow>().isEmpty(); });
    }

    static QStringList rowsOf(QWidget* window, QAnyStringView popup)
    {
        QStringList rows;
        // Separators keep a row of their own, so that an index in this list is also the index of
        // the action; chooseRow relies on it.
        for (const QAction* row : test::find<QPushButton>(window, popup)->menu()->actions())
            rows << (row->isSeparator() ? u"-"_s : row->text());
        return rows;
    }

    static void chooseRow(QWidget* window, QAnyStringView popup, const QString& row)
    {
        const qsizetype index = rowsOf(window, popup).indexOf(row);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_GE(index, 0);
        test::find<QPushButton>(window, popup)->menu()->actions().at(index)->trigger();
    }

    static void expectSoundLayout(QWidget* window)
    {
        EXPECT_THAT(test::layoutFaults(window), testing::IsEmpty());
        EXPECT_THAT(test::mnemonicFaults(window), testing::IsEmpty());
        window->resize(window->size() + QSize(200, 150));
        EXPECT_THAT(test::layoutFaults(window), testing::IsEmpty());
    }

    static MailSettings storedSettings()
    {
        // A fresh object does the reading, so that the result does not come from what `settings`
        // holds in memory.
        NetPrefClass stored;
        stored.Read();
        return static_cast<const MailSettings&>(stored);
    }

    test::MailServer server;
    test::ScratchFolder folder;
    NetPrefClass& settings = NetPrefModule::gNetPref();
};
