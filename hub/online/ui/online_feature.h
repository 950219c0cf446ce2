// Puts the online feature into the hub: the relay link with its tick once the window is built, the
// friends page, a new relay client after every settings save, and the link's end when the hub closes.
#pragma once

#include <memory>

namespace vopa {
struct Composition;
}

namespace vopa::sessions {
class ProcessWatch;
}

namespace vopa::online {

class FriendsPage;

// Returns the friends page, which lives as long as the composition's hooks.
std::shared_ptr<FriendsPage> install_online_feature(Composition& composition, sessions::ProcessWatch& watch);

}  // namespace vopa::online
