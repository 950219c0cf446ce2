// JSON values written straight into an answer's text, for the list answers that are most of the relay's
// bytes.
#pragma once

#include <string>

namespace vopa::relay {

// A JSON string as the JSON library writes it (non-ASCII as it is, invalid UTF-8 as U+FFFD).
void append_json_string(std::string& out, const std::string& text);
void append_json_number(std::string& out, double value);

}  // namespace vopa::relay
