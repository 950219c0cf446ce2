// Base unit: the web library, the full-screen player and pages in the default browser.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/web/ui/web_feature.h"

namespace vopa::units {

void apply_web(Composition& hub) {
    if (hub.parts != nullptr) hub.parts->web = web::install_web_feature(hub, hub.parts->process_watch);
}

}  // namespace vopa::units
