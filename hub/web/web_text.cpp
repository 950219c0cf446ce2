// Text helpers of the web library.
#include "hub/web/web_text.h"

#include "common/text.h"
#include "hub/web/text_charset.h"

namespace vopa::web {

namespace {

// Decodes one code point of valid UTF-8 at `pos`, advancing it.
char32_t next_code_point(std::string_view text, std::size_t& pos) {
    // A lead byte from 0xF0 up takes three continuation bytes, from 0xE0 two, from 0xC0 one; any
    // byte below 0xC0 is returned as its own value. Example: "é" is C3 A9, so cp starts as 0x03
    // and becomes (0x03 << 6) | 0x29 = 0xE9.
    const auto byte = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = byte;
    if (byte >= 0xF0) {
        extra = 3;
        cp = byte & 0x07;
    } else if (byte >= 0xE0) {
        extra = 2;
        cp = byte & 0x0F;
    } else if (byte >= 0xC0) {
        extra = 1;
        cp = byte & 0x1F;
    }
    ++pos;
    // The loop also stops at the end of the text, so a sequence cut short yields the bits read so
    // far and never reads past the view; callers pass text that has gone through repair_utf8 or
    // lower_text first.
    for (int i = 0; i < extra && pos < text.size(); ++i, ++pos)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos]) & 0x3F);
    return cp;
}

bool is_unicode_space(char32_t cp) {
    // Counts tab through carriage return, the separators 0x1C–0x1F, NEL, the no-break space and
    // the Unicode space, line and paragraph separators as white space.
    return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || (cp >= 0x1C && cp <= 0x1F) || cp == 0x85 ||
           cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// Letters as far as the hub's names need them: ASCII, Latin-1 and everything above (scripts without
// case stay as they are).
bool is_letter(char32_t cp) {
    // ASCII digits and the Latin-1 range below 0xC0 are not letters, nor are × (0xD7), ÷ (0xF7),
    // any space or the range 0x2000–0x2BFF.
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') ||
           (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7 && !is_unicode_space(cp) && (cp < 0x2000 || cp > 0x2BFF));
}

char32_t upper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // ASCII and Latin-1 small letters sit 32 above their capitals, e.g. é 0xE9 → É 0xC9; ß (0xDF)
    // and ÿ (0xFF) fall outside this range and stay.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    // In 0x100–0x17F each odd code point moves down by one, e.g. ā 0x101 → Ā 0x100; ı, ĸ and ŉ are
    // left as they are.
    if (cp >= 0x100 && cp <= 0x17F && (cp % 2) == 1 && cp != 0x131 && cp != 0x138 && cp != 0x149)
        return cp - 1;
    // Greek α 0x3B1 → Α 0x391 and so on up to ω; final sigma ς (0x3C2) is left as it is.
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 32;
    // Cyrillic а–я (0x430–0x44F) map to А–Я (0x410–0x42F).
    if (cp >= 0x430 && cp <= 0x44F) return cp - 32;
    return cp;
}

char32_t lower_cp(char32_t cp) {
    // Lowering goes through the shared lower_text on a one-character string, and only the first
    // code point of its result is kept.
    std::string one;
    append_utf8(one, cp);
    const std::string lowered = lower_text(one);
    std::size_t pos = 0;
    return next_code_point(lowered, pos);
}

}  // namespace

std::string collapse_white_space(std::string_view text) {
    // Repairing first means next_code_point only ever sees complete sequences.
    const std::string valid = repair_utf8(text);
    std::string out;
    out.reserve(valid.size());
    bool pending_space = false;
    std::size_t pos = 0;
    while (pos < valid.size()) {
        const std::size_t start = pos;
        const char32_t cp = next_code_point(valid, pos);
        if (is_unicode_space(cp)) {
            pending_space = !out.empty();
            continue;
        }
        if (pending_space) out += ' ';
        pending_space = false;
        // The character's original bytes are copied instead of being encoded again.
        out.append(valid, start, pos - start);
    }
    return out;
}

std::string title_case_words(std::string_view text) {
    const std::string valid = repair_utf8(text);
    std::string out;
    out.reserve(valid.size());
    bool previous_letter = false;
    std::size_t pos = 0;
    while (pos < valid.size()) {
        const char32_t cp = next_code_point(valid, pos);
        const bool letter = is_letter(cp);
        // A letter after a non-letter (or at the start) is raised, a letter after a letter is
        // lowered, anything else is copied: "ÉCOLE de 2048-game" → "École De 2048-Game".
        append_utf8(out, letter ? (previous_letter ? lower_cp(cp) : upper(cp)) : cp);
        previous_letter = letter;
    }
    return out;
}

std::string percent_decode(std::string_view text) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // i + 2 < size ensures both hex digits exist, so "%4" at the end or "%zz" is copied byte
        // by byte.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            // The byte is appended raw, so "%C3%A9" builds é over two steps; the closing
            // repair_utf8 replaces whatever does not form valid UTF-8, such as a lone "%FF".
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            // Skips the two digits (the loop adds the third step), so a decoded '%' is not read
            // again: "%2541" → "%41".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return repair_utf8(out);
}

std::string cut_chars(std::string_view text, std::size_t count) {
    const std::string valid = repair_utf8(text);
    return utf8_prefix(valid, count);
}

bool iends_with(std::string_view text, std::string_view suffix) {
    // The size check comes first so substr never starts past the end; an empty suffix is always
    // found.
    return text.size() >= suffix.size() && iequals_ascii(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t ifind(std::string_view text, std::string_view needle) {
    // An empty needle is reported at position 0, as std::string::find does.
    if (needle.empty()) return 0;
    // The search runs on lowered copies of both strings, and the position found there is returned
    // as the position in `text`.
    const std::string lower_text_ = to_lower_ascii(text);
    return lower_text_.find(to_lower_ascii(needle));
}

}  // namespace vopa::web
