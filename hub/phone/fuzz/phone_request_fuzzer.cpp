// libFuzzer target: raw request bytes through the phone companion's request reading and handling. The
// first byte picks the peer; then comes an HTTP head as the server reads it, and the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/http/request_head.h"
#include "common/json.h"
#include "hub/phone/phone_handler.h"
#include "hub/phone/phone_pages.h"
#include "hub/phone/phone_server.h"
#include "hub/platform/linux/openssl_crypto.h"

namespace {

using namespace vopa::phone;

struct Harness {
    vopa::platform::OpenSslCrypto crypto;
    PhoneAccess access{crypto};
    PhoneHandler handler{access, HandlerConfig{{}, [](std::string_view cookie) -> std::optional<KnownDevice> {
                                                   if (cookie == "trusted") return KnownDevice{"d1", "Handy"};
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

const char* const PEERS[] = {"192.168.1.2", "127.0.0.1", "100.64.0.1", "8.8.8.8", "::1", "fe80::1", "garbage"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    harness.snapshot.lan_only = (data[0] & 0x80) == 0;

    std::size_t head_end = vopa::http::find_head_end(input);
    if (head_end == std::string_view::npos) head_end = input.size();
    const vopa::http::HeadParse parse = vopa::http::parse_request_head(input.substr(0, head_end));
    if (parse.error_status != 0) {
        check(parse.error_status >= 400 && parse.error_status < 600);
        return 0;
    }
    PhoneRequest request = phone_request(parse.head, PEERS[data[0] % (sizeof PEERS / sizeof PEERS[0])], 0);
    request.body = std::string(input.substr(head_end, body_bytes_to_read(request.header("Content-Length"))));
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
