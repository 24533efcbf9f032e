#pragma once

#include "engine/PlacementTable.h"
#include "engine/QRCodeDataClass.h"
#include "engine/ReedSolomon.h"

#include <QDir>

#include <optional>

/// The engine's settings, and the tables of the version and level that it worked with last.
class QRCodeBaseClass : public QRCodeDataClass {
public:
    /// Takes the table files from that folder instead of the bundle.
    void setQrcodeDataFolder(const QDir& folder);

    /// Whether the table files come from the bundle.
    void setQrcodeDataInclude(bool include) { qrcodeDataInclude = include; }

    /// The folder that was set, else "qrcode_data" beside the program; nothing while the bundle is the source.
    std::optional<QDir> getQrcodeDataFolder() const;

    /// 0 to 7, or a negative number for the mask of lowest penalty. Any other makes the encodes fail.
    void setQrcodeMaskNumber(int mask) { maskNumber = mask; }

    /// Stores the letter of a mode indicator, or "?".
    void setQrcodeEncodeModeNum(int mode);

    int getQrcodeVersion() const { return qrcodeVersion; }
    int getQrcodeErrorCorrect() const { return qrcodeErrorCorrect; }
    int getQrcodeMasknumber() const { return maskNumber; }
    QString getQrcodeEncodeMode() const { return qrcodeEncodeMode; }

    /// The modules a side for the version setting.
    int getQrcodeModuleSize() const { return QRCodeModule::modulesPerSide(qrcodeVersion); }

    /// The bytes of the last text encoded, or the characters of the last symbol decoded.
    int getQrcodeDataLength() const { return dataLength; }

protected:
    /// The level setting as a level index. Any code but those of 'L', 'Q' and 'H' is level M.
    int getValueQRECC() const;
    void setValueQRECC(int level);

    // Each of the readers keeps a table that is the right one already. After a missing or short file it gives false
    // and holds no table. The version and the level index must exist.
    bool ReadVersionECCdata(int version, int level);
    bool ReadFrameData(int version);
    bool ReadRSCdata(int eccCount);

    /// Sets `errMsg`, and gives the empty result of a failure.
    QByteArray RetErrMsg(QStringView text);

    std::optional<engine::PlacementTable> m_placement;
    std::optional<engine::ReedSolomon> m_reedSolomon;
    QByteArray frameData;
    int dataLength = 0;

private:
    QByteArray readFromDataFolder(const std::string& name) const;

    std::optional<QDir> qrcodeDataFolder;
    bool qrcodeDataInclude = false;
    int prevLoad_QrVersion = 0; ///< The version of `frameData`; 0 while there is none.
};
