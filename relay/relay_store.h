// The relay's storage contract: one backend per database (an SQLite file, or a PostgreSQL server that several
// relay processes share).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vopa::relay {

// A user as /presence lists it.
struct RelayUser {
    std::string id;
    std::string name;
    std::string game;
    std::string join_uri;
    std::string version;
    double last_seen = 0;  // not part of the answer; decides when the user leaves the online list
};

// A stored message with the sender's current display name.
struct RelayMessage {
    std::int64_t id = 0;
    std::string from;
    std::string from_name;
    std::string to;
    std::string text;
    double created = 0;
};

// What a heartbeat writes into the caller's row.
struct UserUpdate {
    std::string name;
    std::string game;
    std::string join_uri;
    std::string version;
    double last_seen = 0;
};

// Any failure of the database while a request is served (busy for too long, disk full, corrupt file).
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The statements of one request. Statements run inside an open transaction that `commit()` ends; the next
// statement opens a new one. Whatever is not committed when the request fails is rolled back.
class RelaySession {
  public:
    virtual ~RelaySession() = default;

    virtual std::optional<std::string> token_hash(const std::string& id) = 0;
    // A StoreError when the id exists, e.g. registered at the same moment through another relay process.
    virtual void insert_user(const std::string& id, const std::string& token_hash, const std::string& name,
                             double last_seen) = 0;
    virtual void update_user(const std::string& id, const UserUpdate& update) = 0;

    virtual bool has_block(const std::string& owner, const std::string& target) = 0;
    virtual void set_block(const std::string& owner, const std::string& target, bool blocked) = 0;
    // Everyone the user blocks or is blocked by.
    virtual std::vector<std::string> blocked_peers(const std::string& user) = 0;

    // In a writing request, the count and the message inserted after it are serialised with every other
    // request that writes messages, in this process or any other, so the send limit holds however many
    // relays share the database and message ids become visible in ascending order.
    virtual std::int64_t count_messages_after(const std::string& sender, double after) = 0;
    virtual void insert_message(const std::string& sender, const std::string& target, const std::string& text,
                                double created) = 0;
    virtual void delete_messages_before(double before) = 0;

    // Users seen strictly after `after`, ordered by name with ASCII case ignored.
    virtual std::vector<RelayUser> users_seen_after(double after) = 0;
    // Messages with id > since addressed to everyone or to the user, or sent by the user; ascending id,
    // at most `limit`.
    virtual std::vector<RelayMessage> messages_for(const std::string& user, std::int64_t since,
                                                   std::int64_t limit) = 0;

    virtual void commit() = 0;
};

class RelayStore {
  public:
    virtual ~RelayStore() = default;
    // Runs one request's database work as if requests were applied one after another. `writes` says
    // whether the work may write, so the backend can take its write lock up front. A StoreError (or any
    // exception from `work`) rolls back what was not committed and propagates.
    virtual void serve(bool writes, const std::function<void(RelaySession&)>& work) = 0;
};

}  // namespace vopa::relay
