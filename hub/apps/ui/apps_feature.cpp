// Puts the apps library into the hub.
#include "hub/apps/ui/apps_feature.h"

#include "hub/apps/app_library.h"
#include "hub/apps/ui/apps_module.h"
#include "hub/apps/ui/apps_page.h"
#include "hub/extensions/composition.h"
#include "hub/shell/game_hub.h"

namespace vopa::apps {

std::shared_ptr<AppsPage> install_apps_feature(Composition& composition, AppLibrary& library,
                                               sessions::ProcessWatch& watch) {
    auto page = std::make_shared<AppsPage>(library, watch);
    composition.add_page_builder(apps::APPS_PAGE, [page](GameHub& hub) { page->build(hub); });
    composition.start_sequence.wrap("installed_apps", [page](const auto& next, GameHub& hub) {
        next(hub);
        if (hub.window_built()) page->attach(hub);
    });
    composition.close_sequence.wrap("installed_apps", [page](const auto& next, GameHub& hub) {
        page->detach();
        next(hub);
    });
    return page;
}

}  // namespace vopa::apps
