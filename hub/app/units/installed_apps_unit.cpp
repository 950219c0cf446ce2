// Module 360: installed-app detection with categories, store apps and icons.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_installed_apps(Composition& /*hub*/) {
    // Wraps the start sequence and the apps page once app detection exists.
}

}  // namespace vopa::units
