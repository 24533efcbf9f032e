#pragma once

#include "desktop/Landmarks.h"
#include "desktop/Person.h"
#include "engine/QRCodeClass.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

/// The built programs as processes on an X server, used through real mouse and key events.
struct OnADesktop : testing::Test {
    explicit OnADesktop(const test::DesktopKind& kind = {})
        : person(kind)
    {}

    /// Starts the maker in the screen's corner, and replaces its sample text.
    QProcess& makeSymbolOf(const QString& text, const QString& program = landmarks::kMaker)
    {
        QProcess& maker = person.start(program, landmarks::kMakerWindow);
        person.moveWindow({0, 0});
        person.click(landmarks::kFreeText);
        person.press(u"ctrl+a"_s);
        person.type(text);
        return maker;
    }

    // The functions and decorations of the Motif window manager hints: move 0x4, minimise 0x8, close 0x20; border 0x2,
    // title 0x8, window menu 0x10, minimise button 0x20.
    static constexpr const char* kCloseAlone = "0x24, 0x1a";
    static constexpr const char* kCloseAndMinimise = "0x2c, 0x3a";
    static constexpr const char* kMinimiseAlone = "0xc, 0x2a";

    /// What `Person::frameHints` tells of a window of that size, "W by H", which the user cannot change.
    static auto fixedFrame(const std::string& size, const std::string& motif)
    {
        return testing::AllOf(testing::HasSubstr("minimum size: " + size), testing::HasSubstr("maximum size: " + size),
                              testing::HasSubstr("_MOTIF_WM_HINTS) = 0x3, " + motif));
    }

    /// Waits until the window of that title has a fixed frame, as `fixedFrame` says: the program writes the window
    /// manager's hints after Qt does, so for a moment they are Qt's.
    void expectFixedFrame(const QString& title, const std::string& size, const std::string& motif)
    {
        const auto matcher = fixedFrame(size, motif);
        std::string hints;
        std::ignore =
            test::waitUntil([&] { return testing::Matches(matcher)(hints = person.frameHints(title).toStdString()); });
        EXPECT_THAT(hints, matcher) << title.toStdString();
    }

    /// Sends the mail of the reader's compose window in front through a server where nothing listens, so that the send
    /// window stays to tell why, in a reason of two lines.
    void sendToNoServer()
    {
        person.click(landmarks::kComposeSender);
        person.type(u"me@example.com"_s);
        person.click(landmarks::kComposeServer);
        person.type(u"127.0.0.1"_s);
        person.click(landmarks::kComposeSend);
    }

    /// A picture of a symbol of `payload` in the working folder, at four pixels a module; its path.
    QString symbolFile(const QString& name, const QByteArray& payload) const
    {
        EXPECT_TRUE(platform::enlarged(QRCodeClass(true).GetQRCodeFrame(payload), 4).save(folder.path(name)));
        return folder.path(name);
    }

    /// A picture of a mail symbol in the working folder, for the reader's mail page; its path.
    QString mailSymbolFile() const
    {
        return symbolFile(u"mail.png"_s, "MATMSG:TO:friend@example.com;SUB:Hello;BODY:Soon.;;");
    }

    static QString settingsPath(const QString& name)
    {
        return platform::preferencesFolder().filePath(u"Nivaro Utilities/"_s + name);
    }

    test::ScratchFolder folder;
    test::Person person;
};
