// Puts play sessions into the hub: the history page, the process watch's cycle once the window is
// built, and the open sessions written when the hub closes.
#pragma once

namespace vopa {
struct Composition;
}

namespace vopa::sessions {

class ProcessWatch;

void install_sessions_feature(Composition& composition, ProcessWatch& watch);

}  // namespace vopa::sessions
