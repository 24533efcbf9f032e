#pragma once

#include "engine/QRCodeBaseClass.h"
#include "engine/QRCodeModeClass.h"

#include <QColor>

namespace engine {
class ModuleMatrix;
class SymbolFinder;
struct SymbolFormat;
} // namespace engine

/// Encodes and decodes QR Code symbols (ISO/IEC 18004), one request at a time.
///
/// A failure gives an empty result and leaves one of the texts of EngineErrors.h in `errMsg`. Pictures are RGB32 at
/// one pixel a module, without a quiet zone.
class QRCodeClass : public QRCodeBaseClass {
public:
    /// Level M, 8-bit mode, the smallest version, mask 0, and the tables from the default folder.
    QRCodeClass();
    explicit QRCodeClass(const QDir& folder);
    explicit QRCodeClass(bool include);

    /// The character code of 'L', 'M', 'Q' or 'H'.
    void setQrcodeErrorCorrect(int code) { qrcodeErrorCorrect = code; }

    /// 1 to 40, or 0 for the smallest that holds the text. Any other number is ignored.
    void setQrcodeVersion(int version);

    void setQrcodeEncodeMode(const QString& letters) { qrcodeEncodeMode = letters; }

    /// Makes the following texts symbol `number` (1 to 16) of `total` (2 to 16). Ignored if a value is out of range.
    void setStructureappend(int number, int total, int parity);

    /// The XOR of all bytes; -1 for fewer than two.
    static int calStructureappendParity(QByteArrayView data) { return engine::structuredAppendParity(data); }

    /// The symbol of a record after its `CreateCodeData`. Of the settings only the mask applies, and the level setting
    /// becomes the record's.
    QImage GetQRCode(const QRCodeModeClass& segments);
    QImage Encode(const QRCodeModeClass& segments) { return GetQRCode(segments); }

    /// The symbol of a text in one segment, by the settings. A version and a level that are given stay set.
    QImage GetQRCode(const QByteArray& text);
    QImage GetQRCode(const QByteArray& text, int version, QStringView levelLetter);
    QImage Encode(const QByteArray& text) { return GetQRCode(text); }
    QImage Encode(const QByteArray& text, int version, QStringView levelLetter);

    /// The same symbol inside a white frame of 4 pixels; a blank picture after a failure.
    QImage GetQRCodeFrame(const QByteArray& text);

    /// The same symbol as one byte a module, row after row, 1 for dark.
    QByteArray GetQRCodeData(const QByteArray& text);
    QByteArray GetQRCodeData(const QByteArray& text, int version, QStringView levelLetter);

    QByteArray getCodewords() const { return codewords; }

    /// The data of the one upright symbol in a picture, drawn at a whole number of pixels a module. Nothing is
    /// corrected: a symbol whose data are damaged is refused. A null picture gives nothing, and no error.
    QByteArray Decode(const QImage& picture);

    QColor mOnColor = Qt::black;
    QColor mOffColor = Qt::white;

private:
    void calInit();
    QByteArray calQrcode(const QRCodeModeClass& symbol);
    QImage getQRCodePicture(QByteArrayView modules) const;

    void clearDecodeResult();
    QByteArray decodeFound(const engine::SymbolFinder& finder);
    QByteArray decodeModules(const engine::ModuleMatrix& matrixContent);
    /// The data codewords as read under `format`, or nothing and an error text. `kNotDecodedError` says that the
    /// error correction or the format copies refuse that reading.
    std::optional<QByteArray> checkedData(const engine::ModuleMatrix& matrixContent, engine::SymbolFormat format);
    QByteArray decodeSegments(QByteArrayView dataCodewords);
};
