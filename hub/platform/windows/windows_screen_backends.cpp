// The Windows screen backends.
#include "hub/platform/screen_backends.h"
#include "hub/platform/windows/gdi_screen_capture.h"
#include "hub/platform/windows/send_input_injector.h"

namespace vopa::platform {

std::unique_ptr<ScreenCapture> make_screen_capture() { return std::make_unique<GdiScreenCapture>(); }
std::unique_ptr<InputInjector> make_input_injector() { return std::make_unique<SendInputInjector>(); }

}  // namespace vopa::platform
