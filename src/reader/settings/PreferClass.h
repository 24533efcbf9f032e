#pragma once

#include "helpers/ExportSettings.h"
#include "platform/Result.h"

#include <QStringList>

namespace reader {

/// The reader's settings; docs/formats/reader-settings.md describes their file.
struct PreferClass {
    QString mFile;

    ExportSettings exportSettings{.mQrExpPrevFileName = u"名称未設定"_s};

    // Only kept: nothing in the program sets or heeds these.
    int mWinLeft = 0;
    int mWinTop = 0;
    int mWinWidth = 0;
    int mWinHeight = 0;
    int mAddressApp = 0;
    QString mMailSMTPSelected;
    QStringList mMailSMTP;
    QString mMailFromSelected;
    QStringList mMailFrom;

    /// Takes what `mFile` holds. A file that is missing, short or damaged changes nothing.
    void Read();

    /// Replaces `mFile` in one step.
    Result<> Write() const;

    bool operator==(const PreferClass&) const = default;
};

/// The settings that the bytes of a settings file hold, over `base`; nothing if the bytes are short or damaged.
std::optional<PreferClass> parsePreferences(QByteArrayView bytes, PreferClass base);

/// The bytes of the file, in the newest version.
QByteArray serializePreferences(const PreferClass& preferences);

} // namespace reader
