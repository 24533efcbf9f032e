#include "maker/document/SymbolMaking.h"

#include "division/QRCodeArrengeClass.h"
#include "engine/QRCodeModule.h"
#include "helpers/LumoLocalizeModule.h"
#include "maker/document/Choices.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

#include <QPainter>

namespace maker {

using namespace LumoLocalizeModule;

namespace {

constexpr int kQuietZone = 4;

QRCodeArrengeClass divided(const Payload& payload, const SymbolSettings& settings)
{
    const Division& division = settings.division;
    const bool byVersion = division.mSepaType == DivisionType::ByVersion;
    return {int(division.mSepaType),
            division.undividedVersion,
            (byVersion ? division.dividedVersion : division.largestVersion) + 1,
            division.symbolCount + 1,
            QRCodeModule::GetErrorCorrectNumber(choices::levels().at(settings.level).first(1)),
            payload.binary,
            payload.bytes};
}

QString shortenedModeName(const QString& name)
{
    constexpr int kLongest = 50;
    constexpr int kKept = 45;
    return name.size() > kLongest ? name.first(kKept) + u"..."_s : name;
}

QString captionOf(const QRCodeArrengeClass& set, const QStringList& masks)
{
    return kCap_Size() + QString::number(set.mCode.first().mVersion) + u"　/　"_s + kCap_Divide()
           + QString::number(set.Count()) + u'\n' + kCap_Mask() + masks.join(u',') + u'\n' + kCap_Mode()
           + shortenedModeName(set.mEncodeName) + u'\n';
}

/// Columns and rows: the smallest square that holds them all, without the rows that stay empty.
QSize gridFor(int count)
{
    int columns = 1;
    while (columns * columns < count)
        ++columns;
    return {columns, (count + columns - 1) / columns};
}

} // namespace

Result<SymbolSet> MakeQRcode(QRCodeClass& encoder, const Payload& payload, const SymbolSettings& settings,
                             const ModuleColours& colours)
{
    if (payload.bytes.isEmpty())
        return SymbolSet{};

    QRCodeArrengeClass set = divided(payload, settings);
    if (set.Count() == 0)
        return Failure{kError_faltQR()};

    // The encoder is shared, and still has the settings of whichever window used it last.
    encoder.mOnColor = colours[kOnColour];
    encoder.mOffColor = colours[kOffColour];
    encoder.setQrcodeMaskNumber(settings.mask - 1);

    QList<QImage> pictures;
    QStringList masks;
    for (QRCodeModeClass& symbol : set.mCode) {
        pictures << (symbol.CreateCodeData() ? encoder.Encode(symbol) : QImage());
        if (pictures.last().isNull())
            return Failure{kError_faltQR()};
        masks << QString::number(encoder.maskResultNumber);
    }
    return SymbolSet{pictures, MakeResultPicture(pictures, colours[kOffColour]), captionOf(set, masks),
                     readableText(payload.bytes)};
}

QImage MakeResultPicture(const QList<QImage>& symbols, const QColor& background)
{
    if (symbols.isEmpty())
        return {};

    const QSize grid = gridFor(symbols.size());
    const int pitch = symbols.first().width() + kQuietZone;
    QImage result = platform::newPicture(grid * pitch + QSize(kQuietZone, kQuietZone));
    result.fill(background);

    QPainter painter(&result);
    for (int index = 0; index < symbols.size(); ++index) {
        const QPoint cell(index % grid.width(), index / grid.width());
        painter.drawImage(cell * pitch + QPoint(kQuietZone, kQuietZone), symbols[index]);
    }
    painter.end();
    return result;
}

} // namespace maker
