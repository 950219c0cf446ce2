// Module 301: the theme taken from the ui_theme setting and its section on the settings page.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_theme(Composition& /*hub*/) {
    // Applies the theme first in the start sequence and adds the design section to the settings page
    // once the theme exists.
}

}  // namespace vopa::units
