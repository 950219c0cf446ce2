// Base unit: the settings page and its one save.
#include "hub/app/units/units.h"
#include "hub/settings_page/settings_page.h"

namespace vopa::units {

void apply_settings(Composition& hub) {
    settings_page::install_settings_page(hub);
}

}  // namespace vopa::units
