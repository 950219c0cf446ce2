// Records of games_cache.json as a scan of the user's folders stores them, for tests that start the hub
// over a prepared game list.
#pragma once

#include <string>

#include "common/json.h"

namespace vopa::test {

inline Json stored_game(const std::string& title, const std::string& install_dir, const std::string& exe,
                        const std::string& launch_target, const std::string& launcher = "Manuell") {
    return Json{{"title", title},
                {"launcher", launcher},
                {"install_dir", install_dir},
                {"exe_path", exe},
                {"app_id", ""},
                {"launch_target", launch_target},
                {"update_target", ""},
                {"source", "Manueller Ordner"},
                {"size_bytes", 0}};
}

}  // namespace vopa::test
