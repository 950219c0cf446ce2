// Module 291: the final windows of eleven mini-games and the trophies page.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_minigame_windows(Composition& /*hub*/) {
    // Gives the eleven catalogue rows after "Zahlenjagd" their windows once the mini-games exist.
}

}  // namespace vopa::units
