// Module 340: trusted phones, the one-time phone code and QR pairing.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/pairing/ui/pairing_feature.h"

namespace vopa::units {

void apply_trusted_devices(Composition& hub) {
    hub.defaults.add("trusted_devices", Json::array());
    if (hub.parts != nullptr && hub.parts->phone) pairing::install_pairing_feature(hub, *hub.parts->phone);
}

}  // namespace vopa::units
