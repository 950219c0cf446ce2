// The prepared /presence answer: every user's JSON object written once, cut out per caller when needed.
#include "relay/presence_snapshot.h"

#include <algorithm>
#include <limits>

#include "common/http/gzip.h"
#include "relay/json_text.h"

namespace vopa::relay {
namespace {

// Both the prepared body and every per-caller cut start and end with these two pieces, so a cut
// differs from the full body only in which user objects sit between them.
constexpr std::string_view BODY_START = R"({"ok":true,"users":[)";
constexpr std::string_view BODY_END = "]}";

}  // namespace

PresenceSnapshot::PresenceSnapshot(std::vector<RelayUser> users, double built_at)
    : built_at_(built_at), oldest_seen_(std::numeric_limits<double>::infinity()), users_(std::move(users)) {
    // Only a size hint: 64 bytes for the frame plus 112 per user, so 10 users reserve 1184 bytes;
    // longer objects just grow the string.
    body_.reserve(64 + users_.size() * 112);
    body_ += BODY_START;
    spans_.reserve(users_.size());
    ids_.reserve(users_.size());
    for (const RelayUser& user : users_) {
        // While spans_ is still empty no object has been written yet, so the first user gets no
        // leading comma.
        if (!spans_.empty()) body_ += ',';
        // A span covers one object from its opening brace to its closing brace, without the
        // separating comma, so body_for can paste objects with commas of its own.
        const std::size_t begin = body_.size();
        body_ += "{\"id\":";
        append_json_string(body_, user.id);
        body_ += ",\"name\":";
        append_json_string(body_, user.name);
        body_ += ",\"game\":";
        append_json_string(body_, user.game);
        body_ += ",\"join_uri\":";
        append_json_string(body_, user.join_uri);
        body_ += ",\"version\":";
        append_json_string(body_, user.version);
        body_ += '}';
        spans_.emplace_back(begin, body_.size());
        // These views point into the strings held by users_, which is filled before this loop and
        // not changed afterwards, so the views stay valid.
        ids_.insert(user.id);
        // oldest_seen_ starts at infinity, so a snapshot with no users keeps infinity and passes
        // the first test of lists_everyone for any cutoff.
        oldest_seen_ = std::min(oldest_seen_, user.last_seen);
    }
    body_ += BODY_END;
}

bool PresenceSnapshot::listed(std::size_t index, double cutoff,
                              const std::unordered_set<std::string>& hidden) const {
    const RelayUser& user = users_[index];
    return user.last_seen > cutoff && !hidden.contains(user.id);
}

bool PresenceSnapshot::lists_everyone(double cutoff, const std::unordered_set<std::string>& hidden) const {
    // If even the least recently seen user is at or before the cutoff, at least one user drops out
    // and the prepared body cannot be served as it is.
    if (oldest_seen_ <= cutoff) return false;
    // Only hidden ids that are actually in this snapshot matter: hiding "a" when no user "a" is
    // listed still lists everyone.
    return std::none_of(hidden.begin(), hidden.end(),
                        [this](const std::string& id) { return ids_.contains(id); });
}

const std::string& PresenceSnapshot::gzip_body() const {
    // The first caller on any thread compresses the body, and concurrent callers wait for it;
    // after that every caller shares the same compressed string.
    std::call_once(gzip_once_, [this] { gzip_body_ = http::gzip_compress(body_); });
    return gzip_body_;
}

std::string PresenceSnapshot::body_for(double cutoff, const std::unordered_set<std::string>& hidden) const {
    std::string body;
    // A cut is never longer than the full body, so this one reservation is enough.
    body.reserve(body_.size());
    body += BODY_START;
    bool first = true;
    for (std::size_t i = 0; i < users_.size(); ++i) {
        if (!listed(i, cutoff, hidden)) continue;
        if (!first) body += ',';
        first = false;
        // Copies user i's object exactly as it was escaped at construction, using its begin and
        // end offsets.
        body.append(body_, spans_[i].first, spans_[i].second - spans_[i].first);
    }
    body += BODY_END;
    return body;
}

}  // namespace vopa::relay
