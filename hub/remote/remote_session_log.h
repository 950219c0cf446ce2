// The short log of screen-sharing periods on the PC: when each began and ended and through which
// logins phones watched, so the PC user can look back at who saw the screen.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/remote/login_origin.h"

namespace vopa::remote {

struct SharingPeriod {
    std::string started;  // ISO times
    std::string ended;    // "" while sharing goes on (or when the hub ended without closing it)
    std::vector<LoginOrigin> logins;
};

class RemoteSessionLog {
  public:
    static constexpr std::size_t KEEP = 20;

    // `stored` is the saved log (anything unreadable counts as empty); `save` writes the whole log.
    RemoteSessionLog(const Json& stored, std::function<void(const Json&)> save);

    void sharing_started(const std::string& now_iso);
    void sharing_ended(const std::string& now_iso);
    // A phone watched or controlled the screen in the current period (each login once).
    void phone_seen(const LoginOrigin& origin);

    // Newest first.
    std::vector<SharingPeriod> periods() const;
    Json to_json() const;

  private:
    void save_locked();
    Json json_locked() const;

    mutable std::mutex mutex_;
    std::vector<SharingPeriod> periods_;  // oldest first
    bool open_ = false;
    std::function<void(const Json&)> save_;
};

}  // namespace vopa::remote
