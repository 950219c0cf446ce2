// The online state's rules.
#include "hub/online/online_state.h"

#include "common/text.h"
#include "hub/online/online_texts.h"

namespace vopa::online {

namespace {

long long message_id(const Json& message) {
    if (!message.is_object()) return 0;
    const auto id = message.find("id");
    if (id == message.end()) return 0;
    if (id->is_number_integer()) return id->get<long long>();
    if (id->is_number()) return static_cast<long long>(id->get<double>());
    return 0;
}

long long mark_of(const Json& read_marks, const std::string& partner) {
    if (!read_marks.is_object()) return 0;
    const auto mark = read_marks.find(partner);
    return mark != read_marks.end() && mark->is_number() ? mark->get<long long>() : 0;
}

}  // namespace

std::string connection_text(const RelayConnection& connection) {
    switch (connection.state) {
        case RelayConnection::State::CONNECTING:
            return translated(texts::CONNECTING);
        case RelayConnection::State::CONNECTED:
            return translated(texts::CONNECTED);
        case RelayConnection::State::NOT_CONNECTED:
            break;
    }
    const std::string status = std::to_string(connection.status);
    switch (connection.problem) {
        case RelayProblem::NO_RELAY:
            return translated(texts::NOT_CONNECTED_NO_RELAY);
        case RelayProblem::TIMED_OUT:
            return translated(texts::NOT_CONNECTED_TIMED_OUT);
        case RelayProblem::FAILED:
            return translated(texts::NOT_CONNECTED_FAILED);
        case RelayProblem::DENIED:
            return translated(texts::NOT_CONNECTED_REFUSED, {status});
        case RelayProblem::REJECTED:
            return translated(texts::NOT_CONNECTED_REJECTED, {status});
        case RelayProblem::BAD_ANSWER:
            return translated(texts::NOT_CONNECTED_BAD_ANSWER);
        case RelayProblem::NONE:
        case RelayProblem::UNREACHABLE:
            break;
    }
    return translated(texts::NOT_CONNECTED_UNREACHABLE);
}

std::string connection_badge(const RelayConnection& connection) {
    switch (connection.state) {
        case RelayConnection::State::CONNECTING:
            return translated(texts::BADGE_CONNECTING);
        case RelayConnection::State::CONNECTED:
            return translated(texts::BADGE_CONNECTED);
        case RelayConnection::State::NOT_CONNECTED:
            break;
    }
    return translated(texts::BADGE_NOT_CONNECTED);
}

std::string not_sent_text(RelayProblem problem, long status) {
    switch (problem) {
        case RelayProblem::NO_RELAY:
            return translated(texts::NOT_SENT_NO_RELAY);
        case RelayProblem::TIMED_OUT:
            return translated(texts::NOT_SENT_TIMED_OUT);
        case RelayProblem::FAILED:
            return translated(texts::NOT_SENT_FAILED);
        case RelayProblem::DENIED:
        case RelayProblem::REJECTED:
            return translated(texts::NOT_SENT_REFUSED, {std::to_string(status)});
        case RelayProblem::BAD_ANSWER:
            return translated(texts::NOT_SENT_BAD_ANSWER);
        case RelayProblem::NONE:
        case RelayProblem::UNREACHABLE:
            break;
    }
    return translated(texts::NOT_SENT_UNREACHABLE);
}

bool OnlineState::take_in_messages(const Json& messages) {
    if (!messages.is_array() || messages.empty()) return false;
    long long highest = last_message_id;
    for (const Json& message : messages) {
        const long long id = message_id(message);
        if (id > last_message_id) chat_messages.push_back(message);
        highest = std::max(highest, id);
    }
    last_message_id = highest;
    while (chat_messages.size() > MAX_MESSAGES)
        chat_messages.pop_front();
    return true;
}

std::string field_text(const Json& object, std::string_view key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string display_name_of(const Json& object, std::string_view key) {
    std::string name = field_text(object, key);
    return name.empty() ? translated(texts::DEFAULT_NAME) : name;
}

std::string display_text(std::string_view raw, bool keep_line_breaks) {
    const std::string text = repair_utf8(raw);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n' || byte == '\r' || byte == '\t') {
            if (byte == '\n' && keep_line_breaks) {
                out.push_back('\n');
            } else if (byte != '\r' || !keep_line_breaks) {
                out.push_back(' ');
            }
            continue;
        }
        if (byte < 0x20 || byte == 0x7f) continue;
        // C1 controls (U+0080..U+009F) are C2 80..C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            ++i;
            continue;
        }
        // U+200E/F, U+202A..U+202E and U+2066..U+2069 reorder what follows them.
        if (byte == 0xE2 && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            const bool marks =
                (second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) ||
                (second == 0x81 && third >= 0xA6 && third <= 0xA9);
            if (marks) {
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::vector<Json> shown_users(const Json& online_users, std::string_view own_id) {
    std::vector<Json> users;
    if (!online_users.is_array()) return users;
    for (const Json& user : online_users) {
        if (user.is_object() && field_text(user, "id") != own_id) users.push_back(user);
    }
    return users;
}

bool message_in_chat(const Json& message, std::string_view target, std::string_view own_id) {
    const std::string to = field_text(message, "to");
    if (target == GLOBAL_TARGET) return to == GLOBAL_TARGET;
    if (to == GLOBAL_TARGET) return false;
    const std::string from = field_text(message, "from");
    const bool has_target = from == target || to == target;
    const bool has_self = from == own_id || to == own_id;
    return has_target && has_self;
}

std::map<std::string, int> unread_by_sender(const std::deque<Json>& messages, std::string_view own_id,
                                            const Json& read_marks) {
    std::map<std::string, int> unread;
    for (const Json& message : messages) {
        const std::string from = field_text(message, "from");
        if (from.empty() || from == own_id || field_text(message, "to") != own_id) continue;
        if (message_id(message) > mark_of(read_marks, from)) ++unread[from];
    }
    return unread;
}

Json marked_read(Json read_marks, const std::deque<Json>& messages, const std::string& partner) {
    if (!read_marks.is_object()) read_marks = Json::object();
    long long newest = mark_of(read_marks, partner);
    for (const Json& message : messages) {
        if (field_text(message, "from") == partner) newest = std::max(newest, message_id(message));
    }
    if (newest > 0) read_marks[partner] = newest;
    return read_marks;
}

std::vector<Json> blocked_users(const Json& stored) {
    std::vector<Json> users;
    if (!stored.is_array()) return users;
    for (const Json& entry : stored) {
        if (!field_text(entry, "id").empty()) users.push_back(entry);
    }
    return users;
}

Json with_block(const Json& stored, const std::string& id, const std::string& name, bool blocked) {
    Json list = Json::array();
    for (const Json& entry : blocked_users(stored)) {
        if (field_text(entry, "id") != id) list.push_back(entry);
    }
    if (blocked) list.push_back({{"id", id}, {"name", name}});
    return list;
}

}  // namespace vopa::online
