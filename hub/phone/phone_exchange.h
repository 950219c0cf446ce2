// One request to the phone companion while it is being answered: what the route handlers of units see.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "hub/phone/phone_access.h"
#include "hub/phone/phone_actions.h"
#include "hub/phone/phone_http.h"
#include "hub/phone/phone_state.h"

namespace vopa {

class PhoneExchange {
  public:
    PhoneExchange(const phone::PhoneRequest& request, const phone::PhoneSnapshot& snapshot, double now,
                  phone::PhoneLogin login)
        : request(request), snapshot(snapshot), now(now), login(std::move(login)) {}

    const phone::PhoneRequest& request;
    const phone::PhoneSnapshot& snapshot;
    const double now;               // seconds since 1970
    const phone::PhoneLogin login;  // `login.authenticated`: session or trusted-device cookie
    std::string client;             // the rate limits' key of the requester (phone::client_key)
    phone::PhoneResponse response = phone::error_response(404, "Nicht gefunden");
    // Hub operations to run on the window thread once the answer has gone out, in this order.
    std::vector<phone::PhoneAction> actions;
    // Whether the login of this request still holds (asked again by answers that stream for long: a
    // revoked device, a new code or a logout ends them).
    std::function<bool()> login_still_valid = [] { return false; };
};

}  // namespace vopa
