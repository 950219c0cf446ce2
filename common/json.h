// The JSON value type of every store: an ordered map, because key order is part of the stored formats.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vopa {

using Json = nlohmann::ordered_json;

// The truth of a stored value as older files wrote flags: false, null, 0, "" and empty lists and
// objects are false, everything else true.
inline bool json_truthy(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    // Json::empty() is false for every text, so a text's own emptiness is asked.
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    if (value.is_array() || value.is_object()) return !value.empty();
    return false;
}

// A switch of a settings-like map: `fallback` when `key` is missing (or the map is no object), else the
// truth of its value.
inline bool json_flag(const Json& map, const char* key, bool fallback) {
    if (!map.is_object()) return fallback;
    const auto found = map.find(key);
    return found == map.end() ? fallback : json_truthy(*found);
}

// The text at `key` of a map: empty when the key is missing, its value is no string, or `map` is no
// object.
inline std::string json_text(const Json& map, const char* key) {
    const auto found = map.find(key);
    return found != map.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace vopa
