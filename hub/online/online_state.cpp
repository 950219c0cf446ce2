// The online state's rules.
#include "hub/online/online_state.h"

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

}  // namespace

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
    return name.empty() ? std::string(texts::DEFAULT_NAME) : name;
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

}  // namespace vopa::online
