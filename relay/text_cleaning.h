// Input cleaning of the relay: every request value becomes trimmed, NUL-free text of bounded length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/json.h"

namespace vopa::relay {

// Cleans a text: drops NUL characters, trims Unicode white space at both ends and keeps the first
// `max_chars` code points. The input must be valid UTF-8 (JSON strings are; headers are decoded first).
std::string clean_text(std::string_view text, std::size_t max_chars);

// Cleans a JSON value: absent (nullptr) and null give the empty text, a string is taken as it is and
// any other value is cleaned in its JSON spelling.
std::string clean_value(const Json* value, std::size_t max_chars);

// Header bytes are ISO-8859-1 on the wire; this maps each byte to its code point as UTF-8.
std::string latin1_to_utf8(std::string_view bytes);

// The number of code points of a valid UTF-8 text.
std::size_t count_code_points(std::string_view text);

}  // namespace vopa::relay
