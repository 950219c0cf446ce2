// The join-link rules and the join itself.
#include "hub/online/join_links.h"

#include <algorithm>
#include <array>
#include <exception>

#include "common/text.h"
#include "hub/online/online_state.h"
#include "hub/online/online_texts.h"

namespace vopa::online {

namespace {

// Longer links are not links a game hands out (Windows' own limit for a URL).
constexpr std::size_t MAX_LINK_BYTES = 2048;

// Schemes whose handlers run programs, scripts or installers, or open documents, help pages and
// searches on other machines.
constexpr std::array<std::string_view, 27> REFUSED_SCHEMES = {
    "ms-msdt",  "search-ms",   "search",     "ms-officecmd", "ms-word", "ms-excel",    "ms-powerpoint",
    "ms-visio", "ms-access",   "ms-project", "ms-publisher", "ms-spd",  "ms-infopath", "ms-appinstaller",
    "ms-cxh",   "ms-cxh-full", "javascript", "vbscript",     "data",    "file",        "hcp",
    "ms-its",   "its",         "mk",         "mhtml",        "jar",     "shell",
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

bool has_control_character(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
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
    const bool refused_scheme =
        std::ranges::find(REFUSED_SCHEMES, std::string_view(scheme)) != REFUSED_SCHEMES.end();
    if (refused_scheme || link.size() > MAX_LINK_BYTES || hides_danger(link))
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
            prompts.warning(std::string(texts::JOIN_INVALID));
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
        prompts.error(std::string(texts::JOIN_FAILED) + "\n\n" + error.what());
    }
    return false;
}

}  // namespace vopa::online
