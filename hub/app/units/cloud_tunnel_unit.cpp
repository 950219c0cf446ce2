// Module 320: cloud access to the phone companion through an outbound tunnel.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_cloud_tunnel(Composition& hub) {
    hub.defaults.add("cloud_web_enabled", false);
    hub.defaults.add("cloud_auto_start", false);
    hub.defaults.add("cloud_provider", "cloudflare_quick");
}

}  // namespace vopa::units
