// The action table of the phone page.
#include "hub/phone/phone_actions.h"

#include "common/text.h"
#include "hub/phone/phone_texts.h"

namespace vopa::phone {

namespace {

std::string field(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

ActionDecision ok(std::string_view message, PhoneAction action) {
    return {200, std::string(message), true, std::move(action)};
}

ActionDecision refused(std::string_view text) { return {400, std::string(text), false, {}}; }

}  // namespace

ActionDecision decide_action(const Json& body, const PhoneSnapshot& snapshot, const UrlNormalizer& normalize) {
    using Kind = PhoneAction::Kind;
    const std::string action(trim(field(body, "action")));
    const std::string id(trim(field(body, "id")));
    const std::string url = normalize(field(body, "url"));

    if (action == "start_game" || action == "stop_game") {
        for (const PhoneGame& game : snapshot.games) {
            if (id.empty() || game.id != id) continue;
            return action == "start_game" ? ok(texts::GAME_STARTING, {Kind::START_GAME, id, {}})
                                          : ok(texts::GAME_STOPPING, {Kind::STOP_GAME, id, {}});
        }
        return refused(texts::GAME_NOT_FOUND);
    }
    if (action == "start_app" || action == "stop_app") {
        for (const PhoneApp& app : snapshot.apps) {
            if (id.empty() || app.id != id) continue;
            return action == "start_app" ? ok(texts::APP_STARTING, {Kind::START_APP, id, {}})
                                         : ok(texts::APP_STOPPING, {Kind::STOP_APP, id, {}});
        }
        return refused(texts::APP_NOT_FOUND);
    }
    if (action == "start_online_pc") {
        for (const Json& item : snapshot.online_games) {
            if (!item.is_object()) continue;
            const bool same_id = !id.empty() && field(item, "id") == id;
            const bool same_url = !url.empty() && normalize(field(item, "url")) == url;
            if (same_id || same_url) return ok(texts::ONLINE_STARTING, {Kind::START_ONLINE_PC, id, item});
        }
        // The built-in entry's PC button starts the portal itself when the library does not hold it.
        if (id == std::string(builtin_online_entry()["id"])) return ok(texts::PORTAL_STARTING, {Kind::PORTAL_PC, {}, {}});
        return refused(texts::ONLINE_NOT_FOUND);
    }
    if (action == "crazygames_pc") return ok(texts::PORTAL_STARTING, {Kind::PORTAL_PC, {}, {}});
    return refused(texts::ACTION_UNSUPPORTED);
}

}  // namespace vopa::phone
