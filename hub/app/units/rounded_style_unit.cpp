// Module 351: hidden scrollbars, rounded frames and the corner radius setting, phone page styling.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_rounded_style(Composition& /*hub*/) {
    // Wraps the scroll container, frame creation, the settings page and the phone page markup once
    // those exist.
}

}  // namespace vopa::units
