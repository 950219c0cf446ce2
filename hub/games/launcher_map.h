// The launcher map: each detected launcher's name with the path of its executable ("" when absent).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/json.h"

namespace vopa::games {

class LauncherMap {
  public:
    LauncherMap() = default;
    // The detected launcher names, each mapped to "": what the hub uses when scanning is not permitted.
    static LauncherMap all_empty();

    // The executable of `name`, or "" when the map has none.
    const std::string& path(std::string_view name) const;
    // Sets a launcher's path, keeping the position of a name that is already present.
    void set(std::string_view name, std::string path);

    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // {"Steam": "...", ...} in map order.
    Json to_json() const;

    friend bool operator==(const LauncherMap&, const LauncherMap&) = default;

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace vopa::games
