// The relay's rules on top of a RelayStore; every check happens in the order clients rely on.
#include "relay/relay_service.h"

#include <algorithm>
#include <unordered_set>

#include <openssl/evp.h>

namespace vopa::relay {
namespace {

// Every entry point runs this before opening a store session, so an empty id or an empty token is
// refused without touching the database.
bool is_missing(const Credentials& credentials) {
    return credentials.id.empty() || credentials.token.empty();
}

}  // namespace

// The token's SHA-256 digest as lowercase hex. Both check and insert_user use this form, so the
// store receives the digest rather than the token itself.
std::string token_digest(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first, then low: the byte 0xA3 becomes "a3".
        hex.push_back(HEX[digest[i] >> 4]);
        hex.push_back(HEX[digest[i] & 0x0F]);
    }
    return hex;
}

// The order is fixed: missing credentials, then an id the store does not know, then a digest
// mismatch.
Outcome RelayService::check(RelaySession& session, const Credentials& credentials) {
    if (is_missing(credentials)) return Outcome::missing_auth;
    const auto stored = session.token_hash(credentials.id);
    if (!stored) return Outcome::unknown_client;
    if (*stored != token_digest(credentials.token)) return Outcome::bad_token;
    return Outcome::ok;
}

Outcome RelayService::heartbeat(const Credentials& credentials, const Heartbeat& heartbeat) {
    if (is_missing(credentials)) return Outcome::missing_auth;
    // An empty name is replaced by DEFAULT_NAME for both the registration insert and the update.
    const std::string name = heartbeat.name.empty() ? DEFAULT_NAME : heartbeat.name;
    Outcome outcome = Outcome::ok;
    store_.serve(true, [&](RelaySession& session) {
        outcome = check(session, credentials);
        // A heartbeat from an unknown id registers that id with the presented token. This is the
        // only place a user row is created.
        if (outcome == Outcome::unknown_client) {
            const double now = clock_.now();
            // Registrations are limited per address. An empty address, from a peer that is not an
            // IP peer, skips the limit.
            if (!credentials.address.empty() && !registrations_.try_take(credentials.address, now)) {
                outcome = Outcome::rate_limited;
                return;
            }
            // The registration stands on its own: a failing update below still leaves the new row.
            session.insert_user(credentials.id, token_digest(credentials.token), name, now);
            session.commit();
            outcome = Outcome::ok;
        }
        if (outcome != Outcome::ok) return;
        // The clock is read again here, so last_seen is taken after any registration work.
        session.update_user(credentials.id,
                            {name, heartbeat.game, heartbeat.join_uri, heartbeat.version, clock_.now()});
    });
    return outcome;
}

Outcome RelayService::send(const Credentials& credentials, const std::string& text,
                           const std::string& target) {
    if (is_missing(credentials)) return Outcome::missing_auth;
    // An empty target means the global chat.
    const std::string to = target.empty() ? GLOBAL_TARGET : target;
    Outcome outcome = Outcome::ok;
    store_.serve(true, [&](RelaySession& session) {
        outcome = check(session, credentials);
        if (outcome != Outcome::ok) return;
        if (text.empty()) {
            outcome = Outcome::empty;
            return;
        }
        // For a direct message, the check is whether the recipient blocks the sender; the global
        // chat ignores blocks at this point.
        if (to != GLOBAL_TARGET && session.has_block(to, credentials.id)) {
            outcome = Outcome::blocked;
            return;
        }
        const double now = clock_.now();
        // Refused once the sender already has RATE_LIMIT_MESSAGES messages within the last
        // RATE_WINDOW_S seconds; reaching the limit counts, hence >=.
        if (session.count_messages_after(credentials.id, now - RATE_WINDOW_S) >= RATE_LIMIT_MESSAGES) {
            outcome = Outcome::rate_limited;
            return;
        }
        // Sends are serialised from the count on, so checking both before taking from either spends
        // nothing on a refusal.
        const bool counted = !credentials.address.empty();
        const bool global = to == GLOBAL_TARGET;
        if ((counted && !address_messages_.allows(credentials.address, now)) ||
            (global && !global_chat_.allows(GLOBAL_TARGET, now))) {
            outcome = Outcome::rate_limited;
            return;
        }
        if (counted) address_messages_.take(credentials.address, now);
        if (global) global_chat_.take(GLOBAL_TARGET, now);
        session.insert_message(credentials.id, to, text, now);
        // Messages older than RETENTION_S are pruned on every successful send, inside the same
        // session.
        session.delete_messages_before(now - RETENTION_S);
    });
    return outcome;
}

Outcome RelayService::block(const Credentials& credentials, const std::string& target, bool blocked) {
    if (is_missing(credentials)) return Outcome::missing_auth;
    Outcome outcome = Outcome::ok;
    store_.serve(true, [&](RelaySession& session) {
        outcome = check(session, credentials);
        if (outcome != Outcome::ok) return;
        // An empty target and the caller's own id are both refused before any store write.
        if (target.empty() || target == credentials.id) {
            outcome = Outcome::bad_target;
            return;
        }
        session.set_block(credentials.id, target, blocked);
    });
    return outcome;
}

// Applies the same listed() rule as body_for. A refused result has no snapshot, so it yields an
// empty list.
std::vector<RelayUser> PresenceResult::users() const {
    std::vector<RelayUser> users;
    if (!snapshot) return users;
    for (std::size_t i = 0; i < snapshot->users().size(); ++i) {
        if (snapshot->listed(i, cutoff, hidden)) users.push_back(snapshot->users()[i]);
    }
    return users;
}

PresenceResult RelayService::presence(const Credentials& credentials) {
    PresenceResult result;
    if (is_missing(credentials)) {
        result.outcome = Outcome::missing_auth;
        return result;
    }
    std::vector<std::string> peers;
    store_.serve(false, [&](RelaySession& session) {
        result.outcome = check(session, credentials);
        if (result.outcome != Outcome::ok) return;
        // The caller's blocked peers are read in the same session as the authentication.
        peers = session.blocked_peers(credentials.id);
    });
    if (result.outcome != Outcome::ok) return result;
    const double now = clock_.now();
    result.snapshot = presence_snapshot(now);
    // The cutoff comes from the caller's own time, not from the snapshot's build time, so users
    // who aged out after the build are cut for this caller. A user seen at built_at -
    // PRESENCE_WINDOW_S + 1 is dropped for a caller arriving 2 seconds after the build.
    result.cutoff = now - PRESENCE_WINDOW_S;
    result.hidden.insert(peers.begin(), peers.end());
    return result;
}

std::shared_ptr<const PresenceSnapshot> RelayService::current_snapshot() {
    std::lock_guard lock(snapshot_mutex_);
    return snapshot_;
}

// Fresh means not in the future and younger than interval.
bool RelayService::is_fresh(const std::shared_ptr<const PresenceSnapshot>& snapshot, double now,
                            double interval) const {
    // A clock that went back makes any snapshot stale.
    return snapshot && now >= snapshot->built_at() && now - snapshot->built_at() < interval;
}

std::shared_ptr<const PresenceSnapshot> RelayService::presence_snapshot(double now) {
    std::shared_ptr<const PresenceSnapshot> snapshot = current_snapshot();
    if (is_fresh(snapshot, now, presence_interval_s_)) return snapshot;
    // Only one thread runs the users query at a time; the others try the lock without blocking
    // first.
    std::unique_lock rebuild(rebuild_mutex_, std::try_to_lock);
    if (!rebuild.owns_lock()) {
        // Someone is building the next one: a list up to two intervals old is served meanwhile rather
        // than making every caller wait for the query.
        if (is_fresh(snapshot, now, 2 * presence_interval_s_)) return snapshot;
        rebuild.lock();
    }
    // Whoever held the lock before may have just built one.
    snapshot = current_snapshot();
    if (is_fresh(snapshot, now, presence_interval_s_)) return snapshot;
    std::vector<RelayUser> users;
    // The query runs under rebuild_mutex_ only, so readers of current_snapshot keep getting the
    // old snapshot meanwhile.
    store_.serve(false,
                 [&](RelaySession& session) { users = session.users_seen_after(now - PRESENCE_WINDOW_S); });
    snapshot = std::make_shared<const PresenceSnapshot>(std::move(users), now);
    // Readers hold snapshot_mutex_ just long enough to copy the shared pointer, so an old snapshot
    // lives on until its last reader drops it.
    std::lock_guard lock(snapshot_mutex_);
    snapshot_ = snapshot;
    return snapshot;
}

MessagesResult RelayService::messages(const Credentials& credentials, std::int64_t since) {
    MessagesResult result;
    if (is_missing(credentials)) {
        result.outcome = Outcome::missing_auth;
        return result;
    }
    std::vector<std::string> peers;
    store_.serve(false, [&](RelaySession& session) {
        result.outcome = check(session, credentials);
        if (result.outcome != Outcome::ok) return;
        result.messages =
            session.messages_for(credentials.id, std::max<std::int64_t>(since, 0), MESSAGES_PER_FETCH);
        peers = session.blocked_peers(credentials.id);
    });
    // Dropped after the limit: a page may hold fewer than the limit although more messages exist.
    if (!peers.empty()) {
        const std::unordered_set<std::string> hidden(peers.begin(), peers.end());
        std::erase_if(result.messages,
                      [&](const RelayMessage& message) { return hidden.contains(message.from); });
    }
    return result;
}

// Used by the API for unknown paths, so it only checks credentials and reads nothing else.
Outcome RelayService::authenticate(const Credentials& credentials) {
    if (is_missing(credentials)) return Outcome::missing_auth;
    Outcome outcome = Outcome::ok;
    store_.serve(false, [&](RelaySession& session) { outcome = check(session, credentials); });
    return outcome;
}

}  // namespace vopa::relay
