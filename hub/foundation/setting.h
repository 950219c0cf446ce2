// A setting's descriptor: its key in "settings.json", its type and its default. Each key is declared
// once, beside the feature that owns it; the defaults table, the readers and the writers all go
// through the descriptor, so a key is never spelled twice.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "common/json.h"

namespace vopa {

// Defaults of settings that hold a list or a map: always the empty one.
struct EmptyList {};
struct EmptyMap {};

template <typename T>
struct Setting {
    std::string_view key;
    T fallback;  // the value of the defaults table, and what a reader gets when the key is missing
};

// A descriptor of any setting type, for the lists a module hands to the defaults table.
using AnySetting = std::variant<Setting<bool>, Setting<int>, Setting<std::string_view>, Setting<EmptyList>,
                                Setting<EmptyMap>>;

inline Json default_json(bool value) {
    return value;
}
inline Json default_json(int value) {
    return value;
}
inline Json default_json(std::string_view value) {
    return std::string(value);
}
inline Json default_json(EmptyList) {
    return Json::array();
}
inline Json default_json(EmptyMap) {
    return Json::object();
}

inline std::string_view key_of(const AnySetting& setting) {
    return std::visit([](const auto& s) { return s.key; }, setting);
}
inline Json default_json(const AnySetting& setting) {
    return std::visit([](const auto& s) { return default_json(s.fallback); }, setting);
}

// Reading a stored map. Stored values are not validated when loaded, so each reader is lenient:
// the stored value, or null when the map has none.
template <typename T>
Json stored_value(const Json& map, const Setting<T>& setting) {
    if (!map.is_object()) return Json();
    const auto found = map.find(std::string(setting.key));
    return found == map.end() ? Json() : *found;
}

// A switch: the default when missing; false for null, 0, "" and empty lists or maps; true otherwise.
inline bool read_setting(const Json& map, const Setting<bool>& setting) {
    return json_flag(map, std::string(setting.key).c_str(), setting.fallback);
}

// A number: the stored whole number when it is one (a fraction is cut off), else the default.
inline int read_setting(const Json& map, const Setting<int>& setting) {
    const Json value = stored_value(map, setting);
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number_float()) return static_cast<int>(value.get<double>());
    return setting.fallback;
}

// A text: the default when the key is missing, the stored text, or "" when the key holds something else.
inline std::string read_setting(const Json& map, const Setting<std::string_view>& setting) {
    if (!map.is_object()) return std::string(setting.fallback);
    const auto found = map.find(std::string(setting.key));
    if (found == map.end()) return std::string(setting.fallback);
    return found->is_string() ? found->get<std::string>() : std::string();
}

template <typename T>
void write_setting(Json& map, const Setting<T>& setting, Json value) {
    map[std::string(setting.key)] = std::move(value);
}

}  // namespace vopa
