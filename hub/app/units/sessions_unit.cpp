// Base unit: play sessions, the process watch's cycle and the history page.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/sessions/ui/sessions_feature.h"

namespace vopa::units {

void apply_sessions(Composition& hub) {
    if (hub.parts != nullptr) sessions::install_sessions_feature(hub, hub.parts->process_watch);
}

}  // namespace vopa::units
