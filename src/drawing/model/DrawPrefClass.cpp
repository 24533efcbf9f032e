/*
 * Reads and writes the editor's remembered settings as a flat run of bytes: a version, the whole
 * numbers, the zoom, then the texts. Reader and writer walk the same two member tables, so both
 * keep the same order.
 */
#include "drawing/model/DrawPrefClass.h"

#include "helpers/AutomaticWrites.h"
#include "helpers/Records.h"
#include "platform/Files.h"

namespace drawing {
namespace {

using P = DrawPrefClass;

constexpr qint32 kVersion = 16;
// The order here is the order in the file. Moving, adding or removing an entry changes the layout,
// and files written before would be read into the wrong fields.
constexpr int P::*kNumbers[] = {&P::mPrevWidth, &P::mPrevHeight, &P::mPrevType, &P::mPrevMode, &P::mPrevQuality};
constexpr QString P::*kTexts[] = {&P::mPrevToAddress, &P::mPrevSubject, &P::mPrevBody};

} // namespace

void DrawPrefClass::Read(const QString& file)
{
    *this = parseDrawPref(platform::readFile(file).valueOr({})).value_or(*this);
}

void DrawPrefClass::Write(const QString& file) const
{
    NivUtil::writeAutomatically(file, serializeDrawPref(*this));
}

std::optional<DrawPrefClass> parseDrawPref(QByteArrayView bytes)
{
    ByteReader stream(bytes);
    std::ignore = stream.readInt32(); // Every version has had these fields.
    DrawPrefClass stored;
    for (const auto number : kNumbers)
        stored.*number = stream.readInt32();
    stored.mPrevZoom = stream.readDouble();
    for (const auto text : kTexts)
        stored.*text = NivUtil::NivReadString(stream);
    // Values are gathered in a separate object and handed out only if the whole read succeeded, so
    // no half-read settings reach the caller.
    return stream.ok() ? std::optional(stored) : std::nullopt;
}

QByteArray serializeDrawPref(const DrawPrefClass& settings)
{
    ByteWriter stream;
    stream.writeInt32(kVersion);
    for (const auto number : kNumbers)
        stream.writeInt32(settings.*number);
    stream.writeDouble(settings.mPrevZoom);
    for (const auto text : kTexts)
        NivUtil::NivWriteString(stream, settings.*text);
    return stream.bytes();
}

} // namespace drawing
