// Puts play sessions into the hub.
#include "hub/sessions/ui/sessions_feature.h"

#include "common/log.h"
#include "hub/extensions/composition.h"
#include "hub/sessions/process_watch.h"
#include "hub/sessions/ui/history_page.h"
#include "hub/sessions/ui/sessions_module.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/ui_busy.h"

namespace vopa::sessions {

void install_sessions_feature(Composition& composition, ProcessWatch& watch) {
    composition.add_page_builder(sessions::HISTORY_PAGE,
                                 [&watch](GameHub& hub) { build_history_page(hub, watch.history()); });
    composition.start_sequence.wrap("sessions", [&watch](const auto& next, GameHub& hub) {
        next(hub);
        // A start that ended in the cancelled first-run wizard built no window.
        if (!hub.window_built()) return;
        watch.set_busy_check([&hub] { return hub.ui_busy().busy(); });
        watch.start();
    });
    composition.close_sequence.wrap("sessions", [&watch](const auto& next, GameHub& hub) {
        try {
            watch.finalize();
        } catch (...) {
            // The window closes whatever happens to the history.
            log::error("sessions", "open sessions not written: " + log::current_exception_text());
        }
        watch.set_busy_check({});
        next(hub);
    });
}

}  // namespace vopa::sessions
