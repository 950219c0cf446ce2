// The launcher map: each detected launcher's name with the path of its executable ("" when absent).
#include "hub/games/launcher_map.h"

#include "hub/games/launcher_names.h"

namespace vopa::games {

// Going through DETECTED_LAUNCHERS in order gives the same eight keys, in the same order, that
// detect produces from its table.
LauncherMap LauncherMap::all_empty() {
    LauncherMap map;
    for (std::string_view name : DETECTED_LAUNCHERS)
        map.set(name, "");
    return map;
}

// A linear search. An unknown name gets a reference to a function-static empty string, so the
// returned reference never dangles for that case.
const std::string& LauncherMap::path(std::string_view name) const {
    static const std::string none;
    for (const auto& [key, value] : entries_) {
        if (key == name) return value;
    }
    return none;
}

// An existing name has its value replaced in place; a new name is appended, so keys stay unique
// and keep their first-insertion order.
void LauncherMap::set(std::string_view name, std::string path) {
    for (auto& [key, value] : entries_) {
        if (key == name) {
            value = std::move(path);
            return;
        }
    }
    entries_.emplace_back(std::string(name), std::move(path));
}

Json LauncherMap::to_json() const {
    Json out = Json::object();
    for (const auto& [key, value] : entries_)
        out[key] = value;
    return out;
}

}  // namespace vopa::games
