/*
 * Turns pictures into checked records and keeps the document that they build up, with its file
 * names. Reading is static and changes no document: its records are handed to add, one by one. The
 * source must be set before that, because add stores each record under the current file. Saving
 * then renames a single symbol's document but leaves the source of a divided set.
 */
#include "reader/document/ResultDocument.h"

#include "engine/EngineErrors.h"
#include "engine/QRCodeClass.h"
#include "engine/SymbolPictures.h"
#include "platform/Literals.h"

#include <QFileInfo>

#include <algorithm>

namespace reader {
namespace {

const QString kUntitled = u"Untitled"_s;

const QString kSeveralSymbols = u"この画像には QRコードがいくつも写っています。\n"
                                u"分割した QRコードは、QRGlyphwell で書き出した連番の画像かアニメーションを、"
                                u"まとめてドロップすると読み込めます。"_s;

Result<QRCodeDataClass> readOne(const QImage& picture, QRCodeClass& engine)
{
    // The engine keeps the result of its last decoding, so it must be fetched before the next
    // picture is decoded.
    engine.Decode(picture);
    QRCodeDataClass record = engine.GetResult();
    if (!record.errMsg.isEmpty())
        return Failure{record.errMsg};
    // Refused here with a reason, because the stack would ignore such a record without a word.
    if (!QRCodeStackClass::hasPlace(record))
        return Failure{engine::kNotDecodedError.toString()};
    return record;
}

/// Whether the parts, in their order, are each part of one set once, and their data give the set's parity.
bool isWholeSet(const std::vector<QRCodeDataClass>& parts)
{
    // Needs at least one part; readSheet tests the number before it calls.
    const QRCodeDataClass& first = parts.front();
    int parity = 0;
    for (size_t position = 0; position < parts.size(); ++position) {
        const QRCodeDataClass& part = parts[position];
        // With sorted parts, position and index must agree, which finds gaps and duplicates alike:
        // positions 0, 1, 1 fail at index 2.
        if (!part.qrcodePartition || size_t(part.qrcodePartitionNumber) != position
            || size_t(part.qrcodePartitionTotal) + 1 != parts.size()
            || part.qrcodePartitionParity != first.qrcodePartitionParity)
            return false;
        // The parity is the exclusive or of all data bytes: parts holding 0x41 and 0x42 give 0x03,
        // which each part must state as its parity.
        for (const char byte : part.datawords)
            parity ^= quint8(byte);
    }
    return parity == first.qrcodePartitionParity;
}

/// The parts of one divided set that a picture shows together, each read alone. A sheet that holds anything else, or
/// not the whole set, is refused, so that no part is taken for another.
Result<std::vector<QRCodeDataClass>> readSheet(const QImage& picture, QRCodeClass& engine)
{
    std::vector<QRCodeDataClass> parts;
    for (const QImage& symbol : QRCodeModule::GetQRSymbolPictures(picture)) {
        Result<QRCodeDataClass> part = readOne(symbol, engine);
        if (!part)
            return Failure{kSeveralSymbols};
        parts.push_back(*part);
    }
    // Symbols come in the order in which they were found in the picture, while isWholeSet expects
    // them by position.
    std::ranges::sort(parts, {}, &QRCodeDataClass::qrcodePartitionNumber);
    if (parts.size() < 2 || !isWholeSet(parts))
        return Failure{kSeveralSymbols};
    return parts;
}

/// Up to the first point.
QString baseName(const QString& path)
{
    return QFileInfo(path).baseName();
}

} // namespace

void ResultDocument::setSource(const QString& file)
{
    mOrgFile = file;
    // Only the first file gives the name, so the later pictures of a set do not change it.
    if (mOrgName.isEmpty())
        mOrgName = baseName(file);
}

Result<std::vector<QRCodeDataClass>> ResultDocument::read(const QImage& picture, QRCodeClass& engine)
{
    Result<QRCodeDataClass> record = readOne(picture, engine);
    // Only this error leads to a search for several symbols; any other goes back to the caller as
    // it is.
    if (!record && record.reason() == engine::kSeveralSymbolsError)
        return readSheet(picture, engine);
    if (!record)
        return record.failure();
    return std::vector{*record};
}

void ResultDocument::add(const QRCodeDataClass& record)
{
    // While collecting, Set ignores a record of another set. Emptying the stack first lets that
    // record start a new one.
    if (!mQr.Check(record))
        mQr.Reset();
    mQr.Set(mOrgFile, record);
    // A part makes the set differ from anything saved before, so the set counts as unsaved until
    // markSaved.
    mSaveFile = mQr.IsSingle() ? mOrgFile : QString();
}

bool ResultDocument::repeats(const QRCodeDataClass& record) const
{
    const QRCodeDataClass* held = mQr.code(record.qrcodePartitionNumber);
    // Total and parity may agree between different sets, so the data are compared too.
    return isFull() && mQr.Check(record) && held && held->datawords == record.datawords;
}

void ResultDocument::markSaved(const QString& path)
{
    mSaveFile = path;
    mQr.stackFile = path;
    if (mQr.IsSingle()) {
        mOrgFile = path;
        mOrgName = baseName(path);
    }
}

QString ResultDocument::name() const
{
    return mOrgName.isEmpty() ? kUntitled : mOrgName;
}

QString ResultDocument::textName() const
{
    return mOrgFile.isEmpty() ? u"Scanmoor"_s : baseName(mOrgFile);
}

QString ResultDocument::contentName() const
{
    // The stack's file outlasts a reset, so the last save goes on naming later results.
    const QString file = mQr.stackFile.isEmpty() ? mSaveFile : mQr.stackFile;
    return file.isEmpty() ? kUntitled : baseName(file);
}

} // namespace reader
