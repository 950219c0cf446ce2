// The settings record: its defaults table, the secret keys, and how the live map is built and saved.
#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "common/json.h"
#include "hub/foundation/data_folder.h"
#include "hub/platform/crypto.h"

namespace vopa {

// Kept out of "settings.json" (written there as empty text) and stored protected instead.
inline constexpr std::array<std::string_view, 4> SECRET_KEYS = {"client_token", "steam_api_key",
                                                                "steamgriddb_api_key", "tmdb_api_key"};

// The defaults table DEFAULT_SETTINGS: the base keys in their fixed order, then the keys that
// feature units add while the hub loads, in load order.
class SettingsDefaults {
  public:
    SettingsDefaults();
    // Adds a key with its default unless the table already has it; answers whether it was added.
    bool add(std::string_view key, Json value);
    const Json& table() const { return table_; }

  private:
    Json table_;
};

// A random version-4 UUID in its 36-character lowercase form.
std::string new_uuid4(const platform::Crypto& crypto);

// Defaults, overlaid by `data` when it is a map (unknown keys kept), overlaid by the protected
// secrets; an empty `client_id` or `client_token` is generated. Writes nothing.
Json merged_settings(const Json& data, const SettingsDefaults& defaults, const Json& secure,
                     const platform::Crypto& crypto);

// Reads and writes the settings record of one data folder.
class SettingsStore {
  public:
    SettingsStore(DataFolder& folder, const SettingsDefaults& defaults, const platform::Crypto& crypto)
        : folder_(folder), defaults_(defaults), crypto_(crypto) {}

    // merged_settings(load_json(SETTINGS_FILE, {})) with the protected secrets of the folder; of a
    // damaged file (set aside by the data folder), every setting that still reads.
    Json load() const;
    void save(const Json& settings);

  private:
    DataFolder& folder_;
    const SettingsDefaults& defaults_;
    const platform::Crypto& crypto_;
};

// The one live settings map of a running hub. The window thread and workers (pairing, tunnel)
// change and save it through the same lock, so no save interleaves with a change or another save.
class LiveSettings {
  public:
    LiveSettings(SettingsStore& store, Json initial) : store_(store), map_(std::move(initial)) {}

    Json snapshot() const;
    // The value of a key, or null when the map has none.
    Json value(std::string_view key) const;
    // Whether a switch is on, read the lenient way stored maps need: `fallback` when the key is
    // missing; false for null, 0, "" and empty lists or maps; true for anything else.
    bool flag(std::string_view key, bool fallback) const;
    // The text of a key, or "" when it is missing or not text.
    std::string text(std::string_view key) const;
    // Applies a change and saves the whole map.
    void update(const std::function<void(Json&)>& change);
    void set(std::string_view key, Json value);
    void save();

  private:
    SettingsStore& store_;
    mutable std::mutex mutex_;
    Json map_;
};

}  // namespace vopa
