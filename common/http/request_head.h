// Reading an HTTP/1.x request head, as pure functions over bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vopa::http {

inline constexpr std::size_t MAX_LINE_BYTES = 8'192;
inline constexpr std::size_t MAX_HEADER_FIELDS = 100;
inline constexpr std::size_t MAX_HEAD_BYTES = 65'536;

// Header fields as they arrived: raw bytes, names in any case, repeated names kept in order.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The first value of a header (names compared without case), or nullptr.
const std::string* find_header(const HeaderList& headers, std::string_view name);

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

// Keeps a log entry on one line: control characters and backslashes become \xHH.
std::string escape_for_log(std::string_view text);

}  // namespace vopa::http
