// Module 360: installed-app detection with categories, store apps and icons.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/apps/ui/apps_feature.h"

namespace vopa::units {

void apply_installed_apps(Composition& hub) {
    if (hub.parts != nullptr) apps::install_apps_feature(hub, hub.parts->app_library, hub.parts->process_watch);
}

}  // namespace vopa::units
