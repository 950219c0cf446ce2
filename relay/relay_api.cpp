// The relay's HTTP API: routes, payload and query parsing, cleaning and the JSON answers.
#include "relay/relay_api.h"

#include <limits>
#include <optional>

#include "common/http/gzip.h"
#include "relay/json_text.h"
#include "relay/text_cleaning.h"

namespace vopa::relay {
namespace {

// Per-field limits passed to clean_text and clean_value. ID_CHARS bounds both the client id and
// any id a payload names as a target.
constexpr std::size_t ID_CHARS = 80;
constexpr std::size_t TOKEN_CHARS = 160;
constexpr std::size_t NAME_CHARS = 32;
constexpr std::size_t GAME_CHARS = 120;
constexpr std::size_t JOIN_URI_CHARS = 500;
constexpr std::size_t VERSION_CHARS = 32;
constexpr std::size_t TEXT_CHARS = 1'000;

// Returns -1 for anything that is not a hex digit, so form_decode can test both digits before
// decoding.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding: "+" is a blank, "%XX" a byte, a broken escape stays as it is.
std::string form_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
                   hex_value(text[i + 2]) >= 0) {
            // High digit times 16 plus low digit: "%4a" gives 4 * 16 + 10 = 74. A "%" without two
            // hex digits after it, as in a trailing "%4", falls through and is copied unchanged.
            out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool is_blank(char c) {
    // Besides the space, this covers the ASCII control range from tab through carriage return (9
    // to 13), which includes newline, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A whole decimal number with optional blanks around it and an optional sign.
bool parse_integer(std::string_view text, std::int64_t& value) {
    // Blanks are trimmed before the sign, so " -5 " parses as -5, but "- 5" fails because the
    // blank stays in front of the digit.
    text = trim_blanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    std::int64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const int digit = c - '0';
        // Once the next step would pass the 64-bit maximum, result is pinned at MAX and stays
        // there, since MAX is always above (MAX - digit) / 10. So "99999999999999999999" yields
        // MAX.
        result = (result > (MAX - digit) / 10) ? MAX : result * 10 + digit;
    }
    // A saturated negative number becomes -MAX, which fits the signed range without overflow.
    value = negative ? -result : result;
    return true;
}

Credentials credentials_of(const HeaderList& headers, std::string_view address) {
    const std::string* id = find_header(headers, "X-Client-ID");
    const std::string* token = find_header(headers, "X-Client-Token");
    // A missing header becomes an empty string, which the service then refuses as missing_auth.
    // Header bytes are read as Latin-1 and converted to UTF-8 before cleaning and cutting to the
    // limit.
    return {id ? clean_text(latin1_to_utf8(*id), ID_CHARS) : std::string(),
            token ? clean_text(latin1_to_utf8(*token), TOKEN_CHARS) : std::string(), std::string(address)};
}

// Returns nullptr for an absent key; clean_value and is_truthy are given that null pointer
// directly.
const Json* field(const Json& payload, const char* key) {
    const auto found = payload.find(key);
    return found == payload.end() ? nullptr : &*found;
}

ApiResponse answer(int status, const Json& body) {
    return {status, body.dump()};
}

ApiResponse success() {
    return answer(200, Json{{"ok", true}});
}

ApiResponse refusal(Outcome outcome) {
    struct Refusal {
        int status;
        const char* error;
    };
    // Used for any outcome the switch does not name: a 500 status with the error "error".
    Refusal r{500, "error"};
    switch (outcome) {
        case Outcome::missing_auth:
            r = {403, "missing auth"};
            break;
        case Outcome::unknown_client:
            r = {403, "unknown client"};
            break;
        case Outcome::bad_token:
            r = {403, "bad token"};
            break;
        case Outcome::empty:
            r = {400, "empty"};
            break;
        case Outcome::blocked:
            r = {403, "blocked"};
            break;
        case Outcome::rate_limited:
            r = {429, "rate limit"};
            break;
        case Outcome::bad_target:
            r = {400, "bad target"};
            break;
        case Outcome::not_found:
            r = {404, "not found"};
            break;
        case Outcome::ok:
            // refusal(ok) answers 200 with success, so callers can pass an outcome through without
            // checking it first.
            return success();
    }
    return answer(r.status, Json{{"ok", false}, {"error", r.error}});
}

ApiResponse outcome_answer(Outcome outcome) {
    return outcome == Outcome::ok ? success() : refusal(outcome);
}

// The list answers are written directly (relay/json_text.h): they are most of the relay's output bytes, and
// building them as JSON values first costs more than the database work.
ApiResponse presence_answer(const PresenceResult& result, bool gzip) {
    if (result.outcome != Outcome::ok) return refusal(result.outcome);
    const PresenceSnapshot& snapshot = *result.snapshot;
    // Only when nobody is cut for this caller can the shared body, or its shared gzip form, be
    // sent without copying.
    if (snapshot.lists_everyone(result.cutoff, result.hidden)) {
        return gzip ? ApiResponse{200, snapshot.gzip_body(), true} : ApiResponse{200, snapshot.body()};
    }
    // Callers with blocks, and everyone for the moment after a user went offline, get their own cut.
    std::string body = snapshot.body_for(result.cutoff, result.hidden);
    // A per-caller cut is compressed again for every request, because its content depends on the
    // caller and the cutoff.
    return gzip ? ApiResponse{200, http::gzip_compress(body, 1), true} : ApiResponse{200, std::move(body)};
}

ApiResponse messages_answer(const MessagesResult& result) {
    if (result.outcome != Outcome::ok) return refusal(result.outcome);
    std::string body = R"({"ok":true,"messages":[)";
    bool first = true;
    for (const RelayMessage& message : result.messages) {
        body += first ? "{\"id\":" : ",{\"id\":";
        first = false;
        // The message id is written as a bare JSON integer, not as a string.
        body += std::to_string(message.id);
        body += ",\"from\":";
        append_json_string(body, message.from);
        body += ",\"from_name\":";
        append_json_string(body, message.from_name);
        body += ",\"to\":";
        append_json_string(body, message.to);
        body += ",\"text\":";
        append_json_string(body, message.text);
        body += ",\"created\":";
        append_json_number(body, message.created);
        body += '}';
    }
    body += "]}";
    return {200, std::move(body)};
}

}  // namespace

std::int64_t parse_since(std::string_view query) {
    while (!query.empty()) {
        // Pairs are split at "&". A pair without "=" is skipped, and so is a pair whose decoded
        // key is not exactly "since", so "sinc%65=5" counts as since.
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        if (form_decode(pair.substr(0, equals)) != "since") continue;
        const std::string value = form_decode(pair.substr(equals + 1));
        if (value.empty()) continue;  // blank values do not count as given
        std::int64_t since = 0;
        // The first non-blank since value decides the result: "since=abc&since=5" gives 0, because
        // the loop returns without looking at later pairs.
        if (!parse_integer(value, since)) return 0;
        // Negative values are clamped to 0, so "since=-3" and a missing parameter both give 0.
        return since < 0 ? 0 : since;
    }
    return 0;
}

Json parse_payload(std::string_view body) {
    // A byte-order mark is not JSON text.
    if (body.starts_with("\xEF\xBB\xBF")) return Json::object();
    // Parsing with exceptions turned off: broken text yields a discarded value rather than a
    // throw.
    Json payload = Json::parse(body.begin(), body.end(), nullptr, false);
    // A valid non-object, such as an array or a number, also becomes the empty object, so every
    // field lookup then gives nullptr.
    if (payload.is_discarded() || !payload.is_object()) return Json::object();
    return payload;
}

bool is_truthy(const Json* value) {
    // An absent field counts as true, so a /block payload without "blocked" sets the block.
    if (value == nullptr) return true;
    switch (value->type()) {
        case Json::value_t::null:
            return false;
        case Json::value_t::boolean:
            return value->get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // Every number type is compared as a double, so 0, 0.0 and -0.0 are all false.
            return value->get<double>() != 0;
        case Json::value_t::string:
            return !value->get_ref<const std::string&>().empty();
        case Json::value_t::array:
        case Json::value_t::object:
            return !value->empty();
        default:
            // Any remaining JSON type, such as a binary value, counts as true.
            return true;
    }
}

ApiResponse RelayApi::handle(std::string_view method, std::string_view target, const HeaderList& headers,
                             std::string_view body, std::string_view address) const {
    const std::size_t query_start = target.find('?');
    // The path ends at whichever of "?" and "#" comes first; min also handles npos. For example,
    // "/messages?since=5#top" gives path "/messages" and query "since=5".
    const std::string_view path = target.substr(0, std::min(query_start, target.find('#')));
    std::string_view query;
    if (query_start != std::string_view::npos) {
        query = target.substr(query_start + 1);
        query = query.substr(0, query.find('#'));
    }

    if (method == "GET") {
        // /health is the only route answered without reading credentials.
        if (path == "/health") return answer(200, Json{{"ok", true}, {"service", "Vopa Relay"}});
        const Credentials credentials = credentials_of(headers, address);
        if (path == "/presence") {
            // The answer is gzipped only if the Accept-Encoding header allows it.
            return presence_answer(service_.presence(credentials),
                                   http::accepts_gzip(find_header(headers, "Accept-Encoding")));
        }
        if (path == "/messages") return messages_answer(service_.messages(credentials, parse_since(query)));
        // An unknown GET path still authenticates first, so a caller with bad credentials gets its
        // auth refusal instead of 404, and only an authenticated caller sees 404.
        const Outcome outcome = service_.authenticate(credentials);
        return refusal(outcome == Outcome::ok ? Outcome::not_found : outcome);
    }
    if (method == "POST") {
        // The payload is parsed from at most BODY_LIMIT_BYTES of the body; bytes past that limit
        // are never looked at.
        const Json payload = parse_payload(body.substr(0, BODY_LIMIT_BYTES));
        const Credentials credentials = credentials_of(headers, address);
        if (path == "/heartbeat") {
            return outcome_answer(
                service_.heartbeat(credentials, {clean_value(field(payload, "name"), NAME_CHARS),
                                                 clean_value(field(payload, "game"), GAME_CHARS),
                                                 clean_value(field(payload, "join_uri"), JOIN_URI_CHARS),
                                                 clean_value(field(payload, "version"), VERSION_CHARS)}));
        }
        if (path == "/send") {
            return outcome_answer(service_.send(credentials, clean_value(field(payload, "text"), TEXT_CHARS),
                                                clean_value(field(payload, "to"), ID_CHARS)));
        }
        if (path == "/block") {
            return outcome_answer(service_.block(credentials,
                                                 clean_value(field(payload, "target_id"), ID_CHARS),
                                                 is_truthy(field(payload, "blocked"))));
        }
        const Outcome outcome = service_.authenticate(credentials);
        return refusal(outcome == Outcome::ok ? Outcome::not_found : outcome);
    }
    // Every method other than GET and POST gets 501, before any credentials are read.
    return answer(501, Json{{"ok", false}, {"error", "not implemented"}});
}

}  // namespace vopa::relay
