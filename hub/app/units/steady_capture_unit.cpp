// Module 341: steadier screen pictures on the phone.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_steady_capture(Composition& /*hub*/) {
    // Wraps the screen capture and the phone page markup once the remote screen exists.
}

}  // namespace vopa::units
