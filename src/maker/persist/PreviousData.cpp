#include "maker/persist/PreviousData.h"

#include "maker/persist/StateFields.h"

namespace maker {
namespace {

constexpr qint32 kVersion = 1;

void transfer(FieldStream& stream, DocumentState& state)
{
    transferSettings(stream, state.settings);
    for (Carrier& carrier : state.mode.mZivoriType)
        stream.choice(carrier, kCarrierCount);

    auto editType = static_cast<qint32>(state.mode.editType);
    stream.number(editType);
    state.mode.editType = editTypeOf(editType);

    for (int type = 0; type < kEditTypeCount; ++type)
        transferPage(stream, EditType(type), state.contents);
    stream.flag(state.autoUpdate);
}

} // namespace

std::optional<DocumentState> parsePreviousData(QByteArrayView bytes, DocumentState base)
{
    ByteReader stream(bytes);
    if (stream.readInt32() != kVersion)
        return std::nullopt;

    FieldReader fields(stream);
    transfer(fields, base);
    if (!stream.ok())
        return std::nullopt;
    base.mode.show(base.mode.editType);
    return base;
}

QByteArray serializePreviousData(DocumentState state)
{
    ByteWriter stream;
    stream.writeInt32(kVersion);
    FieldWriter fields(stream);
    transfer(fields, state);
    return stream.bytes();
}

} // namespace maker
