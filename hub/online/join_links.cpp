// The join-link rules and the join itself.
#include "hub/online/join_links.h"

#include <algorithm>
#include <array>
#include <exception>

#include "common/log.h"
#include "common/text.h"
#include "hub/online/online_state.h"
#include "hub/online/online_texts.h"

namespace vopa::online {

namespace {

// Longer links are not links a game hands out (Windows' own limit for a URL).
constexpr std::size_t MAX_LINK_BYTES = 2048;

// The schemes a game hands out to join it: web pages, and the launchers and game clients that take a
// server or lobby from a link. Every other scheme is refused: a system has hundreds of handlers
// (remote desktop, file shares, settings, office and editor links, installers) that a link from
// another user must never reach.
constexpr std::array<std::string_view, 12> GAME_SCHEMES = {
    "https",     "steam",     "com.epicgames.launcher",
    "uplay",     "origin",    "origin2",
    "battlenet", "goggalaxy", "heroic",
    "lutris",    "fivem",     "altv",
};

bool ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool scheme_character(char c) {
    return ascii_letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '.' || c == '-';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percent_decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The code points of valid UTF-8 text.
std::u32string code_points(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0xff >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Control characters, and the invisible characters that reorder or hide text in the confirmation
// (C1 controls, bidirectional marks and overrides, zero-width characters, the byte-order mark); text
// that is not UTF-8 at all counts as hiding something.
bool has_control_character(std::string_view text) {
    if (!is_valid_utf8(text)) return true;
    return std::ranges::any_of(code_points(text), [](char32_t c) {
        return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || (c >= 0x200b && c <= 0x200f) ||
               (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x2069) || c == 0xfeff;
    });
}

// A network path in any spelling Windows accepts: "\\host", "\/host", "/\host".
bool names_network_path(std::string_view text) {
    return text.find("\\\\") != std::string_view::npos || text.find("\\/") != std::string_view::npos ||
           text.find("/\\") != std::string_view::npos;
}

// The link and its percent-decoded forms (encodings may be nested) pass the same checks.
bool hides_danger(std::string_view link) {
    std::string current(link);
    for (int round = 0; round < 4; ++round) {
        if (has_control_character(current) || names_network_path(current)) return true;
        std::string decoded = percent_decoded(current);
        if (decoded == current) return false;
        current = std::move(decoded);
    }
    return true;  // still changing after several rounds: nobody writes a link like that
}

}  // namespace

JoinLinkCheck check_join_link(std::string_view link) {
    if (link.empty()) return {};
    std::size_t end = 0;
    if (!ascii_letter(link.front())) return {JoinLinkCheck::Verdict::invalid, {}};
    while (end < link.size() && scheme_character(link[end]))
        ++end;
    if (link.substr(end, 3) != "://") return {JoinLinkCheck::Verdict::invalid, {}};
    std::string scheme = to_lower_ascii(link.substr(0, end));
    if (scheme == "file") return {JoinLinkCheck::Verdict::invalid, {}};
    const bool game_scheme = std::ranges::find(GAME_SCHEMES, std::string_view(scheme)) != GAME_SCHEMES.end();
    if (!game_scheme || link.size() > MAX_LINK_BYTES || hides_danger(link))
        return {JoinLinkCheck::Verdict::refused, std::move(scheme)};
    return {JoinLinkCheck::Verdict::allowed, std::move(scheme)};
}

bool JoinGate::join(platform::Shell& shell, const Json& user, const Prompts& prompts) {
    const std::string link = field_text(user, "join_uri");
    const JoinLinkCheck check = check_join_link(link);
    switch (check.verdict) {
        case JoinLinkCheck::Verdict::empty:
            return false;
        case JoinLinkCheck::Verdict::invalid:
            prompts.warning(translated(texts::JOIN_INVALID));
            return false;
        case JoinLinkCheck::Verdict::refused:
            prompts.warning(texts::join_refused(check.scheme));
            return false;
        case JoinLinkCheck::Verdict::allowed:
            break;
    }
    const auto key = std::make_pair(field_text(user, "id"), check.scheme);
    if (!confirmed_.contains(key)) {
        if (!prompts.confirm(texts::join_confirm(display_name_of(user), check.scheme, link))) return false;
        confirmed_.insert(key);
    }
    try {
        shell.open(link);
        return true;
    } catch (const std::exception& error) {
        // The system's words go to the log; the user is told in the interface language.
        log::warning("online", std::string("join link not opened: ") + error.what());
        prompts.error(translated(texts::JOIN_FAILED));
    }
    return false;
}

}  // namespace vopa::online
