// The browser-game portals the recognition knows, the rule that makes a portal link a definite game,
// and the names made from page titles and link slugs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vopa::web {

// The guarded portal's addresses: its origin may be redirected for tests.
struct PortalSite {
    std::string origin;  // "https://www.crazygames.com"
    std::string domain;  // "crazygames.com": the origin's host without "www." (and without port)
    std::string root;    // the start page, origin + "/"

    static PortalSite from_origin(std::string_view origin);
};

inline constexpr std::string_view CRAZY_GAMES_BRAND = "CrazyGames";

struct PortalMatch {
    std::string brand;
    bool definite = false;  // the link is a game by the portal's own rule
    std::string slug;       // "" unless definite
};

// Whether `host` is `domain` or one of its subdomains.
bool host_in_domain(std::string_view host, std::string_view domain);

// The first portal whose domain holds `host`, with its rule applied to `path`.
std::optional<PortalMatch> match_portal(std::string_view host, std::string_view path,
                                        const PortalSite& guarded);

// A page title without the portal's ending, the site's name or a call to play, at most 100 characters.
std::string clean_game_title(std::string_view title, std::string_view source);

// A display name from a slug, a path segment or a host label ("space-waves-x7q" → "Space Waves" for the
// guarded portal); "Online Game" when nothing is left.
std::string name_from_slug(std::string_view text, bool guarded_portal);

}  // namespace vopa::web
