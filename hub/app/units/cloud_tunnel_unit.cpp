// Module 320: cloud access to the phone companion through an outbound tunnel.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/cloud/ui/cloud_feature.h"

namespace vopa::units {

void apply_cloud_tunnel(Composition& hub) {
    hub.defaults.add("cloud_web_enabled", false);
    hub.defaults.add("cloud_auto_start", false);
    hub.defaults.add("cloud_provider", "cloudflare_quick");
    if (hub.parts != nullptr && hub.parts->phone) cloud::install_cloud_feature(hub, *hub.parts->phone);
}

}  // namespace vopa::units
