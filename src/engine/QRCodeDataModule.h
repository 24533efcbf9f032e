#pragma once

#include <QByteArray>

/// The table files of the bundle. Each is read once a run; one that is missing, or does not exist for those
/// arguments, gives no bytes.
namespace QRCodeDataModule {

QByteArray LoadQRV(int version, int level);
QByteArray LoadQRVFR(int version);
QByteArray LoadRSC(int eccCount);

/// Takes the first `count` bytes off `rest`, or all if it has fewer.
QByteArrayView LoadStringStream(QByteArrayView& rest, qsizetype count);

} // namespace QRCodeDataModule
