/*
 * Keeps the last KEEP (20) sharing periods, oldest first in periods_, loaded from the stored JSON
 * and written back whole through save_ after every change. sharing_started opens a period and sets
 * open_; phone_seen adds logins to the newest period while open_ holds; sharing_ended stamps its
 * end and clears open_. Because open_ starts false, a period loaded from storage is never extended
 * or closed. Every public method takes mutex_, and the *_locked helpers expect it to be held
 * already.
 */
#include "hub/remote/remote_session_log.h"

namespace vopa::remote {

// The constructor neither locks nor saves; it only rebuilds periods_ from storage.
RemoteSessionLog::RemoteSessionLog(const Json& stored, std::function<void(const Json&)> save) : save_(std::move(save)) {
    if (!stored.is_array()) return;
    for (const Json& entry : stored) {
        // An entry without a "started" text is dropped, since every period needs a start.
        if (!entry.is_object() || json_text(entry, "started").empty()) continue;
        SharingPeriod period{json_text(entry, "started"), json_text(entry, "ended"), {}};
        if (const auto logins = entry.find("logins"); logins != entry.end() && logins->is_array()) {
            for (const Json& login : *logins) {
                if (!login.is_object()) continue;
                LoginOrigin origin;
                // Only "device" marks a trusted device; any other value, or none, reads as a code
                // login.
                origin.trusted_device = json_text(login, "login") == "device";
                origin.device_name = json_text(login, "device");
                // Anything but "tunnel" reads as the home network.
                origin.tunnel = json_text(login, "via") == "tunnel";
                origin.address = json_text(login, "address");
                period.logins.push_back(std::move(origin));
            }
        }
        periods_.push_back(std::move(period));
    }
    // Only the newest KEEP entries survive: 25 stored periods lose the first 5.
    if (periods_.size() > KEEP) periods_.erase(periods_.begin(), periods_.end() - KEEP);
}

void RemoteSessionLog::sharing_started(const std::string& now_iso) {
    std::lock_guard lock(mutex_);
    periods_.push_back({now_iso, "", {}});
    // Each start adds one period, so removing the single oldest keeps the size at KEEP.
    if (periods_.size() > KEEP) periods_.erase(periods_.begin());
    // A previous period that was still open keeps its empty end and is no longer extended.
    open_ = true;
    save_locked();
}

void RemoteSessionLog::sharing_ended(const std::string& now_iso) {
    std::lock_guard lock(mutex_);
    // An end without a matching start is ignored and nothing is saved.
    if (!open_ || periods_.empty()) return;
    open_ = false;
    periods_.back().ended = now_iso;
    save_locked();
}

void RemoteSessionLog::phone_seen(const LoginOrigin& origin) {
    std::lock_guard lock(mutex_);
    if (!open_ || periods_.empty()) return;
    auto& logins = periods_.back().logins;
    // LoginOrigin's equality decides duplicates; a login already listed causes no save.
    if (std::find(logins.begin(), logins.end(), origin) != logins.end()) return;
    logins.push_back(origin);
    save_locked();
}

std::vector<SharingPeriod> RemoteSessionLog::periods() const {
    std::lock_guard lock(mutex_);
    // A reversed copy gives the newest period first, without holding the lock after returning.
    return {periods_.rbegin(), periods_.rend()};
}

Json RemoteSessionLog::to_json() const {
    std::lock_guard lock(mutex_);
    return json_locked();
}

Json RemoteSessionLog::json_locked() const {
    Json list = Json::array();
    for (const SharingPeriod& period : periods_) {
        Json logins = Json::array();
        for (const LoginOrigin& login : period.logins) {
            // Trusted devices are stored by name, code logins by address (only when it is known),
            // and each with "tunnel" or "home".
            Json entry{{"login", login.trusted_device ? "device" : "code"}};
            if (login.trusted_device) entry["device"] = login.device_name;
            if (!login.trusted_device && !login.address.empty()) entry["address"] = login.address;
            entry["via"] = login.tunnel ? "tunnel" : "home";
            logins.push_back(std::move(entry));
        }
        list.push_back(Json{{"started", period.started},
                            {"ended", period.ended.empty() ? Json() : Json(period.ended)},
                            {"logins", std::move(logins)}});
    }
    return list;
}

void RemoteSessionLog::save_locked() {
    // save_ runs while mutex_ is held; an empty save_ just skips writing.
    if (save_) save_(json_locked());
}

}  // namespace vopa::remote
