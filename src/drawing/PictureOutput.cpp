/*
 * Turns the drawing into a picture file, a mail attachment or clipboard content, each time by
 * composing the shapes, scaling them to the output zoom and encoding them with the output type and
 * options. Mailing builds on the file export and then hands the file to the compose window. The
 * text of a sent mail goes into the shared preferences, from which the next mail starts.
 */
#include "drawing/PictureOutput.h"

#include "controls/Dialogs.h"
#include "drawing/DrawPrefModule.h"
#include "drawing/model/DrawingDocument.h"
#include "drawing/model/WorkFolder.h"
#include "helpers/Icons.h"
#include "platform/Clipboard.h"
#include "platform/FileCodes.h"
#include "platform/Literals.h"

#include <QMimeData>

namespace drawing {
namespace {

using DrawPrefModule::gDrawPref;

Result<> SaveExportPicture(const Drawing& drawing, const QString& file)
{
    const QImage picture = drawing.output.zoomed(drawing.compose());
    Result<> written = platform::writePictureFile(file, picture, drawing.output.type(), drawing.output.options());
    // Both steps need the finished file. Their outcome does not count: the result tells only
    // whether the picture was written.
    if (written) {
        platform::setCreatorCode(file, u"8BIM"_s);
        NivUtil::AddIconPicture(file, picture);
    }
    return written;
}

void rememberDraft(const MailDraft& draft)
{
    gDrawPref().mPrevToAddress = draft.to;
    gDrawPref().mPrevSubject = draft.subject;
    gDrawPref().mPrevBody = draft.body;
    gDrawPref().Write(DrawPrefModule::gDrawPrefFile());
}

} // namespace

bool PictureOutput::ExportDrawPicture(const QString& file)
{
    // Comes before the dialog, so the selection is gone even if the user then cancels.
    m_document.SentakuOFF();
    const FileType type = platform::declaredType(m_document.drawing().output.type());
    const std::optional<QString> path = file.isEmpty() ? controls::askSaveFile(m_window, type, kUntitled()) : file;
    if (!path)
        return false;
    const Result<> written = SaveExportPicture(m_document.drawing(), *path);
    if (!written)
        controls::showSaveFailure(m_window, *path, written.reason());
    return bool(written);
}

void PictureOutput::ShowSendMailWindow()
{
    const QString& extension = platform::pictureTypeInfo(m_document.drawing().output.type()).extension;
    const QString file = unusedPathIn(DrawPrefModule::gSimpleDrawAttachmentFolder(), extension);
    // ExportDrawPicture() has already told the user of a failure. As a path is given, it asks for
    // none.
    if (!ExportDrawPicture(file))
        return;

    // The callback is a free function and holds no reference to this object, so it can still be
    // called after the window has gone.
    m_mailPicture(
        m_window,
        {file, {gDrawPref().mPrevToAddress, gDrawPref().mPrevSubject, gDrawPref().mPrevBody}, &rememberDraft});
}

bool PictureOutput::canCopy() const
{
    const PictureType type = m_document.drawing().output.type();
    return type == PictureType::Gif || type == PictureType::Jpeg || type == PictureType::Png;
}

void PictureOutput::copy()
{
    if (!canCopy())
        return;
    m_document.SentakuOFF();
    const Drawing& drawing = m_document.drawing();
    const OutputSettings& output = drawing.output;
    // The clipboard gets encoded bytes under their MIME type, not a QImage, so that the chosen
    // format, colours and quality are kept.
    const Result<QByteArray> bytes =
        platform::encodePicture(output.zoomed(drawing.compose()), output.type(), output.options());
    if (!bytes) {
        controls::showMessage(m_window, u"画像をコピーできませんでした。\n"_s + bytes.reason());
        return;
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(platform::pictureTypeInfo(output.type()).mimeType, *bytes);
    platform::setClipboardContent(std::move(data));
}

} // namespace drawing
