// Module 330: the screen mirror and, with separate consent, remote input for the phone.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_remote_screen(Composition& hub) {
    hub.defaults.add("remote_screen_mode", "primary");
    hub.defaults.add("remote_max_width", 1024);
    hub.defaults.add("remote_frame_delay_ms", 550);
}

}  // namespace vopa::units
