// Module 303: the guarded full-screen launcher for the CrazyGames portal and its two settings.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_portal_launcher(Composition& hub) {
    hub.defaults.add("crazygames_adblock", true);
    hub.defaults.add("crazygames_lock_external", true);
}

}  // namespace vopa::units
