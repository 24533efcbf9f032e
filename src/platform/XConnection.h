#pragma once

// For the platform layer's own use: the X server behind the windows of this program.

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

class QWindow;

namespace platform {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
/// A reply of the X server, which its receiver frees.
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

/// The connection to the X server of a window that exists there, or null.
xcb_connection_t* connectionOf(const QWindow* window);

/// The atom of that name, made if the server has none yet, or none if the server does not answer.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name);

} // namespace platform
