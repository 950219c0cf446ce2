// Text helpers of the web library: white space, capitalised names, percent-decoding, length limits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vopa::web {

// Every run of white space (ASCII and the Unicode spaces, no-break space included) becomes one space;
// the result is trimmed.
std::string collapse_white_space(std::string_view text);

// Each word with a capital first letter and the rest in lower case; a word starts at every letter
// that follows a non-letter ("2048-game" → "2048-Game").
std::string title_case_words(std::string_view text);

// "%41" → "A"; invalid escapes stay as written; the result is valid UTF-8 (bad bytes replaced).
std::string percent_decode(std::string_view text);

// The first `count` characters of UTF-8 text.
std::string cut_chars(std::string_view text, std::size_t count);

// Whether `text` ends with `suffix`, ASCII letters compared without regard to case.
bool iends_with(std::string_view text, std::string_view suffix);

// Position of `needle` in `text` comparing ASCII letters without regard to case; npos when absent.
std::size_t ifind(std::string_view text, std::string_view needle);

}  // namespace vopa::web
