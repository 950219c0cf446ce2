// Decoding HTML character references.
#include "hub/web/html_entities.h"

#include "hub/web/text_charset.h"

namespace vopa::web {

namespace {

// Only ASCII letters and digits count, so a name never runs on into bytes of multibyte UTF-8 text.
bool ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Answers -1 for anything that is not a hexadecimal digit, which ends the digit loop in
// decode_numeric.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A numeric reference at text[at] == '&', text[at+1] == '#'; answers the characters it used, 0 when
// it is none.
std::size_t decode_numeric(std::string_view text, std::size_t at, std::string& out) {
    // Skips "&#"; an "x" or "X" right after it switches the digits to base 16.
    std::size_t pos = at + 2;
    const bool hex = pos < text.size() && (text[pos] == 'x' || text[pos] == 'X');
    if (hex) ++pos;
    const std::size_t digits_start = pos;
    std::uint32_t value = 0;
    while (pos < text.size()) {
        const int digit =
            hex ? hex_value(text[pos]) : (text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : -1);
        if (digit < 0) break;
        // Once the value is past 0x10FFFF it stops growing, so a long digit run cannot overflow 32
        // bits, yet every digit is still consumed. For example, "&#x110000;" ends with 0x110000
        // and becomes U+FFFD.
        if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        ++pos;
    }
    // "&#" or "&#x" with no digits is no reference; the caller then keeps the "&" as text.
    if (pos == digits_start) return 0;
    // The closing ";" is optional and counted only when present.
    if (pos < text.size() && text[pos] == ';') ++pos;
    char32_t cp = value;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        cp = 0xFFFD;
    } else if (value >= 0x80 && value <= 0x9F) {
        cp = windows1252_code_point(static_cast<unsigned char>(value));
    }
    append_utf8(out, cp);
    return pos - at;
}

// A named reference at text[at] == '&'; answers the characters it used, 0 when it is none.
std::size_t decode_named(std::string_view text, std::size_t at, bool in_attribute, std::string& out) {
    // The scan stops after 40 name characters, which bounds the prefix search below.
    std::size_t end = at + 1;
    while (end < text.size() && ascii_alnum(text[end]) && end - at <= 40)
        ++end;
    if (end == at + 1) return 0;
    const std::string_view name = text.substr(at + 1, end - at - 1);
    if (end < text.size() && text[end] == ';') {
        std::string with_semicolon(name);
        with_semicolon += ';';
        if (const auto found = html_entity(with_semicolon)) {
            out += *found;
            return end + 1 - at;
        }
    }
    // Legacy names stand without ";", as the longest known prefix of what follows.
    for (std::size_t length = name.size(); length > 0; --length) {
        const auto found = html_entity(name.substr(0, length));
        if (!found) continue;
        const std::size_t next = at + 1 + length;
        // The attribute rule answers 0 at the longest match rather than trying a shorter prefix,
        // so the whole "&" run stays as written.
        if (in_attribute && next < text.size() && (ascii_alnum(text[next]) || text[next] == '=')) return 0;
        out += *found;
        return length + 1;
    }
    return 0;
}

}  // namespace

// Text between references is copied unchanged. Each "&" goes to the numeric decoder when "#"
// follows it, and to the named decoder otherwise.
std::string decode_html_references(std::string_view text, bool in_attribute) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, amp - pos));
        std::size_t used = 0;
        if (amp + 1 < text.size() && text[amp + 1] == '#') {
            used = decode_numeric(text, amp, out);
        } else {
            used = decode_named(text, amp, in_attribute, out);
        }
        // A failed reference keeps its "&" and scanning resumes right after it, so "& b" and "&;"
        // come out unchanged.
        if (used == 0) {
            out += '&';
            used = 1;
        }
        pos = amp + used;
    }
    return out;
}

}  // namespace vopa::web
