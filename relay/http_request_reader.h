// Reading an HTTP/1.x request head and the relay's body rules, as pure functions over bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "relay/relay_api.h"

namespace vopa::relay {

inline constexpr std::size_t MAX_LINE_BYTES = 8'192;
inline constexpr std::size_t MAX_HEADER_FIELDS = 100;
inline constexpr std::size_t MAX_HEAD_BYTES = 65'536;

struct RequestHead {
    std::string request_line;  // as sent, without the line end
    std::string method;
    std::string target;
    std::string version;
    HeaderList headers;
};

// The outcome of reading a head: error_status 0 means `head` is usable; otherwise the status to answer
// and the message for the error log.
struct HeadParse {
    RequestHead head;
    int error_status = 0;
    std::string error_message;
};

// The offset just past the blank line that ends the head (CRLF or bare LF line ends), or npos.
std::size_t find_head_end(std::string_view buffer);

// The status for a buffer that grew past MAX_HEAD_BYTES without a blank line: 414 while the request line
// itself is unfinished, else 431.
int oversized_head_status(std::string_view buffer);

// Parses the head (request line and header fields, with or without the final blank line).
HeadParse parse_request_head(std::string_view head);

// How many body bytes to read: min(Content-Length, BODY_LIMIT_BYTES); 0 when the field is missing,
// empty, not a whole number, zero or negative.
std::size_t body_bytes_to_read(const HeaderList& headers);

// Keeps a log entry on one line: control characters and backslashes become \xHH.
std::string escape_for_log(std::string_view text);

}  // namespace vopa::relay
