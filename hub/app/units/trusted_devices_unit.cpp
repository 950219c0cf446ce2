// Module 340: trusted phones, the one-time phone code and QR pairing.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_trusted_devices(Composition& hub) {
    hub.defaults.add("trusted_devices", Json::array());
}

}  // namespace vopa::units
