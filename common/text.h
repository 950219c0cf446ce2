// Small text helpers shared by the hub, the relay and the launcher: UTF-8 checks and repair, trimming,
// ASCII case and case folding of the common scripts.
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
// Lower-cases ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters of UTF-8 text, so "ÄRGER"
// and "ärger" compare equal. Other characters, and bytes that are not valid UTF-8, stay as they are.
std::string lower_text(std::string_view text);
// lower_text with the accents of Latin letters taken off ("Grüne Straße" -> "grune strasse"), so a
// search typed without accents finds the names that have them.
std::string fold_text(std::string_view text);
// fold_text with the German umlauts written out as German does without them: ä -> ae, ö -> oe,
// ü -> ue ("Grüne Straße" -> "gruene strasse"), so a search typed that way finds them too.
std::string fold_text_spelled(std::string_view text);
// A text prepared for search in both foldings. Each folding keeps every plain substring a substring, so
// comparing like with like never loses a match; the two together find both ways of writing an umlaut.
struct SearchText {
    std::string folded;
    std::string spelled;
};
SearchText search_text(std::string_view text);
// Whether `key` holds `query` in either folding; an empty query is held by every text.
bool search_matches(const SearchText& key, const SearchText& query);
bool iequals_ascii(std::string_view a, std::string_view b);
bool istarts_with_ascii(std::string_view text, std::string_view prefix);
// Number of code points of valid UTF-8 text.
std::size_t utf8_length(std::string_view text);
// The first `count` code points of valid UTF-8 text.
std::string utf8_prefix(std::string_view text, std::size_t count);

}  // namespace vopa
