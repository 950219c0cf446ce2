// The command-line app detection.
#include "hub/apps/scan_apps_command.h"

#include <exception>

#include "hub/apps/app_detection.h"
#include "hub/apps/apps_texts.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/time_format.h"

namespace vopa::apps {

int run_scan_apps_command(const platform::Platform& platform, std::ostream& out, std::ostream& err) {
    try {
        Json result = Json::object();
        // One timestamp from now_iso() is taken for the whole scan and passed to the full
        // detection.
        result["apps"] = to_json(detect_all_installed_apps(platform, now_iso()));
        out << dump_store(result) << '\n';
        out.flush();
        // A stream that failed while writing or flushing, for example a closed pipe, gives 1 even
        // though no exception was thrown.
        return out ? 0 : 1;
    } catch (const std::exception& error) {
        // Only std::exception types are caught here. Their message is written to err and the JSON
        // is not printed.
        err << texts::scan_failed(error.what()) << '\n';
        return 1;
    }
}

}  // namespace vopa::apps
