#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// What an encode or a decode leaves behind. In the engine some of these fields are also the settings of the next
/// encode, and a decode overwrites them with what it finds.
struct QRCodeDataClass {
    /// A copy that later work of the engine leaves unchanged.
    QRCodeDataClass GetResult() const { return *this; }

    int modules1Side = 0;

    /// Setting: "N" or "A" for those modes, anything else for 8-bit. Decoded: one letter for each segment.
    QString qrcodeEncodeMode;

    /// The character code of the level's letter.
    int qrcodeErrorCorrect = 0;

    /// Setting: 0 asks for the smallest version that holds the text.
    int qrcodeVersion = 0;

    /// Setting: a negative number asks for the mask of lowest penalty.
    int maskNumber = 0;

    int qrcodeResultVersion = 0; ///< As used by the last encode.
    int maskResultNumber = 0;    ///< As used by the last encode.

    bool qrcodePartition = false;  ///< The decoded symbol has a structured-append header.
    int qrcodePartitionNumber = 0; ///< Setting: from 1. Decoded: from 0.
    int qrcodePartitionTotal = 0;  ///< Setting: the number of symbols. Decoded: that number less one.
    int qrcodePartitionParity = 0;

    /// The data codewords, then each block's error correction codewords. A decode adds as many zero bytes again.
    QByteArray codewords;

    /// The data of the last successful decode.
    QByteArray datawords;

    /// Empty after a success.
    QString errMsg;

    /// The symbol that the last decode found, black and white at one pixel a module.
    QImage decodePic;
};
