// The relay's rules: authentication, registration, sending, blocking, presence and message delivery.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "relay/client_limits.h"
#include "relay/presence_snapshot.h"
#include "relay/relay_clock.h"
#include "relay/relay_store.h"

namespace vopa::relay {

inline constexpr double PRESENCE_WINDOW_S = 15;
// How old the shared online list may get before a /presence call builds it again: users who just came
// online or changed their game show up this much later; users who went offline leave on time.
inline constexpr double PRESENCE_SNAPSHOT_S = 0.5;
inline constexpr double RATE_WINDOW_S = 10;
inline constexpr std::int64_t RATE_LIMIT_MESSAGES = 12;
// Beside the per-sender limit, counted in each relay's memory: new identities and messages per client
// address (relay/client_limits.h), and messages to the global chat over everyone.
inline constexpr double REGISTRATIONS_PER_HOUR = 10;
inline constexpr double ADDRESS_MESSAGES_PER_MINUTE = 60;
inline constexpr double GLOBAL_CHAT_PER_SECOND = 20;
inline constexpr double RETENTION_S = 2'592'000;  // 30 days
inline constexpr std::int64_t MESSAGES_PER_FETCH = 300;
inline constexpr const char* DEFAULT_NAME = "Spieler";
inline constexpr const char* GLOBAL_TARGET = "*";

// Why a call was refused; `ok` when it was not.
enum class Outcome {
    ok,
    missing_auth,
    unknown_client,
    bad_token,
    empty,
    blocked,
    rate_limited,
    bad_target,
    not_found
};

// The caller's cleaned X-Client-ID and X-Client-Token, and the key of the address it calls from (empty
// for callers that did not come over the network: no per-address limit counts them).
struct Credentials {
    std::string id;
    std::string token;
    std::string address = {};
};

// The limits held in memory; 0 turns one off.
struct RelayLimits {
    double registrations_per_hour = REGISTRATIONS_PER_HOUR;    // new identities per address
    double messages_per_minute = ADDRESS_MESSAGES_PER_MINUTE;  // messages per address
    double global_chat_per_second = GLOBAL_CHAT_PER_SECOND;    // global chat messages over everyone
};

// Heartbeat fields, already cleaned; an empty name stands for the default name.
struct Heartbeat {
    std::string name;
    std::string game;
    std::string join_uri;
    std::string version;
};

// What /presence gives one caller: the shared online list and what of it this caller does not see.
struct PresenceResult {
    Outcome outcome = Outcome::ok;
    std::shared_ptr<const PresenceSnapshot> snapshot;  // set when the outcome is ok
    double cutoff = 0;                                 // users last seen at or before this are offline
    std::unordered_set<std::string> hidden;            // users the caller blocks or is blocked by

    // The users this caller sees, in answer order.
    std::vector<RelayUser> users() const;
};

struct MessagesResult {
    Outcome outcome = Outcome::ok;
    std::vector<RelayMessage> messages;
};

// SHA-256 of the token's UTF-8 bytes as 64 lowercase hexadecimal digits.
std::string token_digest(const std::string& token);

class RelayService {
  public:
    // `presence_interval_s` 0 builds the online list for every /presence call.
    RelayService(RelayStore& store, const Clock& clock, double presence_interval_s = PRESENCE_SNAPSHOT_S,
                 const RelayLimits& limits = {})
        : store_(store),
          clock_(clock),
          presence_interval_s_(presence_interval_s),
          registrations_(limits.registrations_per_hour, 3'600),
          address_messages_(limits.messages_per_minute, 60),
          global_chat_(limits.global_chat_per_second, 1) {}

    Outcome heartbeat(const Credentials& credentials, const Heartbeat& heartbeat);
    // `target` empty means the global chat.
    Outcome send(const Credentials& credentials, const std::string& text, const std::string& target);
    Outcome block(const Credentials& credentials, const std::string& target, bool blocked);
    PresenceResult presence(const Credentials& credentials);
    MessagesResult messages(const Credentials& credentials, std::int64_t since);
    // Authentication alone, for paths the relay does not serve.
    Outcome authenticate(const Credentials& credentials);

  private:
    Outcome check(RelaySession& session, const Credentials& credentials);
    // The online list no older than the interval at relay time `now`, built by one caller at a time.
    std::shared_ptr<const PresenceSnapshot> presence_snapshot(double now);
    std::shared_ptr<const PresenceSnapshot> current_snapshot();
    bool is_fresh(const std::shared_ptr<const PresenceSnapshot>& snapshot, double now, double interval) const;

    RelayStore& store_;
    const Clock& clock_;
    double presence_interval_s_;
    std::mutex snapshot_mutex_;  // guards snapshot_
    std::mutex rebuild_mutex_;   // held by the caller who builds the next snapshot
    std::shared_ptr<const PresenceSnapshot> snapshot_;
    RateLimiter registrations_;
    RateLimiter address_messages_;
    RateLimiter global_chat_;
};

}  // namespace vopa::relay
