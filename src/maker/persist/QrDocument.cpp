#include "maker/persist/QrDocument.h"

#include "helpers/Records.h"
#include "maker/document/Choices.h"
#include "maker/persist/StateFields.h"
#include "maker/persist/Summary.h"
#include "platform/Files.h"
#include "platform/Literals.h"

namespace maker {
namespace {

void applyCarrier(Mode& mode, qint32 stored)
{
    if (stored >= 0 && stored < kCarrierCount)
        mode.setCarrier(Carrier(stored));
}

void applyJoinedFields(const DocumentHead& head, Contents& contents)
{
    const QStringList fields = head.summary.split(kFieldSeparator.toString(), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    switch (head.editType) {
    case int(EditType::FreeText):
        contents.freeText = {head.summary};
        break;
    case int(EditType::Address):
        contents.address = {.name = fields.value(0),
                            .reading = fields.value(1),
                            .phones = fields.value(2),
                            .mails = fields.value(3),
                            .memo = fields.value(4)};
        break;
    case int(EditType::Bookmark):
        contents.bookmark = {fields.value(0), fields.value(1)};
        break;
    case int(EditType::Mail):
        contents.mail = {fields.value(0), fields.value(1), fields.value(2)};
        break;
    default:
        break;
    }
}

void DoReadVer1(ByteReader& stream, QrDocument& document)
{
    auto& [head, state] = document;
    FieldReader fields(stream);
    fields.choice(state.settings.division.undividedVersion, choices::undividedVersions().size());
    fields.choice(state.settings.level, choices::levels().size());
    fields.number(head.editType);
    fields.number(head.carrier);
    fields.text(head.summary);

    applyJoinedFields(head, state.contents);
    state.mode.show(editTypeOf(head.editType));
    if (!fixedCarrierOf(state.mode.editType))
        applyCarrier(state.mode, head.carrier);
}

void readSettings(FieldReader& fields, const ReusePresetClass& preset, SymbolSettings& settings)
{
    SymbolSettings stored = settings;
    transferSettings(fields, stored);
    if (preset.mError)
        settings.level = stored.level;
    if (preset.mMask)
        settings.mask = stored.mask;
    if (preset.mSize)
        settings.division = stored.division;
}

void readBody(ByteReader& stream, QrDocument& document)
{
    auto& [head, state] = document;
    FieldReader fields(stream);
    if (head.version == kCurrentVersion)
        head.preset.ReadWrite(fields);
    readSettings(fields, head.preset, state.settings);

    fields.number(head.editType);
    fields.number(head.carrier);
    if (head.preset.mEditMode)
        state.mode.show(editTypeOf(head.editType));
    if (head.preset.mCareer)
        applyCarrier(state.mode, head.carrier);

    // Free text is its own summary, so the first string may have to be read twice.
    ByteReader ahead = stream;
    head.summary = NivUtil::NivReadString(ahead);
    if (!head.preset.mEditMode || !head.preset.mData)
        return;
    if (state.mode.editType != EditType::FreeText)
        stream = ahead;
    transferPage(fields, state.mode.editType, state.contents);
}

} // namespace

Result<QrDocument> parseQrDocument(QByteArrayView bytes, const DocumentState& base)
{
    ByteReader stream(bytes);
    QrDocument document{{.version = stream.readInt32()}, base};
    const qint32 version = document.head.version;
    if (version == kJoinedFieldsVersion)
        DoReadVer1(stream, document);
    else if (version == kPresetlessVersion || version == kCurrentVersion)
        readBody(stream, document);
    else if (stream.ok())
        return Failure{u"この形式の書類には対応していません。"_s};

    if (!stream.ok())
        return Failure{u"書類が壊れています。"_s};
    return document;
}

Result<QrDocument> readQrDocument(const QString& path, const DocumentState& base)
{
    const Result<QByteArray> bytes = platform::readFile(path);
    if (!bytes)
        return bytes.failure();
    return parseQrDocument(*bytes, base);
}

QByteArray serializeQrDocument(DocumentState state, ReusePresetClass preset)
{
    const EditType type = state.mode.editType;
    ByteWriter stream;
    FieldWriter fields(stream);
    stream.writeInt32(kCurrentVersion);
    preset.ReadWrite(fields);
    transferSettings(fields, state.settings);
    stream.writeInt32(int(type));
    stream.writeInt32(int(state.mode.carrier()));
    if (type != EditType::FreeText)
        NivUtil::NivWriteString(stream, summaryOf(type, state.contents));
    transferPage(fields, type, state.contents);
    return stream.bytes();
}

} // namespace maker
