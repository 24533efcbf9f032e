#pragma once

#include "platform/Localization.h"

/// A text of the user interface. Calling it gives its localisation where the bundle carries one, else its own wording.
struct LocalizedText {
    QStringView key;
    QStringView wording;

    /// An empty language is the user's.
    QString operator()(const QString& language = {}) const
    {
        return platform::localizedString(key.toString(), wording.toString(), language);
    }
};

/// Defines the constant `name` with the key "owner.name", in a namespace or in a window's class:
///     LOCALIZED_TEXT(CodingWindow, kTb_Free, "Free");   ...   button->setText(kTb_Free());
#define LOCALIZED_TEXT(owner, name, wording)                                                                           \
    static constexpr LocalizedText name                                                                                \
    {                                                                                                                  \
        u"" #owner "." #name, u"" wording                                                                              \
    }
