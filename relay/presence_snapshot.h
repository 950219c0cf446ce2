// The online list as one prepared /presence answer, built at most once per interval and shared by every
// caller until the next one.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "relay/relay_store.h"

namespace vopa::relay {

// Immutable once built; callers on any thread read it at the same time.
class PresenceSnapshot {
  public:
    // `users` in answer order, as the store listed them at relay time `built_at`.
    PresenceSnapshot(std::vector<RelayUser> users, double built_at);

    double built_at() const { return built_at_; }
    const std::vector<RelayUser>& users() const { return users_; }

    // Whether user `index` is listed for a caller who hides `hidden`, at a time when users last seen at
    // or before `cutoff` count as offline.
    bool listed(std::size_t index, double cutoff, const std::unordered_set<std::string>& hidden) const;
    // Whether every user is listed for that caller, so the prepared body is the caller's answer.
    bool lists_everyone(double cutoff, const std::unordered_set<std::string>& hidden) const;

    // {"ok":true,"users":[...]} with every user, and its gzip form (compressed once, on first use).
    const std::string& body() const { return body_; }
    const std::string& gzip_body() const;
    // The answer body with only the users `listed` for that caller, cut from the prepared one.
    std::string body_for(double cutoff, const std::unordered_set<std::string>& hidden) const;

  private:
    double built_at_;
    double oldest_seen_;
    std::vector<RelayUser> users_;
    std::unordered_set<std::string_view> ids_;                // views into users_
    std::vector<std::pair<std::size_t, std::size_t>> spans_;  // each user's object within body_
    std::string body_;
    mutable std::once_flag gzip_once_;
    mutable std::string gzip_body_;
};

}  // namespace vopa::relay
