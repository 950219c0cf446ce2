// The web modules.
#include "hub/web/ui/web_module.h"

#include "hub/sessions/process_watch.h"
#include "hub/shell/shell_texts.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/web_settings.h"

namespace vopa::web {

namespace {

// Declares the process watch as a dependency, which install then obtains through links.need.
constexpr const std::type_info* NEEDS[] = {&typeid(sessions::ProcessWatch)};

constexpr PageDeclaration PAGES[] = {{DISCOVER_PAGE, "✨", vopa::texts::PAGE_DISCOVER},
                                     {MEDIA_PAGE, "🎬", vopa::texts::PAGE_MEDIA}};

void install(Composition& composition, ModuleLinks& links) {
    // What is provided is the forwarding slot, so later modules can hold it before the window
    // exists.
    links.provide(install_web_feature(composition, links.need<sessions::ProcessWatch>()));
}

}  // namespace

const FeatureModule WEB_MODULE{.pages = PAGES, .needs = NEEDS, .install = &install};
// Contributes only settings, with no pages, needs or install step.
const FeatureModule PORTAL_LAUNCHER_MODULE{.settings = PORTAL_LAUNCHER_SETTINGS};

}  // namespace vopa::web
