// The phone's side of pairing: the three routes of the phone companion that pairing answers, and the
// login page with its pairing button and box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hub/extensions/composition.h"
#include "hub/pairing/pairing_book.h"

namespace vopa {
class PhoneExchange;
}

namespace vopa::pairing {

inline constexpr double TRUSTED_COOKIE_MAX_AGE_S = 315360000;  // 3,650 days

// The `VopaHubTrusted` cookie carrying `token`; Secure for requests that came as https.
std::string trusted_cookie(const std::string& token, bool secure);

// POST /api/pair/request, GET /api/pair/status, GET /pair.
void answer_pair_request(PairingBook& book, PhoneExchange& exchange);
void answer_pair_status(PairingBook& book, PhoneExchange& exchange);
// `expired_page`: the 410 page for used and expired links ("": the login page with the error).
void answer_pair_link(PairingBook& book, PhoneExchange& exchange, const std::string& expired_page = {});

// The three routes for the phone companion's routing table, answered by `book` while it is set;
// `expired_page` makes the 410 page of GET /pair (empty: the login page with the error).
std::vector<PhoneRoute> pairing_routes(std::function<std::shared_ptr<PairingBook>()> book,
                                       std::function<std::string()> expired_page = nullptr);

// The login page markup with the pairing button, box and script in place of its marker.
std::string with_pairing_markup(std::string page);
// The login page with an error box and pairing.
std::string pairing_login_page(std::string_view error = {});

}  // namespace vopa::pairing
