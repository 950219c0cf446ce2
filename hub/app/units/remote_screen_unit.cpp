// Module 330: the screen mirror and, with separate consent, remote input for the phone.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/remote/ui/remote_feature.h"

namespace vopa::units {

void apply_remote_screen(Composition& hub) {
    hub.defaults.add("remote_screen_mode", "primary");
    hub.defaults.add("remote_max_width", 1024);
    hub.defaults.add("remote_frame_delay_ms", 550);
    if (hub.parts != nullptr) hub.parts->remote_screen = remote::install_remote_feature(hub, hub.parts->phone.get());
}

}  // namespace vopa::units
