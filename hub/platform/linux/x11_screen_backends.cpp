// The X11 screen backends.
#include "hub/platform/linux/x11_screen_capture.h"
#include "hub/platform/linux/xtest_input_injector.h"
#include "hub/platform/screen_backends.h"

namespace vopa::platform {

std::unique_ptr<ScreenCapture> make_screen_capture() { return std::make_unique<X11ScreenCapture>(); }
std::unique_ptr<InputInjector> make_input_injector() { return std::make_unique<XTestInputInjector>(); }

}  // namespace vopa::platform
