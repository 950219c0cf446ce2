// Puts the online feature into the hub.
#include "hub/online/ui/online_feature.h"

#include "hub/extensions/composition.h"
#include "hub/online/ui/friends_page.h"
#include "hub/online/ui/online_module.h"
#include "hub/shell/game_hub.h"

namespace vopa::online {

// Each hook's lambda holds its own copy of the shared page, so the page stays alive as long as any
// of those hooks does.
std::shared_ptr<FriendsPage> install_online_feature(Composition& composition, sessions::ProcessWatch& watch) {
    auto page = std::make_shared<FriendsPage>(watch);
    composition.add_page_builder(online::FRIENDS_PAGE, [page](GameHub& hub) { page->build(hub); });
    // next runs first so the start steps are done before attaching; attach happens only when the
    // window was built, otherwise the link stays unattached.
    composition.start_sequence.wrap("online", [page](const auto& next, GameHub& hub) {
        next(hub);
        if (hub.window_built()) page->attach(hub);
    });
    // The indicator outlives the window's widgets; a rebuild for another language states it anew.
    composition.build_ui.wrap("online", [page](const auto& next, GameHub& hub) {
        next(hub);
        page->show_connection();
    });
    composition.close_sequence.wrap("online", [page](const auto& next, GameHub& hub) {
        // Detach comes before the rest of the closing steps, so the tick ends and calls in flight
        // are dropped while the hub is still whole.
        page->detach();
        next(hub);
    });
    composition.save_settings_ui.wrap("online",
                                      [page](const auto& next, GameHub& hub, SettingsPageForm& form) {
                                          // The rebuild follows next, so the new relay client is
                                          // made from the settings this save has just written.
                                          next(hub, form);
                                          page->rebuild_client();
                                      });
    return page;
}

}  // namespace vopa::online
