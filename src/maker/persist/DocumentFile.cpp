#include "maker/persist/DocumentFile.h"

#include "helpers/Icons.h"
#include "maker/persist/FileTypes.h"
#include "maker/persist/QrDocument.h"

namespace maker {

std::optional<DocumentState> DocumentFile::read(const QString& path, Opening opening, const DocumentState& base)
{
    const Result<QrDocument> document = readQrDocument(path, base);
    if (!document) {
        m_dialogs.openFailed(path, document.reason());
        return std::nullopt;
    }
    mFile = opening == Opening::AsOwnFile ? path : QString();
    mSaveType = document->state.mode.editType;
    return document->state;
}

bool DocumentFile::save(const DocumentState& state, const QImage& icon)
{
    return mFile.isEmpty() ? saveAs(state, icon) : write(mFile, state, icon);
}

bool DocumentFile::saveAs(const DocumentState& state, const QImage& icon)
{
    const QString proposal = FileTypes::pMyData.withExtension(LumoLocalizeModule::kFileName_Untitled());
    const std::optional<QString> path = m_dialogs.askSavePath(FileTypes::pMyData, proposal);
    return path && write(*path, state, icon);
}

void DocumentFile::forgetUnless(EditType type)
{
    if (type != mSaveType)
        mFile.clear();
}

bool DocumentFile::write(const QString& path, const DocumentState& state, const QImage& icon)
{
    if (const Result<> written = platform::writeFile(path, serializeQrDocument(state), FileTypes::pMyData); !written) {
        m_dialogs.saveFailed(path, written.reason());
        return false;
    }
    NivUtil::AddIconPicture(path, icon);
    mFile = path;
    mSaveType = state.mode.editType;
    return true;
}

} // namespace maker
