// Base unit: the relay link with its online tick and the friends and chat page.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/online/ui/online_feature.h"

namespace vopa::units {

void apply_online(Composition& hub) {
    if (hub.parts != nullptr) online::install_online_feature(hub, hub.parts->process_watch);
}

}  // namespace vopa::units
