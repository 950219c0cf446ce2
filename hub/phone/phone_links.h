// What the phone companion reads from the hub and asks it to do, filled by the composition from the
// other features. Every function runs on the window thread; an empty one stands for a feature the hub
// does not have (its list is empty, its action does nothing).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/phone/phone_actions.h"
#include "hub/phone/phone_state.h"

namespace vopa::phone {

struct PhoneLinks {
    std::function<std::vector<PhoneGame>()> games;
    std::function<std::vector<PhoneApp>()> apps;
    std::function<std::vector<Json>()> online_games;
    std::function<Json()> web_library;
    std::function<Json()> history;  // oldest first

    // What each start or stop did: started or stopped, already running, not running, or failed with
    // the reason the desktop gives (ActionResult::text).
    std::function<ActionResult(const std::string& uid)> start_game;
    std::function<ActionResult(const std::string& uid)> stop_game;
    std::function<ActionResult(const std::string& uid)> start_app;
    std::function<ActionResult(const std::string& uid)> stop_app;
    std::function<void(const Json& item)> start_online_game;
    std::function<void()> start_portal;

    UrlNormalizer normalize_url;
};

}  // namespace vopa::phone
