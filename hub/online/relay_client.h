// The hub's side of the relay protocol: five blocking calls, made from worker threads only.
#pragma once

#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

#include "common/json.h"

namespace vopa::online {

// Why a relay call failed, as the user is told it.
enum class RelayProblem {
    NONE,
    NO_RELAY,     // no relay address is set
    UNREACHABLE,  // the relay's host cannot be found or connected to
    TIMED_OUT,    // no answer in time
    FAILED,       // any other failure of the connection (TLS, proxy, a broken-off answer)
    DENIED,       // 401/403: the relay does not accept this identity (or the target blocks the user)
    REJECTED,     // any other HTTP error
    BAD_ANSWER,   // an answer that is not JSON
};

// A failed relay call: its problem, the HTTP status of a refusal, and the failure as the system reported
// it (for the log only: it is in the system's words, not the interface language).
class RelayError : public std::runtime_error {
  public:
    RelayError(RelayProblem problem, const std::string& detail, long status = 0)
        : std::runtime_error(detail), problem_(problem), status_(status) {}
    RelayProblem problem() const { return problem_; }
    long status() const { return status_; }

  private:
    RelayProblem problem_;
    long status_;
};

class RelayClient {
  public:
    static constexpr int TIME_LIMIT_MS = 4000;
    static constexpr std::size_t NAME_CHARS = 32;
    static constexpr std::size_t GAME_CHARS = 120;
    static constexpr std::size_t JOIN_URI_CHARS = 500;
    static constexpr std::size_t TEXT_CHARS = 1000;

    // `base` loses its trailing "/"s; an empty base fails every call before connecting.
    RelayClient(std::string_view base, std::string client_id, std::string client_token);

    // The client of a settings map: `relay_url`, `client_id`, `client_token`. A `relay_url` naming
    // the public Vopa relay is sent to `public_relay` (the origin tests may redirect).
    static RelayClient from_settings(const Json& settings, std::string_view public_relay);

    const std::string& base() const { return base_; }
    const std::string& client_id() const { return client_id_; }
    // Ends a call in flight within about a second (the hub closing).
    void set_stop(std::stop_token stop) { stop_ = std::move(stop); }

    // Each answers the relay's parsed answer or throws RelayError.
    Json heartbeat(std::string_view name, std::string_view game = {}, std::string_view join_uri = {}) const;
    Json presence() const;
    Json send(std::string_view text, std::string_view target = "*") const;
    Json messages(long long since = 0) const;
    Json block(std::string_view target_id, bool blocked = true) const;

  private:
    Json call(std::string_view path, const Json* payload) const;

    std::string base_;
    std::string client_id_;
    std::string client_token_;
    std::stop_token stop_;
};

}  // namespace vopa::online
