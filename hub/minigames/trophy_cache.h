// The hub's trophy file "trophies_cache.json": the fetched Steam lists by game, the aim trainer's
// record under "_local" and the unlocked clicker trophies under "__vopa_local__".
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "common/json.h"

namespace vopa {
class DataFolder;
}

namespace vopa::minigames {

inline constexpr std::string_view LOCAL_TROPHIES_KEY = "__vopa_local__";
inline constexpr std::string_view AIM_TROPHIES_KEY = "_local";

// The three writers (clicker, aim trainer, trophies page) each change their own part of one file.
// Every change reads the file afresh, applies itself and writes the whole file, so no writer's
// older copy wipes out what another wrote in between. Window thread only.
class TrophyCache {
  public:
    explicit TrophyCache(DataFolder& folder);

    // The file's object; an empty object when it is missing, unreadable or not an object.
    Json load() const;
    // Reads, applies `change` to the object and writes the whole file.
    void update(const std::function<void(Json& cache)>& change);

  private:
    DataFolder& folder_;
};

// The object under `key` inside `cache`, replaced by an empty one when missing or not an object
// (`cache` itself becomes an object first).
Json& object_entry(Json& cache, std::string_view key);

}  // namespace vopa::minigames
