// What the hub knows of the relay: the last online list, the messages taken in and the chat target.
// Window thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/online/relay_client.h"

namespace vopa::online {

inline constexpr std::string_view GLOBAL_TARGET = "*";

// Whether the hub reaches the relay, as the last call told.
struct RelayConnection {
    enum class State { CONNECTING, CONNECTED, NOT_CONNECTED };
    State state = State::CONNECTING;
    RelayProblem problem = RelayProblem::NONE;  // why not connected
    long status = 0;                            // the HTTP status of a refusal

    bool operator==(const RelayConnection&) const = default;
};
// The connection as the friends page states it ("Nicht verbunden: Relay-Server nicht erreichbar"), in
// the interface language.
std::string connection_text(const RelayConnection& connection);
// The same, short, for the indicator beside the status line.
std::string connection_badge(const RelayConnection& connection);
// Why a message was not sent (it stays in the field); `status`: the HTTP status of a refusal.
std::string not_sent_text(RelayProblem problem, long status = 0);

struct OnlineState {
    static constexpr std::size_t MAX_MESSAGES = 150;

    long long last_message_id = 0;
    Json online_users = Json::array();
    std::deque<Json> chat_messages;  // oldest first
    std::string chat_target = std::string(GLOBAL_TARGET);
    RelayConnection connection;

    // Takes in a list of messages in the relay's ascending id order: keeps those newer than
    // `last_message_id`, raises it to the list's highest id and keeps the newest MAX_MESSAGES.
    // Answers whether the list held anything (the message view is then redrawn).
    bool take_in_messages(const Json& messages);
};

// A text field of a relay object, "" when missing or not text.
std::string field_text(const Json& object, std::string_view key);
// The user's or sender's name, DEFAULT_NAME when missing or empty.
std::string display_name_of(const Json& object, std::string_view key = "name");

// Relay text made fit to show: control characters, and the marks that reorder text, are left out;
// line breaks stay where `keep_line_breaks` (message texts) and become blanks elsewhere.
std::string display_text(std::string_view text, bool keep_line_breaks = false);

// The users the online list shows: everybody but the user, in the relay's order.
std::vector<Json> shown_users(const Json& online_users, std::string_view own_id);

// Whether a message belongs in the view of `target`: global messages in the global chat, messages
// between the user and the partner in a private chat.
bool message_in_chat(const Json& message, std::string_view target, std::string_view own_id);

// Unread private messages. `read_marks` maps each partner's id to the highest message id of theirs the
// user has seen (the stored `chat_read` setting); a private message to the user above that mark is unread.
std::map<std::string, int> unread_by_sender(const std::deque<Json>& messages, std::string_view own_id,
                                            const Json& read_marks);
// The read marks after the user has seen the chat with `partner`: up to the newest message of theirs.
Json marked_read(Json read_marks, const std::deque<Json>& messages, const std::string& partner);

// The users the user has blocked, as the stored `blocked_users` setting lists them ({id, name}).
std::vector<Json> blocked_users(const Json& stored);
// The list with `user` blocked (once) or unblocked.
Json with_block(const Json& stored, const std::string& id, const std::string& name, bool blocked);

}  // namespace vopa::online
