// The origins (scheme, host, optional port) of the outside services the hub talks to. Each is fixed,
// but an environment variable read once at start may redirect it, so tests talk to local fakes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/foundation/constants.h"
#include "hub/platform/environment.h"

namespace vopa::net {

struct ServiceHosts {
    // Steam's two picture CDNs and the SteamGridDB web API.
    std::string steam_cdn1 = "https://cdn.cloudflare.steamstatic.com";
    std::string steam_cdn2 = "https://shared.akamai.steamstatic.com";
    std::string steamgriddb = "https://www.steamgriddb.com";
    // The public Vopa relay; a `relay_url` setting that names it is sent here.
    std::string relay = std::string(PUBLIC_RELAY_URL);
    // The browser-game portal of the guarded kiosk sessions (its start page is this origin + "/").
    std::string crazygames = "https://www.crazygames.com";
    // The Steam Web API (players' achievements).
    std::string steam_api = "https://api.steampowered.com";
    // Where the cloud tunnel's tool is downloaded from (its release files sit under this origin).
    std::string cloud_releases = "https://github.com";

    // The defaults with every override of `env` applied: VOPA_STEAM_CDN1_URL, VOPA_STEAM_CDN2_URL,
    // VOPA_STEAMGRIDDB_URL, VOPA_RELAY_URL, VOPA_CRAZYGAMES_URL,
    // VOPA_STEAM_API_URL, VOPA_CLOUD_RELEASES_URL. An override that is not an origin is left
    // out and explained in `problems`.
    static ServiceHosts from_environment(const platform::Environment& env,
                                         std::vector<std::string>& problems);
};

// "http" or "https", "://", a host and an optional port, nothing after it but an optional "/";
// returns the origin without the trailing slash, or "" when `text` is not one.
std::string normalized_origin(std::string_view text);

}  // namespace vopa::net
