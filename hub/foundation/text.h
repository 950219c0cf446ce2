// Small text helpers shared by every layer: UTF-8 checks and repair, trimming, ASCII case.
#pragma once

#include <string>
#include <string_view>

namespace vopa {

bool is_valid_utf8(std::string_view text);
// Replaces every invalid UTF-8 sequence by U+FFFD.
std::string repair_utf8(std::string_view text);
// Trims Unicode-agnostic ASCII white space (space, tab, CR, LF, FF, VT) at both ends.
std::string_view trim(std::string_view text);
std::string to_lower_ascii(std::string_view text);
bool iequals_ascii(std::string_view a, std::string_view b);
bool istarts_with_ascii(std::string_view text, std::string_view prefix);
// Number of code points of valid UTF-8 text.
std::size_t utf8_length(std::string_view text);
// The first `count` code points of valid UTF-8 text.
std::string utf8_prefix(std::string_view text, std::size_t count);

}  // namespace vopa
