// selection_owner SELECTION TEXT: takes the X selection of that name, "CLIPBOARD" or "PRIMARY", and serves TEXT as
// UTF-8 until another program takes it. Prints "owner" once it holds it, and then "request TARGET REQUESTOR" for each
// request that it answers, so that a test that stops it with SIGSTOP learns, once it goes on, how often it was asked.

#include <xcb/xcb.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Frees the replies and events that XCB hands over in malloc'd memory; a null pointer is held
// without a call to free.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Waits for the server's reply. The 0 (only_if_exists) has the server create an atom that no
// program has used yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string nameOf(xcb_connection_t* connection, xcb_atom_t atom)
{
    const Reply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr), &std::free);
    if (!reply)
        return "?";
    // The name in the reply has no terminating null, so its length must be passed; the string
    // copies it before the reply is freed.
    return {xcb_get_atom_name_name(reply.get()), static_cast<size_t>(xcb_get_atom_name_name_length(reply.get()))};
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    // Output to a pipe is buffered in blocks, so without the flush a test would not see the line
    // while this program waits for its next event.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, so a null check would not do.
    if (xcb_connection_has_error(connection))
        return 1;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Stopping at the last screen keeps screens.data valid.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t window = xcb_generate_id(connection);
    // A property change gives the server time that the selection asks for.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The window is never mapped: it is there to own the selection and to receive events.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t selection = atomNamed(connection, argv[1]);
    const xcb_atom_t targets = atomNamed(connection, "TARGETS");
    const xcb_atom_t utf8 = atomNamed(connection, "UTF8_STRING");
    const std::string_view text = argv[2];

    // Appending nothing leaves the property's content alone but still brings a PropertyNotify.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (time == XCB_CURRENT_TIME) {
        const Reply<xcb_generic_event_t> event(xcb_wait_for_event(connection), &std::free);
        if (!event)
            return 1;
        // The top bit marks events that another client sent, so it is masked off before the
        // comparison.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            time = reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
    }
    // The server silently ignores a time earlier than the selection's last change or later than
    // its own clock, so the owner is asked for afterwards.
    xcb_set_selection_owner(connection, window, selection, time);
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr), &std::free);
    if (!owner || owner->owner != window)
        return 1;
    say("owner");

    // A null event means that the connection has broken, which ends the loop and gives 1, while
    // losing the selection gives 0.
    while (const Reply<xcb_generic_event_t> event{xcb_wait_for_event(connection), &std::free}) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR)
            return 0;
        if (type != XCB_SELECTION_REQUEST)
            continue;
        const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
        // Old clients may name no property; by convention the target's atom then names it.
        xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
        if (request.target == targets) {
            const std::array<xcb_atom_t, 2> offered{targets, utf8};
            // The length counts 32-bit items, not bytes: 2 here.
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                offered.size(), offered.data());
        } else if (request.target == utf8) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, utf8, 8,
                                static_cast<uint32_t>(text.size()), text.data());
        } else {
            // A notification without a property tells the requestor that the target is refused.
            property = XCB_ATOM_NONE;
        }
        xcb_selection_notify_event_t answer{};
        answer.response_type = XCB_SELECTION_NOTIFY;
        answer.time = request.time;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.property = property;
        // Sent after the property is written, since the requestor reads it on this event. With an
        // empty mask it goes to the client that created the window.
        xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&answer));
        xcb_flush(connection);
        // Refused requests are printed too. Asking for the name waits for the server, so the
        // answer is flushed first.
        say("request " + nameOf(connection, request.target) + ' ' + std::to_string(request.requestor));
    }
    return 1;
}
