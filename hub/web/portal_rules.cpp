// Portal table and game names.
#include "hub/web/portal_rules.h"

#include <algorithm>
#include <array>
#include <regex>
#include <vector>

#include "common/text.h"
#include "hub/web/html_entities.h"
#include "hub/web/web_link.h"
#include "hub/web/web_text.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// Rule picks how the slug is taken from the path: after a marker segment, from a creator's
// subdomain, or the last non-empty segment.
enum class Rule { SegmentAfter, CreatorSite, AnySegment };

struct Portal {
    std::string_view brand;
    std::string_view domain;  // empty: the guarded portal's own domain
    Rule rule;
    std::string_view marker;  // the segment before the slug for SegmentAfter
};

// Entries are tried in order and the first whose domain holds the host decides; the entry with an
// empty domain uses the guarded portal's domain and never matches while that is empty.
constexpr std::array<Portal, 9> PORTALS{{
    {"CrazyGames", "", Rule::SegmentAfter, "game"},
    {"Poki", "poki.com", Rule::SegmentAfter, "g"},
    {"itch.io", "itch.io", Rule::CreatorSite, ""},
    {"GamePix", "gamepix.com", Rule::AnySegment, ""},
    {"Y8", "y8.com", Rule::AnySegment, ""},
    {"Miniclip", "miniclip.com", Rule::AnySegment, ""},
    {"PlayHop", "playhop.com", Rule::AnySegment, ""},
    {"SilverGames", "silvergames.com", Rule::AnySegment, ""},
    {"SpielAffe", "spielaffe.de", Rule::SegmentAfter, "spiel"},
}};

// Empty segments are kept: "/game/x/" gives "", "game", "x", ""; an empty path gives one empty
// segment.
std::vector<std::string_view> segments_of(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        const std::size_t slash = path.find('/', pos);
        segments.push_back(
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos));
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return segments;
}

void apply_rule(const Portal& portal, std::string_view host, std::string_view domain, std::string_view path,
                PortalMatch& match) {
    // The path of a normalised link holds no "?" or "#", so segments end at "/".
    const std::vector<std::string_view> segments = segments_of(path);
    switch (portal.rule) {
        case Rule::SegmentAfter:
            // The marker may not be the first segment, which is the empty one for a path starting
            // with "/": "/en/game/space-waves" gives the slug "space-waves", and "/game/" gives
            // none because the following segment is empty.
            for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
                if (i > 0 && iequals_ascii(segments[i], portal.marker) && !segments[i + 1].empty()) {
                    match.definite = true;
                    match.slug = std::string(segments[i + 1]);
                    return;
                }
            }
            return;
        case Rule::CreatorSite:
            // Only a subdomain with a non-empty path counts, and its first non-empty segment is
            // the slug: "creator.itch.io/my-game/" gives "my-game".
            if (host != domain && path.find_first_not_of('/') != std::string_view::npos) {
                match.definite = true;
                for (const std::string_view segment : segments)
                    if (!segment.empty()) {
                        match.slug = std::string(segment);
                        break;
                    }
            }
            return;
        case Rule::AnySegment:
            // The slug is the last non-empty segment: "/games/racer/" gives "racer"; a bare "/"
            // leaves the match indefinite.
            for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
                if (!it->empty()) {
                    match.definite = true;
                    match.slug = std::string(*it);
                    return;
                }
            }
            return;
    }
}

}  // namespace

PortalSite PortalSite::from_origin(std::string_view origin) {
    PortalSite site;
    site.origin = std::string(origin);
    while (site.origin.ends_with('/'))
        site.origin.pop_back();
    site.root = site.origin + "/";
    std::string host = link_host(site.root);
    if (host.starts_with("www.")) host.erase(0, 4);
    site.domain = host;
    return site;
}

bool host_in_domain(std::string_view host, std::string_view domain) {
    if (domain.empty()) return false;
    // The byte before the domain must be a dot, so "badexample.org" is not in "example.org"; the
    // comparison is exact, with no case folding.
    return host == domain || (host.size() > domain.size() && host.ends_with(domain) &&
                              host[host.size() - domain.size() - 1] == '.');
}

std::optional<PortalMatch> match_portal(std::string_view host, std::string_view path,
                                        const PortalSite& guarded) {
    for (const Portal& portal : PORTALS) {
        const std::string_view domain =
            portal.domain.empty() ? std::string_view(guarded.domain) : portal.domain;
        if (!host_in_domain(host, domain)) continue;
        // Once a portal's domain holds the host, its answer is final even when the rule finds no
        // slug, so later portals are never tried.
        PortalMatch match{.brand = std::string(portal.brand), .definite = false, .slug = {}};
        apply_rule(portal, host, domain, path, match);
        return match;
    }
    return std::nullopt;
}

std::string clean_game_title(std::string_view title, std::string_view source) {
    std::string name = decode_html_references(collapse_white_space(title));
    // Collapsed again because the decoded references may add new white-space runs.
    name = collapse_white_space(name);
    if (name.empty()) return "";
    static constexpr std::array<std::string_view, 9> ENDINGS{
        " - CrazyGames", " | CrazyGames",  " - Poki",        " | Poki",       " | SpielAffe",
        " - SpielAffe",  " - Play Online", " | Play Online", " - Online Game"};
    // Each ending cuts the name at its first occurrence, not only at the end: "Racer - Poki -
    // Free" becomes "Racer".
    for (const std::string_view ending : ENDINGS) {
        if (const std::size_t at = ifind(name, ending); at != std::string::npos)
            name = std::string(trim(std::string_view(name).substr(0, at)));
    }
    // The source's own " - name" is removed only when it ends the title.
    if (!source.empty()) {
        const std::string ending = " - " + std::string(source);
        if (iends_with(name, ending))
            name = std::string(trim(std::string_view(name).substr(0, name.size() - ending.size())));
    }
    // Short titles only, so the pattern stays cheap.
    static const std::regex CALL_TO_PLAY(
        R"(\s*-\s*(jetzt\s+)?(sofort\s+)?kostenlos(\s+online)?\s+spielen!?\s*$)",
        std::regex::icase | std::regex::ECMAScript);
    // The pattern removes a German call to play, such as " - jetzt kostenlos online spielen!",
    // only at the end and only from names up to 4096 bytes.
    if (name.size() <= 4096) name = std::regex_replace(name, CALL_TO_PLAY, "");
    return cut_chars(trim(name), 100);
}

std::string name_from_slug(std::string_view text, bool guarded_portal) {
    std::string slug(text);
    // Only exactly three ASCII letters or digits after the last "-" are taken as the code, so
    // "space-waves" keeps "waves".
    if (guarded_portal) {
        // The portal's links end in a three-character code ("space-waves-x7q").
        const std::size_t dash = slug.rfind('-');
        if (dash != std::string::npos && slug.size() - dash == 4) {
            const std::string_view code = std::string_view(slug).substr(dash + 1);
            const bool alnum = std::ranges::all_of(code, [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            });
            if (alnum) slug.erase(dash);
        }
    }
    std::string decoded = percent_decode(slug);
    std::string spaced;
    // Each run of "-" and "_" becomes a single space and trim drops any at the ends:
    // "space--waves_" gives "space waves".
    for (const char c : decoded) {
        const bool joiner = c == '-' || c == '_';
        if (joiner) {
            if (spaced.empty() || spaced.back() != ' ') spaced += ' ';
        } else {
            spaced += c;
        }
    }
    std::string name = title_case_words(trim(spaced));
    // A slug with nothing left, such as "---", gets the translated default game name.
    return name.empty() ? translated(texts::DEFAULT_GAME_NAME) : name;
}

}  // namespace vopa::web
