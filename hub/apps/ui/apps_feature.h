// Puts the apps library into the hub: the apps page and its start-up (stored library, icons, the one
// silent scan), the running marks and the close step.
#pragma once

#include <memory>

namespace vopa {
struct Composition;
}

namespace vopa::sessions {
class ProcessWatch;
}

namespace vopa::apps {

class AppLibrary;
class AppsPage;

// Returns the apps page, which lives as long as the composition's hooks.
std::shared_ptr<AppsPage> install_apps_feature(Composition& composition, AppLibrary& library,
                                               sessions::ProcessWatch& watch);

}  // namespace vopa::apps
