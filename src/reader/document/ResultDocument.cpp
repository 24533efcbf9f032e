#include "reader/document/ResultDocument.h"

#include "engine/EngineErrors.h"
#include "engine/QRCodeModule.h"
#include "platform/Literals.h"

#include <QFileInfo>

namespace reader {
namespace {

const QString kUntitled = u"Untitled"_s;

/// Up to the first point.
QString baseName(const QString& path)
{
    return QFileInfo(path).baseName();
}

} // namespace

void ResultDocument::setSource(const QString& file)
{
    mOrgFile = file;
    if (mOrgName.isEmpty())
        mOrgName = baseName(file);
}

Result<QRCodeDataClass> ResultDocument::read(const QImage& picture)
{
    QRCodeModule::gQr->Decode(picture);
    QRCodeDataClass record = QRCodeModule::gQr->GetResult();
    if (!record.errMsg.isEmpty())
        return Failure{record.errMsg};
    if (!QRCodeStackClass::hasPlace(record))
        return Failure{engine::kNotDecodedError.toString()};
    return record;
}

void ResultDocument::add(const QRCodeDataClass& record)
{
    if (!mQr.Check(record))
        mQr.Reset();
    mQr.Set(mOrgFile, record);
    mSaveFile = mQr.IsSingle() ? mOrgFile : QString();
}

bool ResultDocument::repeats(const QRCodeDataClass& record) const
{
    const QRCodeDataClass* held = mQr.code(record.qrcodePartitionNumber);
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
    const QString file = mQr.stackFile.isEmpty() ? mSaveFile : mQr.stackFile;
    return file.isEmpty() ? kUntitled : baseName(file);
}

} // namespace reader
