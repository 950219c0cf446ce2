// Module HF6: card spacing, precise hover targeting, the persistent clicker and local trophies.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_cards_and_clicker(Composition& /*hub*/) {
    // Replaces the "Vopa Clicker" window and the trophies page once the persistent clicker exists.
}

}  // namespace vopa::units
