// The command-line scan: launcher detection and a full game scan, printed as JSON, without a window.
#include "hub/games/scan_command.h"

#include <exception>

#include "hub/foundation/json_store.h"
#include "hub/games/game_scanner.h"
#include "hub/games/games_texts.h"
#include "hub/games/launcher_detector.h"

namespace vopa::games {

int run_scan_command(const platform::Platform& platform, const Json& settings, std::ostream& out,
                     std::ostream& err) {
    try {
        // Detection runs first because the scanner is built from the launcher map it returns.
        LauncherDetector detector(*platform.environment, *platform.registry);
        LauncherMap launchers = detector.detect();
        GameScanner scanner(settings, launchers, *platform.environment, *platform.registry);
        std::vector<Game> games = scanner.scan_all();
        Json result = Json::object();
        result["launchers"] = launchers.to_json();
        result["games"] = games_to_json(games);
        // Flushing before the stream check makes a failed write show up, so the result is 0 only
        // when the stream is still good; a failed write returns 1 and prints nothing to err.
        out << dump_store(result) << '\n';
        out.flush();
        return out ? 0 : 1;
    } catch (const std::exception& error) {
        err << translated(texts::SCAN_FAILED, {error.what()}) << '\n';
        return 1;
    }
}

}  // namespace vopa::games
