// The settings record: its defaults table, the secret keys, and how the live map is built and saved.
#include "hub/foundation/settings.h"

#include <algorithm>

#include "hub/foundation/constants.h"

namespace vopa {

// Base settings are added first, so a module that declares one of their keys again keeps the base
// default.
SettingsDefaults::SettingsDefaults() : table_(Json::object()) {
    for (const AnySetting& setting : BASE_SETTINGS)
        add(setting);
}

bool SettingsDefaults::add(const AnySetting& setting) {
    const std::string key(key_of(setting));
    // The first declaration of a key wins; a duplicate returns false and leaves the earlier
    // default untouched.
    if (table_.contains(key)) return false;
    table_[key] = default_json(setting);
    return true;
}

std::string new_uuid4(const platform::Crypto& crypto) {
    platform::Bytes b = crypto.random_bytes(16);
    // Forces the version nibble to 4 and the top two bits of byte 8 to 10, the marks of a
    // version-4 UUID; the other 122 bits stay random.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);
    // Sixteen bytes give 32 hex digits, cut into groups of 8, 4, 4, 4 and 12 with four hyphens: 36
    // characters.
    const std::string h = platform::hex(b);
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
           h.substr(20);
}

namespace {

bool is_empty_text(const Json& map, const Setting<std::string_view>& setting) {
    auto it = map.find(std::string(setting.key));
    // Missing, null and "" count as empty; a value of another type, such as a number, does not and
    // is kept.
    return it == map.end() || it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty());
}

std::string without_hyphens(std::string text) {
    std::erase(text, '-');
    return text;
}

}  // namespace

Json merged_settings(const Json& data, const SettingsDefaults& defaults, const Json& secure,
                     const platform::Crypto& crypto) {
    // Overlay order matters: stored data replaces defaults and protected secrets replace both, so
    // a secret left in the plain file loses to the protected one.
    Json merged = defaults.table();
    if (data.is_object()) {
        for (const auto& [key, value] : data.items())
            merged[key] = value;
    }
    if (secure.is_object()) {
        for (const auto& [key, value] : secure.items())
            merged[key] = value;
    }
    if (is_empty_text(merged, CLIENT_ID)) write_setting(merged, CLIENT_ID, new_uuid4(crypto));
    if (is_empty_text(merged, CLIENT_TOKEN)) {
        // Two UUIDs without hyphens: 64 hex characters.
        write_setting(merged, CLIENT_TOKEN,
                      without_hyphens(new_uuid4(crypto)) + without_hyphens(new_uuid4(crypto)));
    }
    return merged;
}

Json SettingsStore::load() const {
    const Json stored = folder_.load_json(folder_.path(SETTINGS_FILE), Json::object());
    return merged_settings(stored, defaults_, folder_.load_secure_settings(), crypto_);
}

void SettingsStore::save(const Json& settings) {
    folder_.save_json(folder_.path(SETTINGS_FILE), settings);
}

Json LiveSettings::snapshot() const {
    std::lock_guard guard(mutex_);
    return map_;
}

void LiveSettings::update(const std::function<void(Json&)>& change) {
    // The change and the save run under one lock, and a change that throws leaves nothing saved.
    std::lock_guard guard(mutex_);
    change(map_);
    store_.save(map_);
}

void LiveSettings::save() {
    std::lock_guard guard(mutex_);
    // Writes the map as it stands, with no change applied.
    store_.save(map_);
}

}  // namespace vopa
