// Module 310: the phone companion web server for the local network, its page and sidebar entry.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_phone_server(Composition& hub) {
    hub.defaults.add("mobile_web_enabled", false);
    hub.defaults.add("mobile_web_port", 8767);
    hub.defaults.add("mobile_web_lan_only", true);
}

}  // namespace vopa::units
