// Module 350: the continuous live screen stream to the phone.
#include "hub/app/units/units.h"

namespace vopa::units {

void apply_live_stream(Composition& hub) {
    hub.defaults.add("remote_live_fps", 20);
    // The stream and its producer (`remote::LiveStream`) and the route GET /api/remote/live.bin belong
    // to the remote screen of unit 330.
}

}  // namespace vopa::units
