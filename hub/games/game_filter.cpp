// What the games page shows.
#include "hub/games/game_filter.h"

#include "hub/foundation/text.h"

namespace vopa::games {

namespace {

// Appends code point `cp` as UTF-8.
void append_utf8(std::string& out, char32_t cp) {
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

char32_t lower_code_point(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    if (cp >= 0x100 && cp <= 0x137 && cp % 2 == 0) return cp + 1;
    if (cp >= 0x139 && cp <= 0x148 && cp % 2 == 1) return cp + 1;
    if (cp >= 0x14A && cp <= 0x177 && cp % 2 == 0) return cp + 1;
    if (cp == 0x178) return 0xFF;
    if (cp >= 0x179 && cp <= 0x17E && cp % 2 == 1) return cp + 1;
    return cp;
}

}  // namespace

std::string search_lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
            ++i;
            continue;
        }
        // Two-byte sequences cover every letter changed here; longer ones are copied as they are.
        if ((byte & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const char32_t cp = (static_cast<char32_t>(byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            append_utf8(out, lower_code_point(cp));
            i += 2;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::string search_key(const Game& game) {
    return search_lower(game.title) + "\n" + search_lower(game.launcher) + "\n" + search_lower(game.install_dir);
}

std::vector<std::size_t> filter_games(const std::vector<Game>& games, std::string_view selected, std::string_view query,
                                      const std::vector<std::string>& keys) {
    const std::string needle = search_lower(trim(query));
    const bool all = selected == ALL_LAUNCHERS;
    const bool use_keys = keys.size() == games.size();
    std::vector<std::size_t> shown;
    shown.reserve(games.size());
    std::string key;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (!all && games[i].launcher != selected) continue;
        if (!needle.empty()) {
            const std::string& k = use_keys ? keys[i] : (key = search_key(games[i]));
            if (k.find(needle) == std::string::npos) continue;
        }
        shown.push_back(i);
    }
    return shown;
}

std::string count_text(std::size_t count) {
    return count == 1 ? std::string("1 Spiel") : std::to_string(count) + " Spiele";
}

std::string shorten_folder(std::string_view folder) {
    const std::size_t length = utf8_length(folder);
    if (length < 90) return std::string(folder);
    // Skip the first (length - 87) code points.
    std::size_t skip = length - 87;
    std::size_t at = 0;
    while (skip > 0 && at < folder.size()) {
        ++at;
        while (at < folder.size() && (static_cast<unsigned char>(folder[at]) & 0xC0) == 0x80)
            ++at;
        --skip;
    }
    return "…" + std::string(folder.substr(at));
}

}  // namespace vopa::games
