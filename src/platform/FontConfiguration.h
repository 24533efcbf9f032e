#pragma once

namespace platform {

/// Reads the system's font configuration and the caches of its font folders, which the application's first font
/// lookup would otherwise do. It needs no application, may run on any thread, and costs nothing a second time. Two
/// threads that call it together each read everything, so one thread at a time should.
void loadFontConfiguration();

} // namespace platform
