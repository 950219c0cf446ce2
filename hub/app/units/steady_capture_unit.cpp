// Module 341: steadier screen pictures on the phone.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_steady_capture(Composition& /*hub*/) {
    // The last good frame standing in for a failed capture is part of the remote screen's frames
    // (`remote::ScreenShare`), which unit 330 installs.
}

}  // namespace vopa::units
