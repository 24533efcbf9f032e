/*
 * Makes the preference folders and works out the path of the numbered settings file. The set-up
 * functions fill one record for the whole program, and the accessors answer from it, so the set-up
 * has to run before the creator code and settings path are asked for.
 */
#include "helpers/SetUp.h"

#include "helpers/AutomaticWrites.h"
#include "platform/FileCodes.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QCoreApplication>

namespace NivUtil {
namespace {

struct Program {
    QString creator;
    QString name;
    QString settingsFile;
} program;

QString programName()
{
    // The program's folder and its settings file both take their name from here, so program.name
    // must be set before either path is built.
    return program.name.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : program.name;
}

QString numberedFile(int number, const QString& extension)
{
    // Number 1 adds nothing, 2 adds "002", and 1000 stays "1000".
    const QString digits = number == 1 ? QString() : QString::number(number).rightJustified(3, u'0');
    return gNivAppPreferFolder().filePath(programName() + digits + extension);
}

/// A copy made like any other settings file, so that it is whole or absent after a crash, and a failure is told.
void carryOverOlderFile(int number, const QString& extension)
{
    // For number 4 this tries 3, 2 and then 1, the name without digits; for number 1 it does
    // nothing.
    for (int older = number - 1; older >= 1; --older) {
        if (const QString candidate = numberedFile(older, extension); QFileInfo::exists(candidate)) {
            const Result<QByteArray> bytes = platform::readFile(candidate);
            if (bytes)
                writeAutomatically(program.settingsFile, *bytes);
            else
                reportAutomaticWrite(program.settingsFile, bytes.failure());
            // The search ends at the first file that exists, even if it could not be read; still
            // older ones are not tried.
            return;
        }
    }
}

} // namespace

void InitilizeNivUtil(const QString& creator)
{
    program.creator = creator;
    gNivaroPreferFolder().mkpath(u"."_s);
}

void InitilizeNivUtil(const QString& creator, const QString& name, int number, bool migrate, const QString& extension)
{
    InitilizeNivUtil(creator);
    program.name = name;
    gNivAppPreferFolder().mkpath(u"."_s);
    // Done before the carry-over below, which may write into this folder.
    platform::removeUnfinishedWrites(gNivAppPreferFolder(), {u'*' + extension});
    program.settingsFile = numberedFile(number, extension);
    // An existing settings file is never replaced by an older one.
    if (migrate && !QFileInfo::exists(program.settingsFile))
        carryOverOlderFile(number, extension);
}

void InitilizeNivUtilEx(const QString& name, int number, bool migrate, const QString& extension)
{
    InitilizeNivUtil(platform::creatorCode(QCoreApplication::applicationFilePath()), name, number, migrate, extension);
}

QDir gNivaroPreferFolder()
{
    return platform::preferencesFolder().filePath(u"Nivaro Utilities"_s);
}

QDir gNivAppPreferFolder()
{
    return gNivaroPreferFolder().filePath(programName());
}

QString gNivAppPreferFile()
{
    return program.settingsFile;
}

QString gMyselfCreator()
{
    return program.creator;
}

} // namespace NivUtil
