// The relay's HTTP API as a plain function of the request: route, parse, clean, call the rules, answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/http/request_head.h"
#include "common/json.h"
#include "relay/relay_service.h"

namespace vopa::relay {

inline constexpr std::size_t BODY_LIMIT_BYTES = 65'536;

using http::find_header;
using http::HeaderList;

struct ApiResponse {
    int status = 200;
    std::string body;   // one JSON object
    bool gzip = false;  // the body is gzip-compressed (sent with Content-Encoding: gzip)
};

// The `since` query parameter: the first non-blank value as a whole decimal number; negative, missing or
// unreadable values give 0, values past the 64-bit range saturate.
std::int64_t parse_since(std::string_view query);
// The request body as a JSON object; anything that is not valid UTF-8 JSON text of an object is empty.
Json parse_payload(std::string_view body);
// The truth value of "blocked": absent means true; false, 0, null, "", [] and {} mean false.
bool is_truthy(const Json* value);

class RelayApi {
  public:
    explicit RelayApi(RelayService& service) : service_(service) {}

    // Answers one GET or POST request (other methods are answered 501). `target` is the request target
    // as sent, `body` is at most BODY_LIMIT_BYTES, `address` the key of the peer's address
    // (address_key(); empty: counted by no per-address limit). Throws StoreError when the database
    // fails; the caller then drops the connection without an answer.
    ApiResponse handle(std::string_view method, std::string_view target, const HeaderList& headers,
                       std::string_view body, std::string_view address = {}) const;

  private:
    RelayService& service_;
};

}  // namespace vopa::relay
