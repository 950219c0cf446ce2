// Reading "key" "value" pairs from Valve's quoted key/value text files (app manifests, library lists).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vopa::games {

// The first value that follows "key" (quoted, matched ignoring ASCII case), at least one white-space
// character and a quoted value (possibly empty, never holding a quote), with doubled backslashes
// made single; "" when there is none.
std::string extract_quoted_value(std::string_view text, std::string_view key);

// Every non-empty value that follows "key" that way, in text order, exactly as written.
std::vector<std::string> extract_quoted_values(std::string_view text, std::string_view key);

}  // namespace vopa::games
