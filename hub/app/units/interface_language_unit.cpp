// Module 352: interface language switching, outline clean-up and hover outlines.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_interface_language(Composition& /*hub*/) {
    // Wraps text-bearing widgets, the start sequence, the setup wizard's finish and the settings save
    // once the translator exists.
}

}  // namespace vopa::units
