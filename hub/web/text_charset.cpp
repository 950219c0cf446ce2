// Decoding page bytes to UTF-8.
#include "hub/web/text_charset.h"

#include <array>

#include "common/text.h"

namespace vopa::web {

Charset charset_from_label(std::string_view label) {
    // Trimmed and lowercased first, so " ISO-8859-1 " matches "iso-8859-1" and gives Windows1252.
    const std::string name = to_lower_ascii(trim(label));
    static constexpr std::array<std::string_view, 4> UTF8{"utf-8", "utf8", "unicode-1-1-utf-8",
                                                          "x-unicode20utf8"};
    static constexpr std::array<std::string_view, 17> LATIN{
        "windows-1252", "cp1252",          "x-cp1252", "iso-8859-1", "iso8859-1",     "iso_8859-1",
        "iso-ir-100",   "latin1",          "l1",       "ibm819",     "cp819",         "csisolatin1",
        "iso88591",     "iso_8859-1:1987", "us-ascii", "ascii",      "ansi_x3.4-1968"};
    for (const std::string_view known : UTF8)
        if (name == known) return Charset::Utf8;
    for (const std::string_view known : LATIN)
        if (name == known) return Charset::Windows1252;
    // Any label outside both lists, such as "shift_jis", is Unknown, which decode_text treats like
    // UTF-8.
    return Charset::Unknown;
}

std::string charset_parameter(std::string_view content_type) {
    const std::string lower = to_lower_ascii(content_type);
    std::size_t at = 0;
    // Each hit of "charset" is accepted only when it starts the string or follows ';', a space or
    // a tab, so text like "xcharset=" is skipped and the search resumes past it.
    while ((at = lower.find("charset", at)) != std::string::npos) {
        std::size_t pos = at + 7;
        const bool starts_parameter =
            at == 0 || lower[at - 1] == ';' || lower[at - 1] == ' ' || lower[at - 1] == '\t';
        while (pos < lower.size() && (lower[pos] == ' ' || lower[pos] == '\t'))
            ++pos;
        if (!starts_parameter || pos >= lower.size() || lower[pos] != '=') {
            at = pos;
            continue;
        }
        ++pos;
        while (pos < lower.size() && (lower[pos] == ' ' || lower[pos] == '\t'))
            ++pos;
        std::string value;
        // For "text/html; charset=\"UTF-8\"" the name starts at 11, '=' stands at 18 and a quote
        // at 19, so the value reads up to the closing quote: "utf-8". Unquoted values stop at ';'
        // or a space.
        const char quote =
            pos < lower.size() && (lower[pos] == '"' || lower[pos] == '\'') ? lower[pos] : '\0';
        if (quote != '\0') ++pos;
        while (pos < lower.size() && lower[pos] != ';' &&
               (quote != '\0' ? lower[pos] != quote : lower[pos] != ' '))
            value += lower[pos++];
        // The value comes from the lowercased copy, so it is always lowercase.
        return std::string(trim(value));
    }
    return "";
}

char32_t windows1252_code_point(unsigned char byte) {
    static constexpr std::array<char32_t, 32> HIGH{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Only bytes 0x80 to 0x9F are looked up, at HIGH[byte - 0x80]; every other byte is its own
    // code point, so 0xE9 gives U+00E9.
    if (byte >= 0x80 && byte <= 0x9F) return HIGH[byte - 0x80];
    return byte;
}

void append_utf8(std::string& out, char32_t cp) {
    // Values above U+10FFFF and surrogate values become U+FFFD, so the output stays valid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string decode_text(std::string_view bytes, Charset charset) {
    // Every charset other than Windows1252, Unknown included, goes through repair_utf8.
    if (charset != Charset::Windows1252) return repair_utf8(bytes);
    std::string out;
    // An eighth extra is reserved because each byte from 0x80 up grows to two or three bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // For example 0xE9 becomes the two bytes C3 A9.
            append_utf8(out, windows1252_code_point(byte));
        }
    }
    return out;
}

}  // namespace vopa::web
