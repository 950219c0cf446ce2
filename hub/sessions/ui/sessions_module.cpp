// The sessions module.
#include "hub/sessions/ui/sessions_module.h"

#include "hub/sessions/process_watch.h"
#include "hub/sessions/ui/sessions_feature.h"
#include "hub/shell/shell_texts.h"

namespace vopa::sessions {

namespace {

constexpr const std::type_info* NEEDS[] = {&typeid(ProcessWatch)};

constexpr PageDeclaration PAGES[] = {{HISTORY_PAGE, "🕘", vopa::texts::PAGE_HISTORY}};

void install(Composition& composition, ModuleLinks& links) {
    install_sessions_feature(composition, links.need<ProcessWatch>());
}

}  // namespace

const FeatureModule SESSIONS_MODULE{.pages = PAGES, .needs = NEEDS, .install = &install};

}  // namespace vopa::sessions
