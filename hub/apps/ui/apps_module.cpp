// The apps module.
#include "hub/apps/ui/apps_module.h"

#include "hub/apps/app_library.h"
#include "hub/apps/ui/apps_feature.h"
#include "hub/sessions/process_watch.h"
#include "hub/shell/shell_texts.h"

namespace vopa::apps {

namespace {

constexpr const std::type_info* NEEDS[] = {&typeid(AppLibrary), &typeid(sessions::ProcessWatch)};

constexpr PageDeclaration PAGES[] = {{APPS_PAGE, "🧩", vopa::texts::PAGE_APPS}};

void install(Composition& composition, ModuleLinks& links) {
    install_apps_feature(composition, links.need<AppLibrary>(), links.need<sessions::ProcessWatch>());
}

}  // namespace

const FeatureModule APPS_MODULE{.pages = PAGES, .needs = NEEDS, .install = &install};

}  // namespace vopa::apps
