#include "hub/pairing/trusted_devices.h"

#include <algorithm>

#include "hub/foundation/settings.h"
#include "hub/pairing/device_names.h"
#include "hub/pairing/pairing_texts.h"
#include "hub/phone/phone_http.h"

namespace vopa::pairing {

namespace {

// A device record: a map with its token's digest. Anything else in the stored list is left as it is
// until a device is added.
bool is_record(const Json& entry) {
    if (!entry.is_object()) return false;
    const auto hash = entry.find("token_hash");
    return hash != entry.end() && hash->is_string();
}

TrustedDevice device_of(const Json& record) {
    return {json_text(record, "id"), json_text(record, "name"), json_text(record, "token_hash"),
            json_text(record, "created"), json_text(record, "last_used")};
}

}  // namespace

std::string cut_to_characters(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (characters == limit) return std::string(text.substr(0, i));
        ++characters;
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return std::string(text);
}

std::string new_device_id(const platform::Crypto& crypto) {
    std::string uuid = new_uuid4(crypto);
    uuid.erase(std::remove(uuid.begin(), uuid.end(), '-'), uuid.end());
    return uuid.substr(0, 12);
}

TrustedDevices::TrustedDevices(const platform::Crypto& crypto, DeviceClock clock, Json stored,
                               SaveRequest save)
    : crypto_(crypto),
      clock_(std::move(clock)),
      save_(std::move(save)),
      stored_(stored.is_array() ? std::move(stored) : Json::array()) {}

std::string TrustedDevices::hash_of(std::string_view token) const {
    return platform::hex(crypto_.sha256(token));
}

std::optional<phone::KnownDevice> TrustedDevices::check(std::string_view cookie) {
    if (cookie.empty()) return std::nullopt;
    const std::string digest = hash_of(cookie);
    bool save = false;
    std::optional<phone::KnownDevice> device;
    {
        std::lock_guard lock(mutex_);
        // Every record is compared, so the time taken does not tell which one (if any) matched.
        Json* match = nullptr;
        for (Json& record : stored_) {
            if (!is_record(record)) continue;
            const bool equal = phone::equal_in_constant_time(digest, json_text(record, "token_hash"));
            if (equal && match == nullptr) match = &record;
        }
        if (match == nullptr) return std::nullopt;
        const std::string id = json_text(*match, "id");
        device = phone::KnownDevice{id, json_text(*match, "name")};
        (*match)["last_used"] = clock_.iso();
        const double now = clock_.seconds();
        const auto saved = saved_use_.find(id);
        if (saved == saved_use_.end() || now - saved->second >= LAST_USE_SAVE_INTERVAL_S) {
            saved_use_[id] = now;
            save = true;
        }
    }
    if (save) request_save();
    return device;
}

std::string TrustedDevices::add_locked(std::string_view token, std::string_view name) {
    std::string cut = clean_device_name(name);
    if (cut.empty()) cut = translated(texts::DEFAULT_DEVICE);
    const std::string hash = hash_of(token);
    Json kept = Json::array();
    for (const Json& record : stored_) {
        if (is_record(record) && json_text(record, "token_hash") != hash) kept.push_back(record);
    }
    Json list = Json::array();
    const std::size_t first = kept.size() > MAX_DEVICES - 1 ? kept.size() - (MAX_DEVICES - 1) : 0;
    for (std::size_t i = first; i < kept.size(); ++i)
        list.push_back(std::move(kept[i]));
    const std::string id = new_device_id(crypto_);
    list.push_back(Json{{"id", id}, {"name", cut}, {"token_hash", hash}, {"created", clock_.iso()}});
    stored_ = std::move(list);
    return id;
}

std::string TrustedDevices::add(std::string_view token, std::string_view name) {
    std::string id;
    {
        std::lock_guard lock(mutex_);
        id = add_locked(token, name);
    }
    request_save();
    return id;
}

bool TrustedDevices::rename(std::string_view id, std::string_view name) {
    const std::string cleaned = clean_device_name(name);
    if (cleaned.empty()) return false;
    {
        std::lock_guard lock(mutex_);
        const auto found = std::find_if(stored_.begin(), stored_.end(), [id](const Json& record) {
            return is_record(record) && json_text(record, "id") == id;
        });
        if (found == stored_.end()) return false;
        (*found)["name"] = cleaned;
    }
    request_save();
    return true;
}

bool TrustedDevices::remove(std::string_view id) {
    {
        std::lock_guard lock(mutex_);
        const auto found = std::find_if(stored_.begin(), stored_.end(), [id](const Json& record) {
            return is_record(record) && json_text(record, "id") == id;
        });
        if (found == stored_.end()) return false;
        stored_.erase(found);
    }
    request_save();
    return true;
}

void TrustedDevices::clear() {
    {
        std::lock_guard lock(mutex_);
        stored_ = Json::array();
        saved_use_.clear();
    }
    request_save();
}

std::vector<TrustedDevice> TrustedDevices::devices() const {
    std::lock_guard lock(mutex_);
    std::vector<TrustedDevice> list;
    for (const Json& record : stored_) {
        if (is_record(record)) list.push_back(device_of(record));
    }
    return list;
}

std::size_t TrustedDevices::count() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(stored_.begin(), stored_.end(), [](const Json& record) { return is_record(record); }));
}

Json TrustedDevices::stored() const {
    std::lock_guard lock(mutex_);
    return stored_;
}

void TrustedDevices::request_save() const {
    if (save_) save_();
}

}  // namespace vopa::pairing
