// The action table of the phone page.
#include "hub/phone/phone_actions.h"

#include "common/text.h"
#include "hub/phone/phone_texts.h"

namespace vopa::phone {

namespace {

std::string field(const Json& body, const char* key) {
    const auto found = body.find(key);
    // A missing key or a non-string value reads as "", so a numeric "id" or "url" acts as if
    // absent.
    if (found == body.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

ActionDecision run(const UiText& message, PhoneAction action) {
    // Runs on the window thread: status 200 with has_action set and outcome PENDING until the
    // window thread reports a result.
    ActionDecision decision{200, translated(message), true, std::move(action)};
    decision.outcome = Outcome::PENDING;
    return decision;
}

// What the snapshot answers without asking the window thread.
ActionDecision answered(Outcome outcome, std::string text) {
    // Only FAILED answers 409; the other snapshot answers are 200, with no action to run.
    ActionDecision decision{outcome == Outcome::FAILED ? 409 : 200, std::move(text), false, {}};
    decision.outcome = outcome;
    return decision;
}

ActionDecision refused(const UiText& text) {
    // Status 400 and no action; outcome keeps its default FAILED.
    return {400, translated(text), false, {}};
}

bool is_start(PhoneAction::Kind kind) {
    // Every kind other than the two stops counts as a start, START_ONLINE_PC and PORTAL_PC
    // included.
    return kind != PhoneAction::Kind::STOP_GAME && kind != PhoneAction::Kind::STOP_APP;
}

// Start and stop of a game or an app: a running one is not started twice, one without anything to
// start it or not running is answered at once.
template <typename Entry>
ActionDecision start_or_stop(const Entry& entry, const std::string& name, bool start, PhoneAction action,
                             const UiText& message) {
    // Running is checked before startable, so a running entry that nothing could start answers
    // ALREADY_RUNNING. A stop of a running entry never looks at startable.
    if (start && entry.running) return answered(Outcome::ALREADY_RUNNING, texts::already_running(name));
    if (start && !entry.startable)
        return answered(Outcome::FAILED, texts::cannot_start(name, translated(texts::NO_START_TARGET)));
    if (!start && !entry.running) return answered(Outcome::NOT_RUNNING, texts::not_running(name));
    action.name = name;
    return run(message, std::move(action));
}

}  // namespace

std::string_view outcome_name(Outcome outcome) {
    switch (outcome) {
        case Outcome::STARTED:
            return "started";
        case Outcome::STOPPED:
            return "stopped";
        case Outcome::ALREADY_RUNNING:
            return "already_running";
        case Outcome::NOT_RUNNING:
            return "not_running";
        case Outcome::FAILED:
            return "failed";
        case Outcome::PENDING:
            return "pending";
    }
    return "failed";
}

ActionDecision decide_action(const Json& body, const PhoneSnapshot& snapshot, const UrlNormalizer& normalize) {
    using Kind = PhoneAction::Kind;
    const std::string action(trim(field(body, "action")));
    const std::string id(trim(field(body, "id")));
    // The same normalizer is applied to each library item's url below, so both sides are compared
    // in one form.
    const std::string url = normalize(field(body, "url"));

    if (action == "start_game" || action == "stop_game") {
        const bool start = action == "start_game";
        for (const PhoneGame& game : snapshot.games) {
            // An empty id matches no entry, even one whose id is empty; the first entry with the
            // same id wins.
            if (id.empty() || game.id != id) continue;
            return start_or_stop(game, game.title, start,
                                 {start ? Kind::START_GAME : Kind::STOP_GAME, id, {}, {}},
                                 start ? texts::GAME_STARTING : texts::GAME_STOPPING);
        }
        return refused(texts::GAME_NOT_FOUND);
    }
    if (action == "start_app" || action == "stop_app") {
        const bool start = action == "start_app";
        for (const PhoneApp& app : snapshot.apps) {
            if (id.empty() || app.id != id) continue;
            return start_or_stop(app, app.name, start, {start ? Kind::START_APP : Kind::STOP_APP, id, {}, {}},
                                 start ? texts::APP_STARTING : texts::APP_STOPPING);
        }
        return refused(texts::APP_NOT_FOUND);
    }
    if (action == "start_online_pc") {
        for (const Json& item : snapshot.online_games) {
            if (!item.is_object()) continue;
            // An item matches by id or by normalized url; the first match wins, and the action
            // carries the request's id, not the item's.
            const bool same_id = !id.empty() && field(item, "id") == id;
            const bool same_url = !url.empty() && normalize(field(item, "url")) == url;
            if (same_id || same_url)
                return run(texts::ONLINE_STARTING, {Kind::START_ONLINE_PC, id, item, field(item, "name")});
        }
        // The built-in entry's PC button starts the portal itself when the library does not hold it.
        if (id == std::string(builtin_online_entry()["id"]))
            return run(texts::PORTAL_STARTING, {Kind::PORTAL_PC, {}, {}, std::string(texts::PORTAL_NAME)});
        return refused(texts::ONLINE_NOT_FOUND);
    }
    // This action needs no lookup: it always runs the portal start.
    if (action == "crazygames_pc")
        return run(texts::PORTAL_STARTING, {Kind::PORTAL_PC, {}, {}, std::string(texts::PORTAL_NAME)});
    return refused(texts::ACTION_UNSUPPORTED);
}

std::string result_text(const PhoneAction& action, const ActionResult& result) {
    // An empty name is shown as the translated UNNAMED text.
    const std::string& name = action.name.empty() ? translated(texts::UNNAMED) : action.name;
    switch (result.outcome) {
        case Outcome::STARTED:
            return texts::started(name);
        case Outcome::STOPPED:
            return texts::stopped(name);
        case Outcome::ALREADY_RUNNING:
            return texts::already_running(name);
        case Outcome::NOT_RUNNING:
            return texts::not_running(name);
        case Outcome::FAILED:
            // A failure's own text wins; without one, the generic text depends on whether the
            // action was a start or a stop.
            if (!result.text.empty()) return result.text;
            return is_start(action.kind) ? texts::cannot_start(name, {}) : texts::cannot_stop(name);
        case Outcome::PENDING:
            // A pending result shows its text unchanged.
            return result.text;
    }
    return result.text;
}

PhoneResponse action_response(const ActionResult& result, std::string_view pending_text) {
    const std::string name(outcome_name(result.outcome));
    switch (result.outcome) {
        case Outcome::FAILED:
            return json_response(409, Json{{"ok", false}, {"outcome", name}, {"error", result.text}});
        case Outcome::PENDING:
            // A pending answer ignores result.text and shows pending_text followed by " …".
            return json_response(
                202, Json{{"ok", true}, {"outcome", name}, {"message", std::string(pending_text) + " …"}});
        default:
            return json_response(200, Json{{"ok", true}, {"outcome", name}, {"message", result.text}});
    }
}

}  // namespace vopa::phone
