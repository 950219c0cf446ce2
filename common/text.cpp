// Small text helpers shared by the hub, the relay and the launcher: UTF-8 checks and repair, trimming,
// ASCII case and case folding of the common scripts.
#include "common/text.h"

#include <algorithm>
#include <cstdint>

namespace vopa {

namespace {

// Lower-cases single code points of the scripts the header names, by fixed offsets or pair rules;
// anything else comes back unchanged.
char32_t lower_code_point(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;  // U+00D7 is the multiplication sign
    // In Latin Extended-A a capital and its small letter sit side by side, and which one comes
    // first flips between these runs: U+0100 gives U+0101, while U+0139 gives U+013A.
    if (c >= 0x100 && c <= 0x137) return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c % 2 == 0) ? c + 1 : c;
    // The one capital here whose small letter lies in Latin-1: U+0178 maps to U+00FF.
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x386) return 0x3AC;
    // Accented Greek capitals share no single offset: U+0388 to U+038A move by 37, U+038E and
    // U+038F by 63.
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    // U+03A2 is unassigned and stays as it is.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    // The Cyrillic capitals U+0400 to U+040F lie 80 below their small forms, and U+0410 to U+042F
    // lie 32 below.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    return c;
}

// Writes one, two or three bytes. Callers pass only code points decoded from two-byte sequences or
// their lowered forms, all below U+0800, so no four-byte form is needed.
void append_utf8_code_point(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is invalid (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t valid_sequence_length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // Leads C0 and C1 could only encode ASCII in two bytes, so they start no valid sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte of at least A0, which rules out overlong forms. ED may go only to
        // 9F, which rules out the surrogates U+D800 to U+DFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 with a second byte below 90 would be overlong, and F4 above 8F would pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Continuation bytes used as leads, and the leads F5 to FF, end here.
        return 0;
    }
    // A sequence cut off by the end of the text is invalid as a whole.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = valid_sequence_length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Replaces one byte at a time, so a cut-off sequence costs one U+FFFD per byte. E2 82 at the end
// gives two: the lead fails as truncated and the stray 82 fails as no lead.
std::string repair_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = valid_sequence_length(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// Returns a view into the caller's text, which has to outlive it; a text of only white space
// becomes empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string to_lower_ascii(std::string_view text) {
    std::string out(text);
    // Only A to Z change. Bytes at 0x80 and above are untouched, so UTF-8 stays valid.
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool iequals_ascii(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool istarts_with_ascii(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && iequals_ascii(text.substr(0, prefix.size()), prefix);
}

// Counts every byte that is not a continuation byte (10xxxxxx), so "é" (C3 A9) counts as one.
std::size_t utf8_length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Cuts before the lead byte of code point number `count`, counted from 0. For "aéb" and 2: 'a' is
// 0, C3 is 1, A9 is skipped and 'b' is 2, so "aé" is returned. A count at or past the length
// returns the whole text.
std::string utf8_prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

namespace {

// The base letters of U+00C0 ... U+017F, lower case; "" keeps the character (× and ÷).
constexpr std::string_view LATIN_BASE[] = {
    // U+00C0
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "ss",
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "y",
    // U+0100
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "d",
    "d",
    "d",
    "d",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "g",
    "g",
    "g",
    "g",
    "g",
    "g",
    "g",
    "g",
    "h",
    "h",
    "h",
    "h",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "ij",
    "ij",
    "j",
    "j",
    "k",
    "k",
    "k",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "o",
    "oe",
    "oe",
    "r",
    "r",
    "r",
    "r",
    "r",
    "r",
    "s",
    "s",
    "s",
    "s",
    "s",
    "s",
    "s",
    "s",
    "t",
    "t",
    "t",
    "t",
    "t",
    "t",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "w",
    "w",
    "y",
    "y",
    "y",
    "z",
    "z",
    "z",
    "z",
    "z",
    "z",
    "s",
};

// Copies `text`, lower-casing ASCII and handing every two-byte code point to `map`, which appends its
// form; only two-byte sequences hold the letters that change here, everything else is copied.
template <class Map>
std::string map_two_byte_letters(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<std::uint8_t>(text[i]);
        if (b0 < 0x80) {
            out.push_back(b0 >= 'A' && b0 <= 'Z' ? static_cast<char>(b0 + 32) : static_cast<char>(b0));
            ++i;
            continue;
        }
        // Only a C2 to DF lead with a continuation byte after it is decoded; a lone lead falls
        // through and is copied.
        if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < text.size()) {
            const auto b1 = static_cast<std::uint8_t>(text[i + 1]);
            if ((b1 & 0xC0) == 0x80) {
                // Ä (C3 84) decodes as (0x03 << 6) | 0x04 = U+00C4, which lower_text turns into
                // U+00E4, written back as C3 A4.
                map(out, (char32_t(b0 & 0x1F) << 6) | (b1 & 0x3F));
                i += 2;
                continue;
            }
        }
        // Bytes of longer sequences and stray bytes are copied one by one. Continuation bytes are
        // never C2 to DF, so a valid three- or four-byte sequence passes through whole.
        out.push_back(static_cast<char>(b0));
        ++i;
    }
    return out;
}

}  // namespace

std::string lower_text(std::string_view text) {
    return map_two_byte_letters(
        text, [](std::string& out, char32_t c) { append_utf8_code_point(out, lower_code_point(c)); });
}

namespace {

void append_folded(std::string& out, char32_t c) {
    // Indexed from U+00C0: Ä (U+00C4) finds "a" at 4, and ß (U+00DF) finds "ss" at 31. An empty
    // entry, or any code point outside the table, falls back to plain lower-casing.
    const std::string_view base = c >= 0xC0 && c <= 0x17F ? LATIN_BASE[c - 0xC0] : std::string_view();
    if (!base.empty()) {
        out += base;
    } else {
        append_utf8_code_point(out, lower_code_point(c));
    }
}

}  // namespace

std::string fold_text(std::string_view text) {
    return map_two_byte_letters(text, append_folded);
}

std::string fold_text_spelled(std::string_view text) {
    return map_two_byte_letters(text, [](std::string& out, char32_t c) {
        // Lowered first, so Ä and ä both become "ae". Everything else goes to append_folded with
        // the code point as it came, and the table handles capitals there.
        switch (lower_code_point(c)) {
            case 0xE4:  // ä
                out += "ae";
                break;
            case 0xF6:  // ö
                out += "oe";
                break;
            case 0xFC:  // ü
                out += "ue";
                break;
            default:
                append_folded(out, c);
        }
    });
}

SearchText search_text(std::string_view text) {
    return {fold_text(text), fold_text_spelled(text)};
}

bool search_matches(const SearchText& key, const SearchText& query) {
    // Folded text is compared only with folded, and spelled only with spelled. Key "Grüne" becomes
    // "grune" and "gruene": query "grune" matches the first, and "gruene" matches the second.
    return key.folded.find(query.folded) != std::string::npos || key.spelled.find(query.spelled) != std::string::npos;
}

}  // namespace vopa
