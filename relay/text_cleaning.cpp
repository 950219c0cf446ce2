// Input cleaning of the relay: NUL removal, Unicode trimming and cutting by code points.
#include "relay/text_cleaning.h"

#include <cstdint>

namespace vopa::relay {
namespace {

// Decodes the code point at `pos` of valid UTF-8 and returns its byte length.
std::size_t decode_at(std::string_view text, std::size_t pos, char32_t& code_point) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
        code_point = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        code_point = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        code_point = lead & 0x1F;
    } else {
        code_point = lead;
        return 1;
    }
    // A lead byte without its continuation bytes (cut off, or followed by another character) stands
    // alone, so the next character is never swallowed into it.
    if (pos + length > text.size()) {
        code_point = 0xFFFD;
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            code_point = 0xFFFD;
            return 1;
        }
        code_point = (code_point << 6) | (next & 0x3F);
    }
    return length;
}

// Unicode White_Space, the characters a trim removes.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

std::string clean_text(std::string_view text, std::size_t max_chars) {
    std::string without_nul;
    without_nul.reserve(text.size());
    for (char c : text) {
        if (c != '\0') without_nul.push_back(c);
    }
    std::string_view rest = without_nul;

    // Leading white space.
    std::size_t start = 0;
    while (start < rest.size()) {
        char32_t c = 0;
        const std::size_t length = decode_at(rest, start, c);
        if (!is_white_space(c)) break;
        start += length;
    }
    // Walk forward once: remember where the last non-blank character ends and where the cut falls.
    std::size_t last_kept_end = start;
    std::size_t count = 0;
    std::size_t cut = std::string_view::npos;
    for (std::size_t pos = start; pos < rest.size();) {
        char32_t c = 0;
        const std::size_t length = decode_at(rest, pos, c);
        pos += length;
        if (!is_white_space(c)) last_kept_end = pos;
        if (++count == max_chars && cut == std::string_view::npos) cut = pos;
    }
    std::size_t stop = last_kept_end;
    if (max_chars == 0) stop = start;
    // The cut applies after trimming, so trailing blanks inside the first n characters stay.
    if (cut != std::string_view::npos && cut < stop) stop = cut;
    return std::string(rest.substr(start, stop - start));
}

std::string clean_value(const Json* value, std::size_t max_chars) {
    if (value == nullptr || value->is_null()) return {};
    if (value->is_string()) return clean_text(value->get_ref<const std::string&>(), max_chars);
    return clean_text(value->dump(), max_chars);
}

std::string latin1_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

std::size_t count_code_points(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace vopa::relay
