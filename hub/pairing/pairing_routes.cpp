#include "hub/pairing/pairing_routes.h"

#include <cctype>

#include "hub/pairing/device_names.h"
#include "hub/pairing/pairing_assets.h"
#include "hub/pairing/pairing_texts.h"
#include "hub/phone/phone_exchange.h"
#include "hub/phone/phone_handler.h"
#include "hub/phone/phone_pages.h"

namespace vopa::pairing {

namespace {

bool came_as_https(const phone::PhoneRequest& request) {
    const auto proto = request.header("X-Forwarded-Proto");
    if (!proto || proto->size() != 5) return false;
    std::string lower;
    for (char c : *proto)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "https";
}

// The new device's name, from the phone's own User-Agent header (untrusted text: the book cleans it).
std::string device_name(const PhoneExchange& exchange) {
    const auto agent = exchange.request.header("User-Agent");
    return device_name_from_user_agent(agent ? *agent : std::string_view());
}

void replace_marker(std::string& text, std::string_view marker, std::string_view value) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

std::string trusted_cookie(const std::string& token, bool secure) {
    std::string cookie = std::string(phone::TRUSTED_COOKIE) + "=" + token + "; Path=/; Max-Age=" +
                         std::to_string(static_cast<long long>(TRUSTED_COOKIE_MAX_AGE_S)) +
                         "; HttpOnly; SameSite=Strict";
    if (secure) cookie += "; Secure";
    return cookie;
}

void answer_pair_request(PairingBook& book, PhoneExchange& exchange) {
    const PairingBook::Requested requested =
        book.request(exchange.client, exchange.now, device_name(exchange));
    if (requested.too_many) {
        exchange.response = phone::error_response(429, translated(texts::TOO_MANY_REQUESTS));
        return;
    }
    exchange.response = phone::json_response(200, Json{{"ok", true},
                                                       {"request_id", requested.id},
                                                       {"code", requested.code},
                                                       {"expires", static_cast<int>(REQUEST_LIFETIME_S)}});
}

void answer_pair_status(PairingBook& book, PhoneExchange& exchange) {
    const PairingBook::Status status = book.status(exchange.request.query_value("id"), exchange.now);
    switch (status.kind) {
        case PairingBook::Status::GONE:
            exchange.response = phone::error_response(410, translated(texts::PAIRING_EXPIRED));
            return;
        case PairingBook::Status::PAIRED:
            exchange.response = phone::json_response(200, Json{{"ok", true}, {"paired", true}});
            exchange.response.headers.emplace_back(
                "Set-Cookie", trusted_cookie(status.token, came_as_https(exchange.request)));
            return;
        case PairingBook::Status::PENDING:
            exchange.response =
                phone::json_response(200, Json{{"ok", true}, {"pending", true}, {"expires", status.seconds}});
            return;
    }
}

void answer_pair_link(PairingBook& book, PhoneExchange& exchange, const std::string& expired_page) {
    const std::optional<std::string> token =
        book.redeem_qr_token(exchange.request.query_value("token"), exchange.now, device_name(exchange));
    if (!token) {
        exchange.response = phone::html_response(
            410, expired_page.empty() ? pairing_login_page(translated(texts::QR_EXPIRED)) : expired_page);
        return;
    }
    exchange.response = phone::PhoneResponse{};
    exchange.response.status = 302;
    exchange.response.headers = {{"Location", "/"},
                                 {"Set-Cookie", trusted_cookie(*token, came_as_https(exchange.request))},
                                 {"Referrer-Policy", "no-referrer"}};
}

std::vector<PhoneRoute> pairing_routes(std::function<std::shared_ptr<PairingBook>()> book,
                                       std::function<std::string()> expired_page) {
    const auto route = [book](std::function<void(PairingBook&, PhoneExchange&)> answer) {
        return [book, answer](PhoneExchange& exchange) {
            if (const std::shared_ptr<PairingBook> current = book()) answer(*current, exchange);
        };
    };
    return {{"POST", "/api/pair/request", route(answer_pair_request), false},
            {"GET", "/api/pair/status", route(answer_pair_status), false},
            {"GET", "/pair", route([expired_page](PairingBook& current, PhoneExchange& exchange) {
                 answer_pair_link(current, exchange, expired_page ? expired_page() : std::string());
             }),
             false}};
}

std::string with_pairing_markup(std::string page) {
    std::string part = phone::fill_page_texts(std::string(assets::pairing_html()), texts::LOGIN_PART);
    replace_marker(part, "<!--{{texts}}-->", phone::page_texts_block("pairing-texts", texts::LOGIN_PART));
    replace_marker(part, "/*{{pairing.css}}*/", assets::pairing_css());
    replace_marker(part, "/*{{pairing.js}}*/", assets::pairing_js());
    replace_marker(page, "<!--{{pairing}}-->", part);
    return page;
}

std::string pairing_login_page(std::string_view error) {
    return with_pairing_markup(phone::render_login_page(error));
}

}  // namespace vopa::pairing
