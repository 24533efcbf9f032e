#include "drawing/model/DrawPrefClass.h"

#include "helpers/AutomaticWrites.h"
#include "helpers/Records.h"
#include "helpers/SettingsFile.h"

namespace drawing {
namespace {

using P = DrawPrefClass;

constexpr qint32 kVersion = 16;
constexpr int P::*kNumbers[] = {&P::mPrevWidth, &P::mPrevHeight, &P::mPrevType, &P::mPrevMode, &P::mPrevQuality};
constexpr QString P::*kTexts[] = {&P::mPrevToAddress, &P::mPrevSubject, &P::mPrevBody};

} // namespace

void DrawPrefClass::Read(const QString& file)
{
    const auto readFields = [](ByteReader& stream, qint32 /*version*/) {
        DrawPrefClass stored;
        for (const auto number : kNumbers)
            stored.*number = stream.readInt32();
        stored.mPrevZoom = stream.readDouble();
        for (const auto text : kTexts)
            stored.*text = NivUtil::NivReadString(stream);
        return stored;
    };
    *this = NivUtil::NivReadWriteBinary(file, readFields).valueOr(*this);
}

void DrawPrefClass::Write(const QString& file) const
{
    const Result<> written = NivUtil::NivReadWriteBinary(file, kVersion, [this](ByteWriter& stream) {
        for (const auto number : kNumbers)
            stream.writeInt32(this->*number);
        stream.writeDouble(mPrevZoom);
        for (const auto text : kTexts)
            NivUtil::NivWriteString(stream, this->*text);
    });
    std::ignore = NivUtil::reportAutomaticWrite(file, written);
}

} // namespace drawing
