// The routing table of the phone companion and its own routes: icon, manifest, login link, ping,
// the page at "/", the login, the phone state and the actions.
#include "hub/phone/phone_handler.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "common/log.h"
#include "hub/phone/phone_pages.h"
#include "hub/phone/phone_texts.h"

namespace vopa::phone {

namespace {

enum class Guard { NONE, LOGIN, PAGE };
enum class Answer { REGISTERED, ICON, MANIFEST, STATE, PING, ROOT, LOGIN, ACTION };

struct RouteRow {
    std::string_view method;
    std::string_view path;
    UiText peer_text;
    Guard guard;
    Answer answer;
};

// The whole table, checked top to bottom. REGISTERED rows belong to other features of the companion
// (pairing, remote screen, live stream); they answer 404 until a unit registers their handler.
constexpr std::array<RouteRow, 14> ROUTES = {{
    {"GET", "/api/remote/live.bin", texts::PEER_REFUSED, Guard::LOGIN, Answer::REGISTERED},
    {"GET", "/pair", texts::PEER_REFUSED, Guard::NONE, Answer::REGISTERED},
    {"GET", "/api/pair/status", texts::PEER_REFUSED, Guard::NONE, Answer::REGISTERED},
    {"GET", "/api/remote/status", texts::PEER_REFUSED, Guard::LOGIN, Answer::REGISTERED},
    {"GET", "/api/remote/frame.png", texts::PEER_REFUSED, Guard::LOGIN, Answer::REGISTERED},
    {"GET", "/icon.png", texts::LAN_ONLY, Guard::NONE, Answer::ICON},
    {"GET", "/manifest.webmanifest", texts::LAN_ONLY, Guard::NONE, Answer::MANIFEST},
    {"GET", "/api/state", texts::LAN_ONLY, Guard::LOGIN, Answer::STATE},
    {"GET", "/api/ping", texts::LAN_ONLY, Guard::NONE, Answer::PING},
    {"GET", "/", texts::LAN_ONLY, Guard::PAGE, Answer::ROOT},
    {"POST", "/api/pair/request", texts::PEER_REFUSED, Guard::NONE, Answer::REGISTERED},
    {"POST", "/api/remote/input", texts::PEER_REFUSED, Guard::LOGIN, Answer::REGISTERED},
    {"POST", "/api/login", texts::PEER_REFUSED, Guard::NONE, Answer::LOGIN},
    {"POST", "/api/action", texts::LAN_ONLY, Guard::LOGIN, Answer::ACTION},
}};

bool in_table(std::string_view method, std::string_view path) {
    for (const RouteRow& row : ROUTES) {
        if (row.method == method && row.path == path) return true;
    }
    return false;
}

std::string session_cookie(const std::string& token, bool secure) {
    std::string cookie = std::string(SESSION_COOKIE) + "=" + token + "; Path=/; HttpOnly; SameSite=Strict";
    if (secure) cookie += "; Secure";
    return cookie;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string pin_text(const Json& body) {
    const auto found = body.find("pin");
    if (found == body.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
}

// A strong entity tag from the text's 64-bit FNV-1a hash.
std::string entity_tag(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char tag[20];
    std::snprintf(tag, sizeof tag, "\"%016llx\"", static_cast<unsigned long long>(hash));
    return tag;
}

Json manifest() {
    return Json{
        {"name", "Vopa Game Hub"},
        {"short_name", "Vopa Hub"},
        {"start_url", "/"},
        {"display", "standalone"},
        {"background_color", "#0d0e14"},
        {"theme_color", "#0d0e14"},
        {"icons", Json::array({Json{{"src", "/icon.png"}, {"sizes", "512x512"}, {"type", "image/png"}}})}};
}

}  // namespace

PhoneHandler::PhoneHandler(PhoneAccess& access, HandlerConfig config, std::vector<PhoneRoute> routes)
    : access_(access), config_(std::move(config)), routes_(std::move(routes)) {
    if (!config_.normalize_url) config_.normalize_url = [](std::string_view url) { return std::string(url); };
}

PhoneLogin PhoneHandler::login_of(const PhoneRequest& request, bool tunnel_running) const {
    PhoneLogin login;
    const bool tunnel = through_tunnel(request, tunnel_running);
    login.tunnel = tunnel;
    const auto header = request.header("Cookie");
    if (!header) return login;
    const auto cookies = parse_cookies(*header);
    if (!cookies) return login;
    if (const auto session = cookies->find(std::string(SESSION_COOKIE)); session != cookies->end()) {
        if (std::optional<PhoneLogin> found = access_.session(session->second)) {
            login = std::move(*found);
            login.tunnel = tunnel;
            return login;
        }
    }
    if (const auto trusted = cookies->find(std::string(TRUSTED_COOKIE));
        trusted != cookies->end() && !trusted->second.empty() && config_.trusted_device) {
        if (std::optional<KnownDevice> device = config_.trusted_device(trusted->second)) {
            login.authenticated = true;
            login.trusted_device = true;
            login.device_name = std::move(device->name);
            login.id = "device-" + device->id;
        }
    }
    return login;
}

const PhoneRoute* PhoneHandler::registered(std::string_view method, std::string_view path) const {
    for (const PhoneRoute& route : routes_) {
        if (route.method == method && route.path == path && route.handle) return &route;
    }
    return nullptr;
}

PhoneHandler::StateText PhoneHandler::state_text(const PhoneSnapshot& snapshot) const {
    const auto build = [&] {
        auto text =
            std::make_shared<const std::string>(phone_state(snapshot, config_.normalize_url)
                                                    .dump(-1, ' ', false, Json::error_handler_t::replace));
        std::string etag = entity_tag(*text);
        return StateText{std::move(text), std::move(etag)};
    };
    // Snapshots that never went through a board (generation 0) are built every time.
    if (snapshot.generation == 0) return build();
    std::lock_guard lock(state_mutex_);
    if (state_generation_ != snapshot.generation || !state_text_.text) {
        state_text_ = build();
        state_generation_ = snapshot.generation;
    }
    return state_text_;
}

PhoneExchange PhoneHandler::handle(const PhoneRequest& request, const PhoneSnapshot& snapshot,
                                   double now) const {
    const std::string tunnel = config_.tunnel_host ? config_.tunnel_host() : std::string();
    PhoneExchange exchange(request, snapshot, now, login_of(request, !tunnel.empty()));
    exchange.client = client_key(request, !tunnel.empty());
    if (exchange.login.authenticated) {
        access_.seen(exchange.login, now);
        PhoneRequest cookies_only;
        if (const auto cookie = request.header("Cookie"))
            cookies_only.headers.emplace_back("Cookie", *cookie);
        exchange.login_still_valid = [this, cookies_only = std::move(cookies_only)] {
            return login_of(cookies_only).authenticated;
        };
    }
    answer(exchange, tunnel);
    PhoneResponse& response = exchange.response;
    if (response.header("Content-Type").starts_with("text/html") &&
        response.header("Content-Security-Policy").empty()) {
        response.set_header("Content-Security-Policy",
                            page_policy(response.body, [this](std::string_view text) {
                                const platform::Bytes digest = access_.crypto().sha256(text);
                                return std::string(digest.begin(), digest.end());
                            }));
    }
    add_standard_headers(exchange.response);
    return exchange;
}

// The phone is told what really happened. What the snapshot knows (already running, nothing to start
// it with, not running) is answered at once. Otherwise the answer waits for the window thread's result
// (a future, at most `action_wait`): a phone is told "started" or "could not start, because …" the way
// the desktop tells it, in the same request, with no state to remember per phone. A busy window thread,
// or too many waiting answers, give "pending" instead; the action still runs and the next polls show
// its effect.
void PhoneHandler::answer_action(PhoneExchange& exchange) const {
    const ActionDecision decision =
        decide_action(body_object(exchange.request.body), exchange.snapshot, config_.normalize_url);
    if (!decision.has_action) {
        exchange.response = decision.status == 400 ? error_response(400, decision.text)
                                                   : action_response({decision.outcome, decision.text}, {});
        return;
    }
    const ActionResult pending{Outcome::PENDING, {}};
    if (!config_.run_action) {
        exchange.actions.push_back(decision.action);
        exchange.response = action_response(pending, decision.text);
        return;
    }
    if (waiting_actions_.fetch_add(1) >= MAX_WAITING_ACTIONS) {
        waiting_actions_.fetch_sub(1);
        exchange.actions.push_back(decision.action);
        exchange.response = action_response(pending, decision.text);
        return;
    }
    ActionResult result = pending;
    try {
        std::future<ActionResult> done = config_.run_action(decision.action);
        if (done.valid() && done.wait_for(config_.action_wait) == std::future_status::ready) {
            result = done.get();
            result.text = result_text(decision.action, result);
        }
    } catch (const std::exception& failure) {
        // A result that can no longer come (the hub closing) is still "pending" for the phone.
        log::info("phone", std::string("action result not received: ") + failure.what());
        result = pending;
    }
    waiting_actions_.fetch_sub(1);
    exchange.response = action_response(result, decision.text);
}

void PhoneHandler::answer(PhoneExchange& exchange, const std::string& tunnel) const {
    const PhoneRequest& request = exchange.request;
    PhoneResponse& response = exchange.response;
    const bool peer_allowed = !exchange.snapshot.lan_only || is_private_address(request.peer);

    // Before anything else, and never counted as a login attempt: requests for other host names, and
    // state changes that are no JSON from the hub's own pages.
    if (!host_is_ours(request, tunnel)) {
        response = error_response(421, translated(texts::WRONG_HOST));
        return;
    }
    if (request.method == "POST") {
        switch (cross_site_check(request, tunnel)) {
            case CrossSite::ALLOWED:
                break;
            case CrossSite::NOT_JSON:
                response = error_response(415, translated(texts::JSON_ONLY));
                return;
            case CrossSite::FOREIGN_ORIGIN:
                response = error_response(403, translated(texts::FOREIGN_PAGE));
                return;
        }
    }

    for (const RouteRow& row : ROUTES) {
        if (row.method != request.method) continue;
        if (row.path != request.path) continue;
        if (!peer_allowed) {
            response = error_response(403, translated(row.peer_text));
            return;
        }
        if (row.guard == Guard::LOGIN && !exchange.login.authenticated) {
            response = error_response(401, translated(texts::NOT_LOGGED_IN));
            return;
        }
        switch (row.answer) {
            case Answer::REGISTERED:
                if (const PhoneRoute* route = registered(row.method, row.path)) {
                    route->handle(exchange);
                } else {
                    response = error_response(404, translated(texts::NOT_FOUND));
                }
                return;
            case Answer::ICON:
                if (exchange.snapshot.icon_png.empty()) {
                    response = error_response(404, translated(texts::ICON_MISSING));
                } else {
                    response = PhoneResponse{};
                    response.headers = {{"Content-Type", "image/png"},
                                        {"Cache-Control", "public, max-age=86400"}};
                    response.body = exchange.snapshot.icon_png;
                }
                return;
            case Answer::MANIFEST:
                response = json_response(200, manifest());
                response.set_header("Content-Type", "application/manifest+json");
                return;
            case Answer::STATE: {
                // A phone that has this state already gets 304 without the body.
                const StateText state = state_text(exchange.snapshot);
                const auto known = request.header("If-None-Match");
                if (known && *known == state.etag) {
                    response = PhoneResponse{};
                    response.status = 304;
                } else {
                    response = json_response(200, Json::object());
                    response.body = *state.text;
                }
                response.headers.emplace_back("ETag", state.etag);
                return;
            }
            case Answer::PING:
                response = json_response(
                    200,
                    Json{{"ok", true}, {"name", "Vopa Game Hub"}, {"version", exchange.snapshot.version}});
                return;
            case Answer::ROOT:
                if (exchange.login.authenticated) {
                    response = html_response(200, exchange.snapshot.phone_page.empty()
                                                      ? render_phone_page(default_page_colours())
                                                      : exchange.snapshot.phone_page);
                } else {
                    response = html_response(200, exchange.snapshot.login_page.empty()
                                                      ? render_login_page()
                                                      : exchange.snapshot.login_page);
                }
                return;
            case Answer::LOGIN: {
                const Json body = body_object(request.body);
                PhoneAccess::LoginOutcome outcome =
                    access_.login(exchange.client, pin_text(body), exchange.now, exchange.login.tunnel);
                switch (outcome.result) {
                    case PhoneAccess::LoginResult::TOO_MANY:
                        response = error_response(429, translated(texts::TOO_MANY_ATTEMPTS));
                        return;
                    case PhoneAccess::LoginResult::TUNNEL_LOCKED:
                        response = error_response(423, translated(texts::TUNNEL_LOGIN_LOCKED));
                        return;
                    case PhoneAccess::LoginResult::WRONG_CODE:
                        response = error_response(401, translated(texts::WRONG_CODE));
                        return;
                    case PhoneAccess::LoginResult::ACCEPTED: {
                        const auto proto = request.header("X-Forwarded-Proto");
                        const bool secure = proto && equals_ignoring_case(*proto, "https");
                        response = json_response(200, Json{{"ok", true}});
                        response.headers.emplace_back("Set-Cookie", session_cookie(outcome.token, secure));
                        return;
                    }
                }
                return;
            }
            case Answer::ACTION:
                answer_action(exchange);
                return;
        }
    }

    // Routes units added outside the table.
    if (!in_table(request.method, request.path)) {
        if (const PhoneRoute* route = registered(request.method, request.path)) {
            if (!peer_allowed) {
                response = error_response(403, translated(texts::PEER_REFUSED));
            } else if (route->needs_login && !exchange.login.authenticated) {
                response = error_response(401, translated(texts::NOT_LOGGED_IN));
            } else {
                route->handle(exchange);
            }
            return;
        }
    }
    response = error_response(peer_allowed ? 404 : 403,
                              translated(peer_allowed ? texts::NOT_FOUND : texts::LAN_ONLY));
}

}  // namespace vopa::phone
