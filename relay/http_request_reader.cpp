// The relay's rule for how much of a request body it reads.
#include "relay/http_request_reader.h"

#include <cstdint>
#include <string_view>

#include "common/text.h"

namespace vopa::relay {

std::size_t body_bytes_to_read(const HeaderList& headers) {
    const std::string* field = find_header(headers, "Content-Length");
    if (field == nullptr) return 0;
    std::string_view text = trim(*field);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    std::uint64_t length = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;  // also a negative number
        length = length * 10 + static_cast<std::uint64_t>(c - '0');
        if (length > BODY_LIMIT_BYTES) length = BODY_LIMIT_BYTES;
    }
    return static_cast<std::size_t>(length);
}

}  // namespace vopa::relay
