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
void answer_pair_link(PairingBook& book, PhoneExchange& exchange);

// The three routes for the phone companion's routing table, answered by `book` while it is set.
std::vector<PhoneRoute> pairing_routes(std::function<std::shared_ptr<PairingBook>()> book);

// The login page markup with the pairing button, box and script in place of its marker.
std::string with_pairing_markup(std::string page);
// The login page with an error box and pairing.
std::string pairing_login_page(std::string_view error = {});

}  // namespace vopa::pairing
