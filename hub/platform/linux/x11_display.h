// Opening X displays for the capture and input backends, with an X error handler that records errors
// instead of ending the program.
#pragma once

#include <string>

#include <X11/Xlib.h>

namespace vopa::platform {

// `name` empty means $DISPLAY; nullptr when no server answers.
Display* open_x_display(const std::string& name);
// Whether an X error arrived since the last call.
bool take_x_error();

}  // namespace vopa::platform
