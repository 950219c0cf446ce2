// The connection code, the session token and the login rules.
#include "hub/phone/phone_access.h"

#include <algorithm>

#include <cstdint>
#include <cstdio>

#include "common/text.h"
#include "hub/phone/phone_http.h"

namespace vopa::phone {

// Packs four random bytes big-endian into one value, rejects draws at or above LIMIT and prints
// the rest modulo one million as six zero-padded digits. It loops until a draw is accepted.
std::string make_connection_code(const platform::Crypto& crypto) {
    // Rejection sampling keeps every code equally likely: 2^32 is not a multiple of 10^6.
    constexpr std::uint32_t RANGE = 1000000;
    // 0xFFFFFFFF % 1000000 is 967295, so LIMIT is 4294000000 = 4294 × 10^6, and each of the
    // million results comes from exactly 4294 accepted values.
    constexpr std::uint32_t LIMIT = 0xFFFFFFFFU - (0xFFFFFFFFU % RANGE);
    for (;;) {
        const platform::Bytes bytes = crypto.random_bytes(4);
        std::uint32_t value = 0;
        // If the source returns fewer than four bytes, the value is built from those alone; it
        // then stays below LIMIT and is accepted.
        for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
            value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
        if (value >= LIMIT) continue;
        // Six digits and the terminator fit, since value % RANGE is at most 999999.
        char text[8];
        std::snprintf(text, sizeof text, "%06u", static_cast<unsigned>(value % RANGE));
        return text;
    }
}

// Each group of up to three bytes is packed into a 24-bit chunk (a short tail is zero-filled) and
// cut into four 6-bit indices. Example: the single byte 0x4D gives chunk 0x4D0000, indices 19 and
// 16, so "TQ==".
std::string base64(std::string_view bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 3; ++k)
            chunk = (chunk << 8) | (k < n ? std::uint32_t{static_cast<std::uint8_t>(bytes[i + k])} : 0U);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? ALPHABET[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::string base64url(std::string_view bytes) {
    std::string out = base64(bytes);
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return out;
}

// With the default 32 bytes: eleven groups give 44 characters, the last group holds two bytes and
// ends in one '=', so the token has 43 characters.
std::string make_session_token(const platform::Crypto& crypto, std::size_t bytes) {
    const platform::Bytes random = crypto.random_bytes(bytes);
    return base64url(std::string_view(reinterpret_cast<const char*>(random.data()), random.size()));
}

void PhoneAccess::renew(std::size_t token_bytes) {
    // Drawn outside the lock: the random source may block briefly.
    std::string code = make_connection_code(crypto_);
    // Everything below runs under the lock, so no handler thread sees a new code next to old
    // sessions or counters.
    std::lock_guard lock(mutex_);
    code_ = std::move(code);
    token_bytes_ = token_bytes;
    sessions_.clear();
    // Code logins end here, so their sightings go too; trusted devices' sightings stay, since
    // present() counts those without a code session.
    std::erase_if(sightings_, [](const auto& entry) { return !entry.second.login.trusted_device; });
    attempts_.clear();
    failures_ = 0;
    allow_tunnel_logins_locked();  // a new code is the PC user's answer too
    renewed_after_guessing_ = false;
}

bool PhoneAccess::tunnel_locked() const {
    std::lock_guard lock(mutex_);
    return tunnel_locked_;
}

void PhoneAccess::allow_tunnel_logins() {
    std::lock_guard lock(mutex_);
    allow_tunnel_logins_locked();
}

// The caller must hold mutex_. Clearing the tunnel log as well means an allowed tunnel client
// starts again with its full per-client limit.
void PhoneAccess::allow_tunnel_logins_locked() {
    tunnel_locked_ = false;
    tunnel_failures_ = 0;
    tunnel_attempts_.clear();
}

void PhoneAccess::on_tunnel_locked(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    tunnel_listener_ = std::move(listener);
}

void PhoneAccess::clear_code() {
    std::lock_guard lock(mutex_);
    // With an empty code login() never accepts and answers WRONG_CODE without counting a failure.
    code_.clear();
}

std::string PhoneAccess::code() const {
    std::lock_guard lock(mutex_);
    return code_;
}

bool PhoneAccess::renewed_after_guessing() const {
    std::lock_guard lock(mutex_);
    return renewed_after_guessing_;
}

std::optional<PhoneLogin> PhoneAccess::session(std::string_view candidate) const {
    if (candidate.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    std::optional<PhoneLogin> found;
    // The loop does not stop at a match, so every stored token is compared whatever the
    // candidate's position.
    for (const CodeSession& session : sessions_) {
        if (equal_in_constant_time(candidate, session.token)) found = session.login;
    }
    return found;
}

void PhoneAccess::seen(const PhoneLogin& login, double now) {
    if (!login.authenticated || login.id.empty()) return;
    std::lock_guard lock(mutex_);
    // Aged sightings of every login are dropped first. Example: seen at 0 and 100, then at 250:
    // the entry is 150 s old (120 or more), so it is erased and re-added with first = 250.
    std::erase_if(sightings_,
                  [now](const auto& entry) { return now - entry.second.last >= PRESENT_WINDOW_S; });
    // try_emplace keeps `first` of an existing sighting; only the login and `last` are refreshed.
    auto [place, added] = sightings_.try_emplace(login.id, Sighting{login, now, now});
    if (!added) {
        place->second.login = login;
        place->second.last = now;
    }
}

std::vector<PhoneLogin> PhoneAccess::present(double now) const {
    std::lock_guard lock(mutex_);
    std::vector<const Sighting*> recent;
    for (const auto& [id, sighting] : sightings_) {
        if (now - sighting.last >= PRESENT_WINDOW_S) continue;
        // A code login still holds while its token is in sessions_; one ended by renew or by the
        // MAX_CODE_SESSIONS cap no longer counts.
        const bool holds = sighting.login.trusted_device ||
                           std::any_of(sessions_.begin(), sessions_.end(),
                                       [&key = id](const CodeSession& session) { return session.login.id == key; });
        if (holds) recent.push_back(&sighting);
    }
    // Sorted by `first`; the stable sort keeps the map's id order for equal times.
    std::stable_sort(recent.begin(), recent.end(),
                     [](const Sighting* a, const Sighting* b) { return a->first < b->first; });
    std::vector<PhoneLogin> logins;
    for (const Sighting* sighting : recent)
        logins.push_back(sighting->login);
    return logins;
}

void PhoneAccess::on_renewed_after_guessing(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    guessing_listener_ = std::move(listener);
}

namespace {

// The attempts of `client` younger than ATTEMPT_WINDOW_S; other clients' aged-out entries are dropped,
// so the log stays bounded.
std::vector<double> recent_attempts(std::map<std::string, std::vector<double>>& log,
                                    const std::string& client, double now) {
    std::vector<double> recent;
    if (const auto found = log.find(client); found != log.end()) {
        for (double at : found->second) {
            if (now - at < ATTEMPT_WINDOW_S) recent.push_back(at);
        }
    }
    for (auto it = log.begin(); it != log.end();) {
        bool young = false;
        for (double at : it->second)
            young = young || now - at < ATTEMPT_WINDOW_S;
        // Every entry without an attempt inside the window is erased, the caller's own included;
        // login() writes it back through log[client].
        it = young ? std::next(it) : log.erase(it);
    }
    return recent;
}

}  // namespace

PhoneAccess::LoginOutcome PhoneAccess::login(const std::string& client, std::string_view pin, double now,
                                             bool through_tunnel) {
    std::function<void()> notify;
    {
        std::lock_guard lock(mutex_);
        // Checked before anything is logged, so refused tunnel attempts add nothing to the tunnel
        // log.
        if (through_tunnel && tunnel_locked_) return {LoginResult::TUNNEL_LOCKED, {}};
        auto& log = through_tunnel ? tunnel_attempts_ : attempts_;
        std::vector<double> recent = recent_attempts(log, client, now);
        // The overall limit covers the home network alone: the internet cannot lock its phones out.
        std::size_t overall = 0;
        if (!through_tunnel) {
            // attempts_ is pruned only at the 300 s per-client window, so entries older than
            // OVERALL_WINDOW_S are still there and skipped here.
            for (const auto& [key, times] : attempts_) {
                for (double at : times) {
                    if (now - at < OVERALL_WINDOW_S) ++overall;
                }
            }
        }
        // The limits come before the code is compared, so even the right code gets TOO_MANY: a
        // client's 9th attempt within 300 s is refused and not logged.
        if (recent.size() >= ATTEMPTS_PER_CLIENT || overall >= ATTEMPTS_OVERALL)
            return {LoginResult::TOO_MANY, {}};
        // The attempt is logged before comparison, so right and wrong codes both count toward the
        // limits.
        recent.push_back(now);
        log[client] = std::move(recent);

        const std::string_view sent = trim(pin);
        // Any byte of 128 or more after trimming makes the code wrong.
        bool ascii = true;
        for (char c : sent) ascii = ascii && static_cast<unsigned char>(c) < 128;
        if (!code_.empty() && ascii && equal_in_constant_time(sent, code_)) {
            // A successful login clears that client's log, so its earlier wrong tries stop
            // counting.
            log.erase(client);
            PhoneLogin login;
            login.authenticated = true;
            login.tunnel = through_tunnel;
            // sessions_made_ is never reset, not even by renew, so each code login id stays unique
            // for this object's life.
            login.id = "code-" + std::to_string(++sessions_made_);
            login.address = client;
            std::string token = make_session_token(crypto_, token_bytes_);
            // At 64 sessions the oldest one and its sighting go before the new one is added,
            // keeping sessions_ at 64 at most.
            if (sessions_.size() >= MAX_CODE_SESSIONS) {
                sightings_.erase(sessions_.front().login.id);
                sessions_.erase(sessions_.begin());
            }
            sessions_.push_back({token, std::move(login)});
            return {LoginResult::ACCEPTED, std::move(token)};
        }
        // An empty code counts no failure and notifies nobody.
        if (code_.empty()) return {LoginResult::WRONG_CODE, {}};
        if (through_tunnel) {
            // Tunnel and home-network failures are counted apart: the 10th wrong tunnel code locks
            // the tunnel, the 100th wrong home-network code replaces the code.
            if (++tunnel_failures_ >= TUNNEL_FAILURES_BEFORE_LOCK) {
                tunnel_locked_ = true;
                // The listener is copied under the lock and called after the lock is released.
                // std::mutex is not recursive, so a listener may then call back into PhoneAccess.
                notify = tunnel_listener_;
            }
        } else if (++failures_ >= FAILURES_BEFORE_NEW_CODE) {
            // Only the code is replaced: the phones logged in already were not guessed. The attempt
            // log stays, so the guesser's limits go on against the new code.
            code_ = make_connection_code(crypto_);
            failures_ = 0;
            renewed_after_guessing_ = true;
            notify = guessing_listener_;
        }
    }
    if (notify) notify();
    return {LoginResult::WRONG_CODE, {}};
}

}  // namespace vopa::phone
