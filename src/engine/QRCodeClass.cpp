/*
 * Turns text or prepared segments into a symbol, and a picture of a symbol back into its data.
 * Text goes through `GetQRCodeData` to `calQrcode`, which prepared segments enter directly, and
 * `getQRCodePicture` colours the resulting modules. A picture goes from `Decode` through
 * `decodeFound` and `decodeModules` to `decodeSegments`. The steps report failure through
 * `errMsg`, so each run clears it first. Version, level, mask and set position are fields common
 * to both directions: a decode overwrites what was set for encoding.
 */
#include "engine/QRCodeClass.h"

#include "engine/EngineErrors.h"
#include "engine/FormatInformation.h"
#include "engine/MaskPenalty.h"
#include "engine/SegmentParser.h"
#include "engine/SymbolFinder.h"
#include "engine/SymbolPictures.h"
#include "platform/Literals.h"

#include <algorithm>

using namespace engine;
using namespace QRCodeModule;

namespace {

QRMode determineEncodeMode(const QString& letters)
{
    // Only "N" and "A", in either case, select their mode. Any other text, "K" and "?" included,
    // is encoded as bytes.
    for (const QRMode mode : {QRMode::Numeric, QRMode::Alphanumeric}) {
        if (letters.compare(GetEncodeNumToKigou(mode), Qt::CaseInsensitive) == 0)
            return mode;
    }
    return QRMode::Byte;
}

} // namespace

QRCodeClass::QRCodeClass()
{
    setValueQRECC(kLevelM);
    qrcodeEncodeMode = u"B"_s;
}

QRCodeClass::QRCodeClass(const QDir& folder)
    : QRCodeClass()
{
    setQrcodeDataFolder(folder);
}

QRCodeClass::QRCodeClass(bool include)
    : QRCodeClass()
{
    setQrcodeDataInclude(include);
}

void QRCodeClass::setQrcodeVersion(int version)
{
    // 0 asks for the smallest version that holds the text. A number that is neither 0 nor a
    // version leaves the earlier setting in place.
    if (version == 0 || isVersion(version))
        qrcodeVersion = version;
}

void QRCodeClass::setStructureappend(int number, int total, int parity)
{
    // One value out of range rejects all three, so the stored position, total and parity always
    // come from the same call.
    if (number < 1 || number > kMaxSymbolsInSet || total < 2 || total > kMaxSymbolsInSet || parity < 0 || parity > 255)
        return;
    qrcodePartitionNumber = number;
    qrcodePartitionTotal = total;
    qrcodePartitionParity = parity;
}

QImage QRCodeClass::GetQRCode(const QRCodeModeClass& segments)
{
    calInit();
    // The level setting follows the segments, so that `getQrcodeErrorCorrect` tells the level of
    // this symbol.
    setValueQRECC(segments.mCorrect);
    return getQRCodePicture(calQrcode(segments));
}

QImage QRCodeClass::GetQRCode(const QByteArray& text)
{
    return getQRCodePicture(GetQRCodeData(text));
}

QImage QRCodeClass::GetQRCode(const QByteArray& text, int version, QStringView levelLetter)
{
    return getQRCodePicture(GetQRCodeData(text, version, levelLetter));
}

QImage QRCodeClass::Encode(const QByteArray& text, int version, QStringView levelLetter)
{
    return GetQRCode(text, version, levelLetter);
}

QImage QRCodeClass::GetQRCodeFrame(const QByteArray& text)
{
    return AddQRCodeFrame(GetQRCode(text));
}

QByteArray QRCodeClass::GetQRCodeData(const QByteArray& text)
{
    calInit();
    // Has to follow `calInit`, which resets the length to 0.
    dataLength = int(text.size());
    if (text.isEmpty())
        return RetErrMsg(kEmptyTextError);

    QRCodeModeClass symbol(text);
    // The whole text becomes one segment in one mode. Segments and level are filled in before
    // `smallestVersion` is asked, since the size needed depends on them.
    symbol.m_segments = {{determineEncodeMode(qrcodeEncodeMode), text}};
    symbol.mValue = qrcodePartitionNumber;
    symbol.mTotal = qrcodePartitionTotal;
    symbol.mParity = qrcodePartitionParity;
    symbol.mCorrect = getValueQRECC();
    const std::optional<int> version = qrcodeVersion != 0 ? qrcodeVersion : symbol.smallestVersion();
    if (!version)
        return RetErrMsg(kTooLongError);
    symbol.mVersion = *version;
    symbol.CreateCodeData(); // An overflow is reported in its turn, after any fault of the table files.
    return calQrcode(symbol);
}

QByteArray QRCodeClass::GetQRCodeData(const QByteArray& text, int version, QStringView levelLetter)
{
    setQrcodeVersion(version);
    // These change the settings for later calls too. An empty letter becomes code 0, which stands
    // for level M.
    setQrcodeErrorCorrect(levelLetter.isEmpty() ? 0 : levelLetter.front().unicode());
    return GetQRCodeData(text);
}

void QRCodeClass::calInit()
{
    errMsg.clear();
    dataLength = 0;
    // The results start as copies of the settings, so after an early failure they show what was
    // asked for; `calQrcode` replaces them once the real values are known.
    qrcodeResultVersion = qrcodeVersion;
    maskResultNumber = maskNumber;
}

QByteArray QRCodeClass::calQrcode(const QRCodeModeClass& symbol)
{
    const int version = symbol.mVersion;
    // The stream must have been built, and for this very version and level.
    if (symbol.maxDataBits == 0 || symbol.maxDataBits != dataCapacity(symbol.mCorrect, version))
        return RetErrMsg(kUnknownEncodeError);
    // `getQRCodePicture` takes the size of its picture from this field.
    modules1Side = modulesPerSide(version);
    if (!ReadVersionECCdata(version, symbol.mCorrect))
        return RetErrMsg(kPlacementFileError);
    qrcodeResultVersion = version;
    if (!ReadFrameData(version))
        return RetErrMsg(kFrameFileError);
    if (symbol.totalDataBits > symbol.maxDataBits)
        return RetErrMsg(kTooLongError);
    const PlacementTable& table = *m_placement;
    if (!ReadRSCdata(table.rsEccCodewords))
        return RetErrMsg(kReedSolomonFileError);
    // Soundness is checked before `attachData` writes through the table's indexes. A negative mask
    // passes, as it asks for the automatic choice.
    if (!table.isSound || maskNumber >= kMaskCount)
        return RetErrMsg(kUnknownEncodeError);

    codewords = symbol.divideDataBy8Bits();
    // Error correction goes behind all the data, the order in which the table counts stream bits.
    codewords += m_reedSolomon->calculateRSECC(codewords, table.dataBlockLengths);

    ModuleMatrix matrixContent(modules1Side);
    matrixContent.attachData(codewords, table);
    // The choice must come before the format information is drawn, because the penalty counts a
    // matrix that holds only the encoding region. `applyMask` adds the function patterns last.
    maskResultNumber = maskNumber < 0 ? selectMask(matrixContent, encodingRegionSize(version)) : maskNumber;
    setFormatInformation(matrixContent, table, maskResultNumber);
    return matrixContent.applyMask(maskResultNumber, frameData);
}

QImage QRCodeClass::getQRCodePicture(QByteArrayView modules) const
{
    if (modules.isEmpty())
        return {};
    QImage picture(modules1Side, modules1Side, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    const auto BlackOrWhite = [on = mOnColor.rgb(), off = mOffColor.rgb()](char module) { return module ? on : off; };
    // Writing the picture as one run works because an RGB32 pixel fills four bytes, so rows have
    // no padding between them. `modules` must hold exactly `modules1Side` squared bytes.
    std::ranges::transform(modules, reinterpret_cast<QRgb*>(picture.bits()), BlackOrWhite);
    return picture;
}

QByteArray QRCodeClass::Decode(const QImage& picture)
{
    clearDecodeResult();
    if (picture.isNull())
        return {};

    // Most pictures hold one symbol whose corner is their first dark pixel, and nothing else that could be one.
    const SymbolFinder first(picture);
    QByteArray data = decodeFound(first);
    // The message decides, not the data, so a symbol with empty content still counts as read.
    const bool readFirst = errMsg.isEmpty();
    if (readFirst && !first.leavesRoomForAnother())
        return data;

    const std::vector<SymbolFinder> symbols = first.everySymbol();
    const bool listsFirst =
        std::ranges::any_of(symbols, [&](const SymbolFinder& s) { return s.area() == first.area(); });
    // The first symbol is taken off the list only if it was read and is listed. If it was read and
    // the list holds it and one more, `others` is 1 and the sum of 2 is an error. If it was not
    // read, one listed symbol gives a sum of 1 and is tried below.
    const size_t others = symbols.size() - size_t(readFirst && listsFirst);
    if (readFirst + others > 1) {
        clearDecodeResult();
        decodePic = {};
        return RetErrMsg(kSeveralSymbolsError);
    }
    // Returns the first attempt's outcome: its data, or the empty result with its error still set.
    if (others == 0)
        return data;
    // Reached only when the first attempt failed and exactly one symbol is listed. Without the
    // reset, the old error would remain after a successful second attempt.
    clearDecodeResult();
    return decodeFound(symbols.front());
}

QByteArray QRCodeClass::decodeFound(const SymbolFinder& finder)
{
    decodePic = {};
    modules1Side = finder.side();
    if (modules1Side == 0)
        return RetErrMsg(kNoSymbolError);
    // Side 25 gives (25 - 17) / 4 = 2. Side 27 also divides to 2, which is why the width is
    // compared with the version's own size further down.
    qrcodeVersion = (modules1Side - modulesPerSide(0)) / 4;
    // A finder pattern whose top row is narrower than the smallest symbol, or wider than the largest, is none.
    if (!isVersion(qrcodeVersion))
        return RetErrMsg(kNoSymbolError);
    decodePic = finder.symbol();
    if (decodePic.width() != modulesPerSide(qrcodeVersion))
        return RetErrMsg(kNoSymbolError);
    // The matrix takes one pixel as one module, so the picture must have passed the width check.
    return decodeModules(ModuleMatrix(decodePic));
}

void QRCodeClass::clearDecodeResult()
{
    errMsg.clear();
    maskNumber = 0;
    qrcodeVersion = 0;
    dataLength = 0;
    qrcodePartition = false;
    qrcodePartitionNumber = 0;
    qrcodePartitionTotal = 0;
    qrcodePartitionParity = 0;
}

QByteArray QRCodeClass::decodeModules(const ModuleMatrix& matrixContent)
{
    const SymbolFormat first = DecodeFormatInfo(matrixContent);
    std::optional<QByteArray> data = checkedData(matrixContent, first);
    // The first copy may be damaged beyond recognition. The second is asked only when the data refuse the first one's
    // reading, and its own reading must pass the same checks.
    if (!data && errMsg == kNotDecodedError) {
        // `kNotDecodedError` is set only after the tables have loaded, so `m_placement` holds one
        // here. An equal second reading is skipped, as it would fail the same way.
        if (const SymbolFormat second = decodeSecondFormatCopy(matrixContent, *m_placement); second != first) {
            // `Decode` takes any remaining message for a failure, so the first reading's has to
            // go.
            errMsg.clear();
            data = checkedData(matrixContent, second);
        }
    }
    return data ? decodeSegments(*data) : QByteArray();
}

std::optional<QByteArray> QRCodeClass::checkedData(const ModuleMatrix& matrixContent, SymbolFormat format)
{
    const auto failed = [this](QStringView text) {
        RetErrMsg(text);
        return std::optional<QByteArray>();
    };
    // Level and mask are stored before the checks, so after a failure they show the last reading
    // tried.
    setValueQRECC(format.level);
    maskNumber = format.mask;

    if (!ReadVersionECCdata(qrcodeVersion, format.level))
        return failed(kPlacementFileError);
    if (!ReadFrameData(qrcodeVersion))
        return failed(kFrameFileError);
    const PlacementTable& table = *m_placement;
    if (!ReadRSCdata(table.rsEccCodewords))
        return failed(kPlacementFileError);
    // The pickup reads cells through the table's indexes, so soundness comes first.
    if (!table.isSound)
        return failed(kUnknownDecodeError);

    const QByteArray read = matrixContent.DecodeQRCodePickup(table, maskNumber);
    // Only the first half holds codewords of the symbol; the rest is zero bytes. Version 1 gives
    // 52 bytes for its 26 codewords.
    codewords = read.leftJustified(2 * read.size(), '\0');
    // Data and error correction are two plain slices because the table has already undone the
    // interleaving: for version 1 at level M, 128 / 8 = 16 data bytes, then 10.
    const QByteArray data = read.first(maxDataBitsArray[format.level][qrcodeVersion] / 8);
    const QByteArrayView ecc = QByteArrayView(read).sliced(data.size());
    // Cleared before the verdict, so a refused symbol does not keep the letters of an earlier one.
    qrcodeEncodeMode.clear();
    if (isMisreadFormat(matrixContent, table, format.mask)
        || !m_reedSolomon->confirms(data, ecc, table.dataBlockLengths))
        return failed(kNotDecodedError);
    return data;
}

QByteArray QRCodeClass::decodeSegments(QByteArrayView dataCodewords)
{
    const ParsedContent content = parseSegments(dataCodewords, qrcodeVersion);
    // Stored before the error check, so the place in a set is known even when the segments cannot
    // be parsed. Mode, length and data are set only on success.
    if (content.header) {
        qrcodePartition = true;
        qrcodePartitionNumber = content.header->position;
        qrcodePartitionTotal = content.header->lastPosition;
        qrcodePartitionParity = content.header->parity;
    }
    if (!content.error.isEmpty())
        return RetErrMsg(content.error);
    qrcodeEncodeMode = content.modeLetters;
    dataLength = content.characters;
    datawords = content.data;
    return datawords;
}
