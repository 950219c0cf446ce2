// The settings record: its defaults table, the secret keys, and how the live map is built and saved.
#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "common/json.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/setting.h"
#include "hub/platform/crypto.h"

namespace vopa {

// The defaults table DEFAULT_SETTINGS: the base settings in their fixed order, then the settings that
// feature modules add while the hub loads, in load order.
class SettingsDefaults {
  public:
    SettingsDefaults();
    // Adds a setting with its default unless the table already has its key; answers whether it was added.
    bool add(const AnySetting& setting);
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
    // The stored value as it is, or null when the map has none; for readers with rules of their own.
    template <typename T>
    Json value(const Setting<T>& setting) const {
        const std::lock_guard guard(mutex_);
        return stored_value(map_, setting);
    }
    Json value(const AnySetting& setting) const {
        return std::visit([this](const auto& s) { return value(s); }, setting);
    }
    // The value read the lenient way of `read_setting` (setting.h).
    template <typename T>
    auto get(const Setting<T>& setting) const {
        const std::lock_guard guard(mutex_);
        return read_setting(map_, setting);
    }
    // Applies a change and saves the whole map.
    void update(const std::function<void(Json&)>& change);
    template <typename T>
    void set(const Setting<T>& setting, Json value) {
        update([&](Json& map) { write_setting(map, setting, std::move(value)); });
    }
    void save();

  private:
    SettingsStore& store_;
    mutable std::mutex mutex_;
    Json map_;
};

}  // namespace vopa
