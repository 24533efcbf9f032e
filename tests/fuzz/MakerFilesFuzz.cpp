#include "engine/QRCodeModule.h"
#include "fuzz/Fuzz.h"
#include "maker/document/SymbolMaking.h"
#include "maker/persist/PreviousData.h"
#include "maker/persist/QrDocument.h"
#include "maker/persist/WindowPosition.h"
#include "maker/prefs/DocumentLabels.h"
#include "maker/prefs/PreferClass.h"
#include "maker/prefs/PreferModule.h"

using namespace maker;

namespace {

/// Whatever a file holds, a window goes on to make its symbols and to save it.
void use(const DocumentState& state)
{
    const QByteArray saved = serializeQrDocument(state);
    const Result<QrDocument> reopened = parseQrDocument(saved);
    if (!reopened || serializeQrDocument(reopened->state) != saved)
        qFatal("a saved document does not come back as it was");

    if (const Result<Payload> payload = payloadOf(state, withTrueType(state.contents.file.original), {}))
        std::ignore = MakeQRcode(*payload, state.settings, {Qt::black, Qt::white});
}

} // namespace

void fuzz(QByteArrayView input)
{
    // The program's state for the run, which the making of symbols uses.
    static PreferModule::MakerState state;
    QRCodeModule::InitEngine(state.qr);

    PreferModule::labelOfDocument(input.toByteArray());
    if (const Result<QrDocument> document = parseQrDocument(input))
        use(document->state);
    if (const std::optional<DocumentState> previous = parsePreviousData(input))
        use(*previous);
    if (const std::optional<WindowPosition> position = parseWindowPosition(input))
        CheckWindowPos(position->corner, position->size, {{0, 0, 1600, 1000}, {-800, -600, 800, 600}});
    if (const std::optional<PreferClass> preferences = parsePreferences(input);
        preferences && parsePreferences(serializePreferences(*preferences)) != preferences)
        qFatal("the preferences do not come back as they were written");
}
