// libFuzzer target: raw request bytes through the phone companion's request handling. The first byte
// picks the peer; then comes an HTTP head ("METHOD target", header lines) and the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/json.h"
#include "hub/phone/phone_handler.h"
#include "hub/phone/phone_pages.h"
#include "hub/platform/linux/openssl_crypto.h"

namespace {

using namespace vopa::phone;

struct Harness {
    vopa::platform::OpenSslCrypto crypto;
    PhoneAccess access{crypto};
    PhoneHandler handler{access, HandlerConfig{{}, [](std::string_view cookie) -> std::optional<std::string> {
                                                   if (cookie == "trusted") return "Handy";
                                                   return std::nullopt;
                                               }}};
    PhoneSnapshot snapshot;

    Harness() {
        access.renew();
        snapshot.games = {{"g1", "Portal <2>", "Steam", true}};
        snapshot.apps = {{"a1", "", "", false}};
        snapshot.online_games = {vopa::Json{{"id", "o1"}, {"url", "https://slope.io/"}}};
        snapshot.web_library = vopa::Json::array({vopa::Json{{"kind", "video"}, {"url", 5}}});
        snapshot.history = vopa::Json::array({vopa::Json{{"title", "x"}, {"duration", -3}}, vopa::Json(7)});
        snapshot.icon_png = "png";
    }
};

void check(bool condition) {
    if (!condition) std::abort();
}

std::string_view take_line(std::string_view& input) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

const char* const PEERS[] = {"192.168.1.2", "127.0.0.1", "100.64.0.1", "8.8.8.8", "::1", "fe80::1", "garbage"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    harness.snapshot.lan_only = (data[0] & 0x80) == 0;

    PhoneRequest request;
    request.peer = PEERS[data[0] % (sizeof PEERS / sizeof PEERS[0])];
    const std::string_view first = take_line(input);
    const std::size_t blank = first.find(' ');
    request.method = std::string(first.substr(0, blank));
    std::string_view target = blank == std::string_view::npos ? std::string_view() : first.substr(blank + 1);
    const std::size_t question = target.find('?');
    request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) {
        std::string_view query = target.substr(question + 1);
        while (!query.empty()) {
            const std::size_t amp = query.find('&');
            const std::string_view pair = query.substr(0, amp);
            query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
            const std::size_t equals = pair.find('=');
            request.query.emplace(std::string(pair.substr(0, equals)),
                                  equals == std::string_view::npos ? std::string() : std::string(pair.substr(equals + 1)));
        }
    }
    for (;;) {
        const std::string_view line = take_line(input);
        if (line.empty()) break;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    request.body = std::string(input.substr(0, body_bytes_to_read(request.header("Content-Length"))));
    check(request.body.size() <= BODY_LIMIT_BYTES);

    const vopa::PhoneExchange exchange = harness.handler.handle(request, harness.snapshot, 1'700'000'000.0);
    const PhoneResponse& response = exchange.response;
    // Every answer carries the shared headers once, and JSON answers are one object.
    check(response.header("X-Frame-Options") == "DENY" && response.header("X-Content-Type-Options") == "nosniff");
    check(!response.header("Content-Type").empty() && !response.header("Cache-Control").empty());
    if (response.header("Content-Type").rfind("application/json", 0) == 0 ||
        response.header("Content-Type") == "application/manifest+json") {
        const vopa::Json answer = vopa::Json::parse(response.body);
        check(answer.is_object());
        if (response.status >= 400) check(answer.at("error").is_string());
    }
    // 421: a host name not ours; 415: a POST that is no JSON; 423: tunnel code logins stopped; 202: an
    // action whose result is still open; 409: an action that cannot be done.
    check(response.status == 200 || response.status == 202 || response.status == 409 ||
          response.status == 400 || response.status == 401 || response.status == 403 ||
          response.status == 404 || response.status == 415 || response.status == 421 ||
          response.status == 423 || response.status == 429);
    check(exchange.actions.size() <= 1);
    // Markup from outside input never leaves the login page unescaped.
    const std::string page = render_login_page(request.body);
    check(request.body.find('<') == std::string::npos || page.find("<div class=\"error\">" + request.body) == std::string::npos);
    return 0;
}
