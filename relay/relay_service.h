// The relay's rules: authentication, registration, sending, blocking, presence and message delivery.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "relay/relay_clock.h"
#include "relay/relay_store.h"

namespace vopa::relay {

inline constexpr double PRESENCE_WINDOW_S = 15;
inline constexpr double RATE_WINDOW_S = 10;
inline constexpr std::int64_t RATE_LIMIT_MESSAGES = 12;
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

// The caller's cleaned X-Client-ID and X-Client-Token.
struct Credentials {
    std::string id;
    std::string token;
};

// Heartbeat fields, already cleaned; an empty name stands for the default name.
struct Heartbeat {
    std::string name;
    std::string game;
    std::string join_uri;
    std::string version;
};

struct PresenceResult {
    Outcome outcome = Outcome::ok;
    std::vector<RelayUser> users;
};

struct MessagesResult {
    Outcome outcome = Outcome::ok;
    std::vector<RelayMessage> messages;
};

// SHA-256 of the token's UTF-8 bytes as 64 lowercase hexadecimal digits.
std::string token_digest(const std::string& token);

class RelayService {
  public:
    RelayService(RelayStore& store, const Clock& clock) : store_(store), clock_(clock) {}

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

    RelayStore& store_;
    const Clock& clock_;
};

}  // namespace vopa::relay
