/*
 * Offers the same bytes in turn to the parsers of documents, previous data, window positions and
 * preferences. What parses as a document or as previous data goes to `use`, which saves it,
 * reopens it and makes its symbols with the shared encoder. Preferences must come back equal after
 * being written and read.
 */
#include "engine/QRCodeModule.h"
#include "fuzz/Fuzz.h"
#include "maker/document/SymbolMaking.h"
#include "maker/persist/PreviousData.h"
#include "maker/persist/QrDocument.h"
#include "maker/persist/WindowPosition.h"
#include "maker/settings/DocumentLabels.h"
#include "maker/settings/PreferClass.h"

using namespace maker;

namespace {

/// The encoder, shared by every input as the program shares it between its windows.
QRCodeClass& encoder()
{
    static std::unique_ptr<QRCodeClass> engine;
    QRCodeModule::InitEngine(engine);
    return *engine;
}

/// Whatever a file holds, a window goes on to make its symbols and to save it.
void use(const DocumentState& state)
{
    const QByteArray saved = serializeQrDocument(state);
    const Result<QrDocument> reopened = parseQrDocument(saved);
    // Compares the bytes of both savings, so a field that is lost or altered when reopened shows
    // up.
    if (!reopened || serializeQrDocument(reopened->state) != saved)
        qFatal("a saved document does not come back as it was");

    // Contents that give no payload are not a failure, and the outcome of making the symbols is
    // ignored.
    if (const Result<Payload> payload = payloadOf(state, withTrueType(state.contents.file.original), {}))
        std::ignore = MakeQRcode(encoder(), *payload, state.settings, {Qt::black, Qt::white});
}

} // namespace

void fuzz(QByteArrayView input)
{
    PreferModule::labelOfDocument(input.toByteArray());
    if (const Result<QrDocument> document = parseQrDocument(input))
        use(document->state);
    if (const std::optional<DocumentState> previous = parsePreviousData(input))
        use(*previous);
    // The second screen lies above and to the left of the first, so negative coordinates are
    // covered.
    if (const std::optional<WindowPosition> position = parseWindowPosition(input))
        CheckWindowPos(position->corner, position->size, {{0, 0, 1600, 1000}, {-800, -600, 800, 600}});
    if (const std::optional<PreferClass> preferences = parsePreferences(input);
        preferences && parsePreferences(serializePreferences(*preferences)) != preferences)
        qFatal("the preferences do not come back as they were written");
}
