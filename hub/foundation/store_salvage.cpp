#include "hub/foundation/store_salvage.h"

#include <optional>
#include <string>
#include <vector>

namespace vopa {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view SPACE = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// Walks JSON text outside of strings. A line end also ends a string: JSON never holds one raw, so a
// lost quote damages one line of a store (they are written one value per line), not the rest.
class Scanner {
  public:
    // Answers whether `c` at the current position lies outside every string, and advances.
    bool outside_string(char c) {
        if (in_string_) {
            if (escaped_) {
                escaped_ = false;
            } else if (c == '\\') {
                escaped_ = true;
            } else if (c == '"' || c == '\n') {
                in_string_ = false;
            }
            return false;
        }
        if (c == '"') {
            in_string_ = true;
            return false;
        }
        return true;
    }

  private:
    bool in_string_ = false;
    bool escaped_ = false;
};

struct Parts {
    std::vector<std::string_view> complete;
    std::string_view unfinished;  // the text after the last separator of a container that never closed
};

// Splits the inside of the outermost container (opened by `open`) at its own commas. A closing
// bracket with more than space after it is a stray one: the container ends at its last closing bracket.
Parts split_outermost(std::string_view text, char open, char close) {
    Parts parts;
    const auto start = text.find(open);
    if (start == std::string_view::npos) return parts;
    Scanner scanner;
    int depth = 0;
    std::size_t part_start = start + 1;
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (!scanner.outside_string(c)) continue;
        if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if (c == close && trimmed(text.substr(i + 1)).empty()) {
            parts.complete.push_back(text.substr(part_start, i - part_start));
            return parts;
        } else if (c == ',' && depth == 0) {
            parts.complete.push_back(text.substr(part_start, i - part_start));
            part_start = i + 1;
        }
    }
    parts.unfinished = text.substr(part_start);
    return parts;
}

// The first list or map in `text` up to its own closing bracket, or nothing when it never closes.
std::optional<std::string_view> first_container(std::string_view text) {
    const auto start = text.find_first_of("{[");
    if (start == std::string_view::npos) return std::nullopt;
    Scanner scanner;
    int depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (!scanner.outside_string(c)) continue;
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return text.substr(start, i - start + 1);
    }
    return std::nullopt;
}

std::optional<Json> parsed(std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// One element: as it stands, else the list or map inside it with the stray characters around removed.
std::optional<Json> element(std::string_view part) {
    part = trimmed(part);
    if (part.empty()) return std::nullopt;
    if (auto value = parsed(part)) return value;
    if (auto inner = first_container(part)) return parsed(*inner);
    return std::nullopt;
}

// Of a store cut short, the last element counts only when it closes by itself (a list, a map or a
// text): a number or a word cut short would read as another value.
bool closes_by_itself(std::string_view part) {
    part = trimmed(part);
    return !part.empty() && (part.back() == '}' || part.back() == ']' || part.back() == '"');
}

std::string_view without_byte_order_mark(std::string_view text) {
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

}  // namespace

Salvaged salvage_list(std::string_view text) {
    Salvaged result{Json::array()};
    Parts parts = split_outermost(without_byte_order_mark(text), '[', ']');
    if (closes_by_itself(parts.unfinished)) parts.complete.push_back(parts.unfinished);
    for (std::string_view part : parts.complete) {
        if (std::optional<Json> value = element(part)) result.value.push_back(std::move(*value));
    }
    result.recovered = result.value.size();
    return result;
}

Salvaged salvage_map(std::string_view text) {
    Salvaged result{Json::object()};
    Parts parts = split_outermost(without_byte_order_mark(text), '{', '}');
    if (closes_by_itself(parts.unfinished)) parts.complete.push_back(parts.unfinished);
    for (std::string_view part : parts.complete) {
        part = trimmed(part);
        // "key": value — the key is the first text, the value what follows its colon.
        if (!part.starts_with('"')) continue;
        Scanner scanner;
        std::size_t key_end = 0;
        for (std::size_t i = 0; i < part.size() && key_end == 0; ++i) {
            if (scanner.outside_string(part[i]) && i > 0) key_end = i;
        }
        const auto colon = part.find_first_not_of(SPACE, key_end);
        if (key_end == 0 || colon == std::string_view::npos || part[colon] != ':') continue;
        const std::optional<Json> key = parsed(part.substr(0, key_end));
        std::optional<Json> value = element(part.substr(colon + 1));
        if (!key || !key->is_string() || !value) continue;
        result.value[key->get<std::string>()] = std::move(*value);
    }
    result.recovered = result.value.size();
    return result;
}

}  // namespace vopa
