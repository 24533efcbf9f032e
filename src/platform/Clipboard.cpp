/*
 * Finds out whether the program that owns the clipboard responds before Qt is allowed to read from
 * it. `clipboardContent()` and `clipboardFormats()` both go through `answeringClipboard()`, which
 * asks the `OwnerProbe` of the current `ClipboardState` and emits `ownerSilent()` when no answer
 * comes. The probe sends the owner a request over its own X connection; `awaitAnswer()` then hands
 * each event to `take()`, which keeps the record of silent owners that `answers()` consults the
 * next time.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include <poll.h>
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {
namespace {

// The longest that one ask blocks the calling thread.
constexpr std::chrono::milliseconds kPatience(1000);

using Clock = std::chrono::steady_clock;

} // namespace

/// Asks the owner of the X clipboard, or of the selection, for its formats, and remembers an owner that kept silent.
class OwnerProbe {
public:
    // The destructor closes the connection, so a copy would close it a second time.
    OwnerProbe(const OwnerProbe&) = delete;
    OwnerProbe& operator=(const OwnerProbe&) = delete;

    /// Whether Qt may read that clipboard without waiting long: it is empty, ours, not on X, or its owner answers.
    bool answers(QClipboard::Mode mode)
    {
        Selection* selection = selectionOf(mode);
        if (!m_connection || !selection)
            return true;
        const xcb_window_t owner = currentOwner(*selection, mode);
        if (owner == XCB_NONE)
            return true;
        // With a deadline of now this only empties the event queue, without waiting. Late answers
        // and notices of closed windows clear `silentOwner` here, before it is compared below.
        if (m_selections[0].silentOwner != XCB_NONE || m_selections[1].silentOwner != XCB_NONE)
            awaitAnswer(XCB_ATOM_NONE, Clock::now());
        if (owner == selection->silentOwner)
            return false;
        // The mark belonged to an earlier owner, and this one has not been asked yet.
        selection->silentOwner = XCB_NONE;
        xcb_convert_selection(m_connection, m_requestor, selection->atom, m_targets, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        if (!awaitAnswer(selection->atom, Clock::now() + kPatience)) {
            // Its window's number passes to another program once it has gone.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            // This brings the destroy event on which `take()` clears the mark.
            xcb_change_window_attributes(m_connection, owner, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_connection);
            selection->silentOwner = owner;
            return false;
        }
        // Only the arrival of the answer counts, so the list of formats is dropped unread. A
        // refusal counts as well, since `take()` does not look at whether the event names a
        // property.
        xcb_delete_property(m_connection, m_requestor, m_property);
        xcb_flush(m_connection);
        return true;
    }

private:
    struct Selection {
        xcb_atom_t atom = XCB_ATOM_NONE;
        xcb_window_t silentOwner = XCB_NONE;
    };

public:
    OwnerProbe()
    {
        // Without a connection `answers()` returns true at once, so on other platforms Qt reads
        // directly.
        if (QGuiApplication::platformName() != u"xcb")
            return;
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        // `xcb_connect()` returns an object even when it fails, and that object still has to be
        // released.
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        // Stopping at `rem` 1 keeps the iterator on a real screen: with 2 screens and the number
        // 5, it moves once and stays on the second.
        for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
            xcb_screen_next(&screens);
        m_requestor = xcb_generate_id(m_connection);
        // This window is never shown. It is the address to which owners send their answers, and it
        // holds the property with their formats.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_requestor, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // X predefines the atom of the primary selection, but not this one, so the server has to
        // be asked for it.
        m_selections[0].atom = atomNamed("CLIPBOARD");
        m_selections[1].atom = XCB_ATOM_PRIMARY;
        m_targets = atomNamed("TARGETS");
        m_property = atomNamed("QRG_CLIPBOARD_FORMATS");
    }

    ~OwnerProbe()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

private:
    Selection* selectionOf(QClipboard::Mode mode)
    {
        switch (mode) {
        case QClipboard::Clipboard:
            return &m_selections[0];
        case QClipboard::Selection:
            return &m_selections[1];
        case QClipboard::FindBuffer:
            break;
        }
        // X has no find buffer; for null, `answers()` leaves the read to Qt.
        return nullptr;
    }

    xcb_atom_t atomNamed(const char* name)
    {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        // The caller owns a reply of xcb, and freeing null does nothing.
        std::free(reply);
        return atom;
    }

    /// Another program's window, or none when that clipboard is empty or this program holds it.
    xcb_window_t currentOwner(const Selection& selection, QClipboard::Mode mode)
    {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        // A request to ourselves would go unanswered, since this thread would be waiting in
        // `awaitAnswer()` instead of serving it.
        if (mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())
            return XCB_NONE;
        const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(m_connection, selection.atom);
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(m_connection, cookie, nullptr);
        const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_NONE);
        std::free(reply);
        return owner;
    }

    /// Whether an answer about `selection` arrives before `deadline`. Forgets a silent owner that has answered late,
    /// or gone.
    bool awaitAnswer(xcb_atom_t selection, Clock::time_point deadline)
    {
        for (;;) {
            // The queue is emptied before `poll()`, because xcb may have read events from the
            // socket already, and `poll()` would then wait for bytes that have long arrived.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const std::optional<xcb_atom_t> answered = take(*event);
                std::free(event);
                // An answer about the other selection is noted by `take()`, but the wait goes on.
                if (answered == selection)
                    return true;
            }
            if (xcb_connection_has_error(m_connection))
                return false;
            // Rounded up, so that 0.4 ms left still waits for 1 ms instead of ending early.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd descriptor{.fd = xcb_get_file_descriptor(m_connection), .events = POLLIN, .revents = 0};
            // The time is tested first, since `poll()` takes a negative timeout as no limit at
            // all.
            if (left.count() <= 0 || poll(&descriptor, 1, static_cast<int>(left.count())) <= 0)
                return false;
        }
    }

    /// Notes what `event` tells of the owners; the selection that it answers about, if it is an answer.
    std::optional<xcb_atom_t> take(const xcb_generic_event_t& event)
    {
        // The top bit marks an event that a client sent, as owners do with their answers: 159
        // becomes 31, the selection notice.
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_DESTROY_NOTIFY) {
            const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window;
            // One window can own both selections, so both marks are checked.
            for (Selection& selection : m_selections) {
                if (selection.silentOwner == gone)
                    selection.silentOwner = XCB_NONE;
            }
        }
        if (type != XCB_SELECTION_NOTIFY)
            return std::nullopt;
        const xcb_atom_t answered = reinterpret_cast<const xcb_selection_notify_event_t&>(event).selection;
        for (Selection& selection : m_selections) {
            if (selection.atom == answered)
                selection.silentOwner = XCB_NONE;
        }
        return answered;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_requestor = XCB_NONE;
    std::array<Selection, 2> m_selections;
    xcb_atom_t m_targets = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
};

namespace {

/// The clipboard's data, or null while its owner does not answer.
QPointer<const QMimeData> answeringClipboard(QClipboard::Mode mode)
{
    ClipboardState& state = ClipboardState::current();
    if (!state.probe().answers(mode)) {
        emit state.silence().ownerSilent(mode);
        return nullptr;
    }
    return QGuiApplication::clipboard()->mimeData(mode);
}

} // namespace

std::unique_ptr<QMimeData> clipboardContent(const QStringList& formats, QClipboard::Mode mode)
{
    const QPointer<const QMimeData> source = answeringClipboard(mode);
    const QStringList offered = source ? source->formats() : QStringList();
    auto copy = std::make_unique<QMimeData>();
    for (const QString& format : formats) {
        // Qt deletes the data when the owner changes while it waits for a format.
        if (!source)
            return nullptr;
        if (format == kImageDataFormat) {
            if (source->hasImage())
                copy->setImageData(source->imageData());
        } else if (offered.contains(format)) {
            copy->setData(format, source->data(format));
        }
    }
    // The last read may have deleted the source too, so it is tested once more, and a copy that
    // may be incomplete is dropped.
    if (!source || copy->formats().isEmpty())
        return nullptr;
    return copy;
}

ClipboardSilence& ClipboardSilence::instance()
{
    return ClipboardState::current().silence();
}

// Defined here, like the destructor, because `std::unique_ptr` needs the complete `OwnerProbe` to
// delete it.
ClipboardState::ClipboardState() = default;

ClipboardState::~ClipboardState() = default;

OwnerProbe& ClipboardState::probe()
{
    // A probe that could not connect is kept as well, so the connection is tried once per state.
    if (!m_probe)
        m_probe = std::make_unique<OwnerProbe>();
    return *m_probe;
}

QStringList clipboardFormats(QClipboard::Mode mode)
{
    const QPointer<const QMimeData> source = answeringClipboard(mode);
    return source ? source->formats() : QStringList();
}

void setClipboardContent(std::unique_ptr<QMimeData> data, QClipboard::Mode mode)
{
    // `setMimeData()` takes ownership, hence the `release()`.
    QGuiApplication::clipboard()->setMimeData(data.release(), mode);
}

} // namespace platform
