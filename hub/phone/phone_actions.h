// The phone's actions: which entry of the published snapshot a request names, the answer the phone
// gets at once, and the hub operation that runs afterwards on the window thread.
#pragma once

#include <string>

#include "common/json.h"
#include "hub/phone/phone_state.h"

namespace vopa::phone {

struct PhoneAction {
    enum class Kind { START_GAME, STOP_GAME, START_APP, STOP_APP, START_ONLINE_PC, PORTAL_PC };
    Kind kind = Kind::START_GAME;
    std::string id;               // game or app uid
    Json item = Json::object();   // the online game (START_ONLINE_PC)
};

struct ActionDecision {
    int status = 400;
    std::string text;  // the success message or the refusal
    bool has_action = false;
    PhoneAction action;
};

// Looks the request body {"action", "id", "url"} up in the snapshot.
ActionDecision decide_action(const Json& body, const PhoneSnapshot& snapshot, const UrlNormalizer& normalize);

}  // namespace vopa::phone
