// Reading "key" "value" pairs from Valve's quoted key/value text files (app manifests, library lists).
#include "hub/games/sources/quoted_value.h"

#include <optional>

#include "common/text.h"

namespace vopa::games {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

struct Match {
    std::size_t value_begin;
    std::size_t value_end;  // position of the closing quote
};

// The pair whose quoted key starts at `at`, or nothing when the text there is no such pair.
std::optional<Match> match_at(std::string_view text, std::size_t at, std::string_view key, bool allow_empty) {
    std::size_t pos = at + 1 + key.size();
    if (pos >= text.size() || text[pos] != '"') return std::nullopt;
    ++pos;
    std::size_t blanks = pos;
    while (pos < text.size() && is_space(text[pos]))
        ++pos;
    if (pos == blanks || pos >= text.size() || text[pos] != '"') return std::nullopt;
    std::size_t begin = pos + 1;
    std::size_t close = text.find('"', begin);
    if (close == std::string_view::npos) return std::nullopt;
    if (close == begin && !allow_empty) return std::nullopt;
    return Match{begin, close};
}

// Visits each pair in text order; later searches start after the previous pair, as a regular
// expression scan would. `visit` returns false to stop.
template <typename Visit>
void scan_pairs(std::string_view text, std::string_view key, bool allow_empty, Visit visit) {
    const std::size_t span = key.size() + 2;
    std::size_t at = 0;
    while (at + span <= text.size()) {
        std::size_t quote = text.find('"', at);
        if (quote == std::string_view::npos || quote + span > text.size()) return;
        if (iequals_ascii(text.substr(quote + 1, key.size()), key)) {
            if (auto match = match_at(text, quote, key, allow_empty)) {
                if (!visit(text.substr(match->value_begin, match->value_end - match->value_begin))) return;
                at = match->value_end + 1;
                continue;
            }
        }
        at = quote + 1;
    }
}

}  // namespace

std::string extract_quoted_value(std::string_view text, std::string_view key) {
    std::string found;
    scan_pairs(text, key, /*allow_empty=*/true, [&](std::string_view value) {
        found.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            found.push_back(value[i]);
            if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '\\') ++i;
        }
        return false;
    });
    return found;
}

std::vector<std::string> extract_quoted_values(std::string_view text, std::string_view key) {
    std::vector<std::string> values;
    scan_pairs(text, key, /*allow_empty=*/false, [&](std::string_view value) {
        values.emplace_back(value);
        return true;
    });
    return values;
}

}  // namespace vopa::games
