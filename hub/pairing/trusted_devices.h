// The trusted phones: their records as the settings store them (hashes of the device tokens only) and
// the check of a `VopaHubTrusted` cookie. Handler threads check and add devices while the window thread
// lists and removes them, so everything runs under one lock, which the pairing book shares.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/phone/phone_access.h"
#include "hub/platform/crypto.h"

namespace vopa::pairing {

inline constexpr std::size_t MAX_DEVICES = 20;
inline constexpr std::size_t DEVICE_NAME_LIMIT = 64;  // characters
inline constexpr std::size_t DEVICE_TOKEN_BYTES = 40;
// A device's last use is written to the settings at most this often.
inline constexpr double LAST_USE_SAVE_INTERVAL_S = 3600;

struct TrustedDevice {
    std::string id;
    std::string name;
    std::string token_hash;
    std::string created;
    std::string last_used;  // "" until the device first came back
};

// The time for records (local ISO 8601 with offset) and for the save interval (seconds).
struct DeviceClock {
    std::function<std::string()> iso;
    std::function<double()> seconds;
};

// `text` cut to at most `limit` characters (UTF-8 code points, never inside one).
std::string cut_to_characters(std::string_view text, std::size_t limit);

class TrustedDevices {
  public:
    // Asks for the list to be written to the settings; called outside the lock, from any thread. The
    // writer reads `stored()` when it runs, so saves that overtake each other still write the newest list.
    using SaveRequest = std::function<void()>;

    // `stored`: the `trusted_devices` setting as it is (entries that are no records are kept until a
    // device is added).
    TrustedDevices(const platform::Crypto& crypto, DeviceClock clock, Json stored, SaveRequest save);

    // The device whose token hash matches SHA-256(cookie), or nothing. Every record is compared in
    // constant time; a match notes the device's last use.
    std::optional<phone::KnownDevice> check(std::string_view cookie);

    // A new record for `token` named `name`; returns its id.
    std::string add(std::string_view token, std::string_view name);
    // Gives one device a new name (cleaned, not empty after cleaning); false when no record has that
    // id or the name is empty.
    bool rename(std::string_view id, std::string_view name);
    // Removes one device; false when no record has that id.
    bool remove(std::string_view id);
    // Empties the list.
    void clear();

    std::vector<TrustedDevice> devices() const;
    std::size_t count() const;
    // The list as the settings store it.
    Json stored() const;

    // The lock the pairing book shares, and what it does while holding it.
    std::mutex& mutex() const { return mutex_; }
    std::string add_locked(std::string_view token, std::string_view name);
    const platform::Crypto& crypto() const { return crypto_; }
    void request_save() const;

  private:
    std::string hash_of(std::string_view token) const;

    const platform::Crypto& crypto_;
    DeviceClock clock_;
    SaveRequest save_;
    mutable std::mutex mutex_;
    Json stored_;                              // always an array
    std::map<std::string, double> saved_use_;  // id → when its last use was last saved
};

// 12 lowercase hexadecimal digits: the start of a random version-4 UUID without hyphens.
std::string new_device_id(const platform::Crypto& crypto);

}  // namespace vopa::pairing
