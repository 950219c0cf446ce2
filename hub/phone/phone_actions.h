// The phone's actions: which entry of the published snapshot a request names, what the snapshot
// already answers (the game runs, nothing could start it), and the hub operation that runs on the
// window thread otherwise, with the result it reports back.
#pragma once

#include <string>
#include <string_view>

#include "common/json.h"
#include "hub/phone/phone_http.h"
#include "hub/phone/phone_state.h"

namespace vopa::phone {

struct PhoneAction {
    enum class Kind { START_GAME, STOP_GAME, START_APP, STOP_APP, START_ONLINE_PC, PORTAL_PC };
    Kind kind = Kind::START_GAME;
    std::string id;               // game or app uid
    Json item = Json::object();   // the online game (START_ONLINE_PC)
    std::string name;             // the title the phone shows, for the answer's text
};

// What an action did, as the phone is told.
enum class Outcome {
    STARTED,
    STOPPED,
    ALREADY_RUNNING,
    NOT_RUNNING,
    FAILED,
    PENDING,  // asked of the window thread, which did not answer in time
};

// The name the phone's answer carries ("started", "already_running", …).
std::string_view outcome_name(Outcome outcome);

struct ActionResult {
    Outcome outcome = Outcome::STARTED;
    std::string text;  // the message, or why it failed ("": the decision's text)
};

struct ActionDecision {
    int status = 400;
    std::string text;  // the message of an action to run, the answer from the snapshot, or the refusal
    bool has_action = false;
    PhoneAction action;
    Outcome outcome = Outcome::FAILED;  // what the snapshot answered when there is no action to run
};

// Looks the request body {"action", "id", "url"} up in the snapshot.
ActionDecision decide_action(const Json& body, const PhoneSnapshot& snapshot, const UrlNormalizer& normalize);

// The text the phone shows for what `action` did.
std::string result_text(const PhoneAction& action, const ActionResult& result);

// The phone's answer: 200 for what happened, 202 when the result is still open, 409 for a failure,
// each {"ok", "outcome", and "message" or "error"}.
PhoneResponse action_response(const ActionResult& result, std::string_view pending_text);

}  // namespace vopa::phone
