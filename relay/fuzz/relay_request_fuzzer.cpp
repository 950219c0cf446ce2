// libFuzzer target: raw request bytes through the relay's head parser, body rule and request function.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/http/request_head.h"
#include "common/json.h"
#include "relay/http_request_reader.h"
#include "relay/relay_api.h"
#include "relay/relay_clock.h"
#include "relay/relay_service.h"
#include "relay/sqlite_relay_store.h"
#include "relay/text_cleaning.h"

namespace {

using namespace vopa::relay;

// One in-memory relay for the whole run, with a registered client the dictionary knows.
struct Harness {
    SystemClock clock;
    SqliteRelayStore store{":memory:"};
    RelayService service{store, clock};
    RelayApi api{service};

    Harness() {
        service.heartbeat({"fuzz", "secret"}, {"Fuzz", "", "", ""});
        service.heartbeat({"peer", "secret"}, {"Peer", "", "", ""});
    }
};

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::size_t head_end = vopa::http::find_head_end(input);
    if (head_end == std::string_view::npos) head_end = input.size();
    const vopa::http::HeadParse parse = vopa::http::parse_request_head(input.substr(0, head_end));
    if (parse.error_status != 0) {
        check(parse.error_status >= 400 && parse.error_status < 600);
        return 0;
    }
    const std::string_view body = input.substr(head_end, body_bytes_to_read(parse.head.headers));
    check(body.size() <= BODY_LIMIT_BYTES);

    const ApiResponse response =
        harness.api.handle(parse.head.method, parse.head.target, parse.head.headers, body);
    // Every answer is one JSON object with "ok", and a refusal names its reason.
    const vopa::Json answer = vopa::Json::parse(response.body);
    check(answer.is_object() && answer.at("ok").is_boolean());
    check(answer.at("ok").get<bool>() == (response.status == 200));
    if (response.status != 200) check(answer.at("error").is_string());

    // The cleaning rule on the body text: bounded, NUL-free, trimmed.
    if (vopa::Json::accept(body)) {
        const std::string cleaned = clean_text(std::string(body), 7);
        check(count_code_points(cleaned) <= 7 && cleaned.find('\0') == std::string::npos);
    }
    return 0;
}
