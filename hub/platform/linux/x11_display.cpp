#include "hub/platform/linux/x11_display.h"

#include <atomic>
#include <mutex>

namespace vopa::platform {

namespace {

// Xlib's default answer to an X error ends the program. The hub's own window talks to the server
// through xcb, so this handler sees only the errors of the capture and input connections: a refused
// shared-memory attach (a remote display), an area that left the screen while it was read.
std::atomic<bool> g_x_error{false};
int note_x_error(Display*, XErrorEvent*) {
    g_x_error = true;
    return 0;
}

}  // namespace

Display* open_x_display(const std::string& name) {
    static std::once_flag handler_installed;
    std::call_once(handler_installed, [] { XSetErrorHandler(note_x_error); });
    return XOpenDisplay(name.empty() ? nullptr : name.c_str());
}

bool take_x_error() { return g_x_error.exchange(false); }

}  // namespace vopa::platform
