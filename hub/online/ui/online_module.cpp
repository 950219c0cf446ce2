// The online module.
#include "hub/online/ui/online_module.h"

#include "hub/online/ui/online_feature.h"
#include "hub/sessions/process_watch.h"
#include "hub/shell/shell_texts.h"

namespace vopa::online {

namespace {

// The one need listed here is the type that install asks the links for.
constexpr const std::type_info* NEEDS[] = {&typeid(sessions::ProcessWatch)};

constexpr PageDeclaration PAGES[] = {{FRIENDS_PAGE, "👥", vopa::texts::PAGE_FRIENDS}};

// The returned page is not kept here; the hooks registered in the composition hold it.
void install(Composition& composition, ModuleLinks& links) {
    install_online_feature(composition, links.need<sessions::ProcessWatch>());
}

}  // namespace

const FeatureModule ONLINE_MODULE{.pages = PAGES, .needs = NEEDS, .install = &install};

}  // namespace vopa::online
