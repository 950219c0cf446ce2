// The relay calls over the hub's HTTP client.
#include "hub/online/relay_client.h"

#include "common/http/reason_phrase.h"
#include "common/text.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/net/http_client.h"

namespace vopa::online {

namespace {

std::string without_trailing_slashes(std::string_view text) {
    while (text.ends_with('/'))
        text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

RelayClient::RelayClient(std::string_view base, std::string client_id, std::string client_token)
    : base_(without_trailing_slashes(base)),
      client_id_(std::move(client_id)),
      client_token_(std::move(client_token)) {}

RelayClient RelayClient::from_settings(const Json& settings, std::string_view public_relay) {
    // Both sides of the comparison lose their trailing slashes, so the stored public address is
    // recognised with or without a final "/"; an empty setting stays empty, and every call then
    // fails with NO_RELAY.
    std::string base = without_trailing_slashes(read_setting(settings, RELAY_URL));
    if (!base.empty() && base == without_trailing_slashes(PUBLIC_RELAY_URL)) base = std::string(public_relay);
    return RelayClient(base, read_setting(settings, CLIENT_ID), read_setting(settings, CLIENT_TOKEN));
}

Json RelayClient::call(std::string_view path, const Json* payload) const {
    // Checked before any request is built, so a client without an address fails at once and never
    // touches the network.
    if (base_.empty()) throw RelayError(RelayProblem::NO_RELAY, "no relay address is set");
    // Every call sends the client id and token as headers, waits at most TIME_LIMIT_MS (4 s),
    // takes at most 8 MiB of body and can be ended through the stop token the link hands in.
    net::HttpRequest request{
        .url = base_ + std::string(path),
        .headers = {{"User-Agent", net::user_agent()},
                    {"X-Client-ID", client_id_},
                    {"X-Client-Token", client_token_}},
        .time_limit = std::chrono::milliseconds(TIME_LIMIT_MS),
        .max_body_bytes = 8 * 1024 * 1024,
        .stop = stop_,
    };
    net::HttpResponse response;
    try {
        if (payload != nullptr) {
            request.headers.emplace_back("Content-Type", "application/json");
            // ASCII only: every other character goes as a \u sequence.
            response = net::http_post(request, payload->dump(-1, ' ', true, Json::error_handler_t::replace));
        } else {
            response = net::http_get(request);
        }
    } catch (const net::HttpError& error) {
        switch (error.kind()) {
            case net::HttpError::Kind::STATUS: {
                // For example "HTTP 404 Not Found"; the reason phrase is appended only when the
                // status has a known one.
                std::string text = "HTTP " + std::to_string(error.status());
                if (const std::string_view reason = http::reason_phrase(static_cast<int>(error.status()));
                    reason != http::UNKNOWN_REASON)
                    text += " " + std::string(reason);
                // Only 401 and 403 count as DENIED; any other status, for example 500, becomes
                // REJECTED, and both keep the status for the user's text.
                const bool refused = error.status() == 401 || error.status() == 403;
                throw RelayError(refused ? RelayProblem::DENIED : RelayProblem::REJECTED, text,
                                 error.status());
            }
            case net::HttpError::Kind::CANNOT_CONNECT:
                throw RelayError(RelayProblem::UNREACHABLE, error.what());
            case net::HttpError::Kind::TIMED_OUT:
                throw RelayError(RelayProblem::TIMED_OUT, error.what());
            case net::HttpError::Kind::OTHER:
                break;
        }
        // Reached only by Kind::OTHER, whose case breaks out of the switch; every other case has
        // already thrown.
        throw RelayError(RelayProblem::FAILED, error.what());
    }
    const std::string body = repair_utf8(response.body);
    // A body that is empty or only whitespace counts as success and answers an empty object, so a
    // call whose answer has no body does not fail with BAD_ANSWER.
    if (trim(body).empty()) return Json::object();
    // The third argument turns parse exceptions off: invalid JSON comes back as a discarded value,
    // which the next line maps to BAD_ANSWER.
    Json answer = Json::parse(body, nullptr, false);
    if (answer.is_discarded()) throw RelayError(RelayProblem::BAD_ANSWER, "the answer is not JSON");
    return answer;
}

Json RelayClient::heartbeat(std::string_view name, std::string_view game, std::string_view join_uri) const {
    // utf8_prefix cuts each field to its limit (32, 120 and 500), and the app version goes along
    // with every heartbeat.
    const Json payload = {{"name", utf8_prefix(name, NAME_CHARS)},
                          {"game", utf8_prefix(game, GAME_CHARS)},
                          {"join_uri", utf8_prefix(join_uri, JOIN_URI_CHARS)},
                          {"version", std::string(APP_VERSION)}};
    return call("/heartbeat", &payload);
}

Json RelayClient::presence() const {
    return call("/presence", nullptr);
}

Json RelayClient::send(std::string_view text, std::string_view target) const {
    // The text gets the same TEXT_CHARS cap as the chat entry's maximum length; the target is
    // GLOBAL_TARGET ("*") or a partner's id.
    const Json payload = {{"text", utf8_prefix(text, TEXT_CHARS)}, {"to", std::string(target)}};
    return call("/send", &payload);
}

Json RelayClient::messages(long long since) const {
    // `since` is the highest message id already taken in; the default 0 asks for every message the
    // relay still holds.
    return call("/messages?since=" + std::to_string(since), nullptr);
}

Json RelayClient::block(std::string_view target_id, bool blocked) const {
    const Json payload = {{"target_id", std::string(target_id)}, {"blocked", blocked}};
    return call("/block", &payload);
}

}  // namespace vopa::online
