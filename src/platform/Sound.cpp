#include "platform/Sound.h"

#include "platform/Bundle.h"
#include "platform/Literals.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

void playBundleSound(const QString& name)
{
    // Each sound system comes with a player. Using that spares every start the loading of an audio library.
    for (const QString& player : {u"paplay"_s, u"pw-play"_s, u"aplay"_s}) {
        const QString program = QStandardPaths::findExecutable(player);
        if (program.isEmpty())
            continue;
        QProcess process;
        process.setProgram(program);
        process.setArguments({bundleFolder().filePath(u"Sounds/%1.wav"_s.arg(name))});
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.startDetached();
        return;
    }
}

} // namespace platform
