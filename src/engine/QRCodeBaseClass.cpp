/*
 * Holds the settings shared by encoding and decoding, and loads the three kinds of table file on
 * demand from the bundle or a folder. Each reader compares what it holds with what is asked for
 * and reloads only on a difference. `ReadVersionECCdata` comes before `ReadRSCdata`, because the
 * placement table supplies the count that the latter takes.
 */
#include "engine/QRCodeBaseClass.h"

#include "engine/Modes.h"
#include "engine/QRCodeDataModule.h"
#include "engine/tables/TableFiles.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QCoreApplication>

using namespace engine;
using namespace QRCodeModule;

void QRCodeBaseClass::setQrcodeDataFolder(const QDir& folder)
{
    qrcodeDataFolder = folder;
    // Naming a folder also switches the source to it; otherwise the bundle would stay in use.
    qrcodeDataInclude = false;
}

std::optional<QDir> QRCodeBaseClass::getQrcodeDataFolder() const
{
    if (qrcodeDataInclude)
        return std::nullopt;
    return qrcodeDataFolder.value_or(QDir(QCoreApplication::applicationDirPath() + u"/qrcode_data"_s));
}

void QRCodeBaseClass::setQrcodeEncodeModeNum(int mode)
{
    // The "?" matches no mode letter, so a later encode of text falls back to 8-bit.
    qrcodeEncodeMode = isModeIndicator(mode) ? GetEncodeNumToKigou(QRMode(mode)) : u"?"_s;
}

int QRCodeBaseClass::getValueQRECC() const
{
    return levelOfLetter(qrcodeErrorCorrect);
}

void QRCodeBaseClass::setValueQRECC(int level)
{
    qrcodeErrorCorrect = kLevelLetters[isLevelIndex(level) ? level : kLevelM];
}

bool QRCodeBaseClass::ReadVersionECCdata(int version, int level)
{
    if (!m_placement || m_placement->version != version || m_placement->level != level) {
        const QByteArray file = qrcodeDataInclude ? QRCodeDataModule::LoadQRV(version, level)
                                                  : readFromDataFolder(qrvFileName(version, level));
        // A failed parse leaves `m_placement` empty, so the next call tries the file again.
        m_placement = PlacementTable::parse(file, version, level);
    }
    return m_placement.has_value();
}

bool QRCodeBaseClass::ReadFrameData(int version)
{
    if (prevLoad_QrVersion != version) {
        frameData =
            qrcodeDataInclude ? QRCodeDataModule::LoadQRVFR(version) : readFromDataFolder(qrvfrFileName(version));
        const int side = modulesPerSide(version);
        // Needs `side` rows of `side + 1` bytes, 462 for version 1. After a short file the 0
        // matches no version, which makes the call fail and the next one reload.
        prevLoad_QrVersion = frameData.size() >= side * (side + 1) ? version : 0;
    }
    return prevLoad_QrVersion == version;
}

bool QRCodeBaseClass::ReadRSCdata(int eccCount)
{
    // The count is the whole key, so versions and levels that share it share the table.
    if (!m_reedSolomon || m_reedSolomon->eccCount() != eccCount) {
        const QByteArray file =
            qrcodeDataInclude ? QRCodeDataModule::LoadRSC(eccCount) : readFromDataFolder(rscFileName(eccCount));
        m_reedSolomon = ReedSolomon::parse(file, eccCount);
    }
    return m_reedSolomon.has_value();
}

QByteArray QRCodeBaseClass::RetErrMsg(QStringView text)
{
    errMsg = text.toString();
    return {};
}

QByteArray QRCodeBaseClass::readFromDataFolder(const std::string& name) const
{
    // Must not be called while the bundle is the source, as there is no folder to dereference
    // then. An unreadable file becomes empty data, which the readers treat like a short file.
    return platform::readFile(getQrcodeDataFolder()->filePath(QString::fromStdString(name))).valueOr({});
}
