// Percent-encoding of text for URL paths and queries.
#pragma once

#include <string>
#include <string_view>

namespace vopa::net {

// UTF-8 bytes of `text` percent-encoded with uppercase hex; letters, digits, "_.-~" and the
// characters in `keep` stay as they are.
std::string percent_encode(std::string_view text, std::string_view keep = "");

}  // namespace vopa::net
