/*
 * Reads and writes the trophy file through the data folder, applying every change to a freshly
 * read copy.
 */
#include "hub/minigames/trophy_cache.h"

#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"

namespace vopa::minigames {

TrophyCache::TrophyCache(DataFolder& folder) : folder_(folder) {}

Json TrophyCache::load() const {
    Json cache = folder_.load_json(folder_.path(TROPHY_FILE), Json::object());
    // A saved value that is not an object is replaced by an empty object.
    return cache.is_object() ? cache : Json::object();
}

void TrophyCache::update(const std::function<void(Json& cache)>& change) {
    Json cache = load();
    change(cache);
    folder_.save_json(folder_.path(TROPHY_FILE), cache);
}

Json& object_entry(Json& cache, std::string_view key) {
    if (!cache.is_object()) cache = Json::object();
    Json& entry = cache[std::string(key)];
    // An entry that is not an object is overwritten and its old value is lost.
    if (!entry.is_object()) entry = Json::object();
    return entry;
}

}  // namespace vopa::minigames
