#pragma once

#include "desktop/Landmarks.h"
#include "desktop/Person.h"
#include "platform/Files.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

/// The built programs as processes on an X server, used through real mouse and key events.
struct OnADesktop : testing::Test {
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

    static QString settingsPath(const QString& name)
    {
        return platform::preferencesFolder().filePath(u"Nivaro Utilities/"_s + name);
    }

    test::ScratchFolder folder;
    test::Person person;
};
