// Who may use the phone companion: the six-digit connection code, a session token of its own for every
// phone logged in with the code, the logins seen lately and the login attempt log behind the rate
// limits. Shared between the window thread (which replaces the code) and the handler threads, under
// one lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/platform/crypto.h"

namespace vopa::phone {

inline constexpr std::size_t SESSION_TOKEN_BYTES = 32;
inline constexpr double ATTEMPT_WINDOW_S = 300;    // one client's attempts count this long
inline constexpr std::size_t ATTEMPTS_PER_CLIENT = 8;
inline constexpr double OVERALL_WINDOW_S = 60;     // everybody's attempts count this long
inline constexpr std::size_t ATTEMPTS_OVERALL = 35;
// Wrong codes since the code was made after which it is replaced: the limits alone let a patient
// guesser through a public tunnel try every code within days.
inline constexpr std::size_t FAILURES_BEFORE_NEW_CODE = 100;
// Wrong codes through the tunnel (from the internet) before code logins through it stop until the PC
// user allows them again: six digits are too few against an attacker with weeks of time.
inline constexpr std::size_t TUNNEL_FAILURES_BEFORE_LOCK = 10;
// Code logins kept at once; a further one ends the oldest.
inline constexpr std::size_t MAX_CODE_SESSIONS = 64;
// A login counts as present (named when the PC user is asked for consent) this long after its last
// request: an open phone page polls every few seconds.
inline constexpr double PRESENT_WINDOW_S = 120;

// How one request is logged in.
struct PhoneLogin {
    bool authenticated = false;   // the session cookie or a trusted device's cookie
    bool trusted_device = false;  // through a trusted device's cookie
    std::string device_name;      // that device's name
    bool tunnel = false;          // the request came through the tunnel tool
    // Which login: "code-<n>" for a code login (one per successful code entry), "device-<id>" for a
    // trusted device; "" when not logged in. Consent to watch or control is given to these.
    std::string id;
    std::string address;  // a code login's client address when it logged in
};

// A trusted device a `VopaHubTrusted` cookie belongs to.
struct KnownDevice {
    std::string id;
    std::string name;
};

// The code as six digits with leading zeros, uniformly drawn from the random source.
std::string make_connection_code(const platform::Crypto& crypto);
// `bytes` random bytes in URL-safe Base64 without padding.
std::string make_session_token(const platform::Crypto& crypto, std::size_t bytes);
// Base64 with padding (RFC 4648 §4), and its URL-safe form without padding (§5).
std::string base64(std::string_view bytes);
std::string base64url(std::string_view bytes);

class PhoneAccess {
  public:
    enum class LoginResult { ACCEPTED, WRONG_CODE, TOO_MANY, TUNNEL_LOCKED };
    struct LoginOutcome {
        LoginResult result = LoginResult::WRONG_CODE;
        std::string token;  // the new login's session token when ACCEPTED
    };

    explicit PhoneAccess(const platform::Crypto& crypto) : crypto_(crypto) {}

    // A new code and an empty attempt log; every code login ends. Later logins get tokens of
    // `token_bytes` random bytes.
    void renew(std::size_t token_bytes = SESSION_TOKEN_BYTES);
    // The code becomes empty (the server stopped); the code logins stay.
    void clear_code();

    std::string code() const;
    const platform::Crypto& crypto() const { return crypto_; }
    // Whether the code was last replaced because of too many wrong codes (until the next renewal).
    bool renewed_after_guessing() const;
    // The code login whose session token is `candidate` (compared in constant time), or nothing.
    // The login's `authenticated` is true.
    std::optional<PhoneLogin> session(std::string_view candidate) const;

    // One login attempt of `client` at `now` (seconds) with the code `pin` as sent: the rate limits,
    // the attempt log and, after FAILURES_BEFORE_NEW_CODE wrong codes, a new code (the logins made
    // already stay). An accepted code makes a login with a token of its own. Attempts `through_tunnel`
    // are counted apart (they never block the home network's phones) and, after
    // TUNNEL_FAILURES_BEFORE_LOCK wrong codes, refused until allow_tunnel_logins or a new code.
    LoginOutcome login(const std::string& client, std::string_view pin, double now,
                       bool through_tunnel = false);

    // Notes that `login` (authenticated) made a request at `now`.
    void seen(const PhoneLogin& login, double now);
    // The logins that made a request within PRESENT_WINDOW_S before `now` and still hold, oldest first.
    std::vector<PhoneLogin> present(double now) const;

    // Whether code logins through the tunnel are stopped, and the PC user's answer to that.
    bool tunnel_locked() const;
    void allow_tunnel_logins();

    // Called (on the handler thread, outside the lock) after wrong codes made a new code.
    void on_renewed_after_guessing(std::function<void()> listener);
    // Called (on the handler thread, outside the lock) when wrong codes stopped tunnel logins.
    void on_tunnel_locked(std::function<void()> listener);

  private:
    void allow_tunnel_logins_locked();

    struct CodeSession {
        std::string token;
        PhoneLogin login;
    };
    struct Sighting {
        PhoneLogin login;
        double first = 0;
        double last = 0;
    };

    const platform::Crypto& crypto_;
    mutable std::mutex mutex_;
    std::string code_;
    std::size_t token_bytes_ = SESSION_TOKEN_BYTES;
    std::vector<CodeSession> sessions_;  // oldest first
    std::uint64_t sessions_made_ = 0;
    std::map<std::string, Sighting> sightings_;  // by login id
    std::map<std::string, std::vector<double>> attempts_;
    std::map<std::string, std::vector<double>> tunnel_attempts_;
    std::size_t failures_ = 0;
    std::size_t tunnel_failures_ = 0;
    bool tunnel_locked_ = false;
    std::function<void()> tunnel_listener_;
    bool renewed_after_guessing_ = false;
    std::function<void()> guessing_listener_;
};

}  // namespace vopa::phone
