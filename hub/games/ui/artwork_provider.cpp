// Cover pictures for games: Steam CDN, SteamGridDB, executable icon.
#include "hub/games/ui/artwork_provider.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/paths.h"
#include "hub/net/http_client.h"
#include "hub/net/percent_encoding.h"
#include "hub/pictures/pictures.h"

namespace vopa::games {

namespace {

bool all_digits(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string text_field(const Json& object, const char* key) {
    if (!object.is_object()) return "";
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

bool supported_grid(const Json& grid) {
    static constexpr std::array<std::string_view, 3> MIMES = {"image/png", "image/jpeg", "image/jpg"};
    static constexpr std::array<std::string_view, 3> ENDINGS = {".png", ".jpg", ".jpeg"};
    const std::string mime = to_lower_ascii(text_field(grid, "mime"));
    if (std::ranges::find(MIMES, mime) != MIMES.end()) return true;
    std::string url = to_lower_ascii(text_field(grid, "url"));
    url = url.substr(0, url.find('?'));
    return std::ranges::any_of(ENDINGS, [&url](std::string_view ending) { return url.ends_with(ending); });
}

// The "data" list of a SteamGridDB answer; throws when the body is no JSON or has no such list.
Json data_list(const std::string& body) {
    const Json answer = Json::parse(body);
    const auto it = answer.is_object() ? answer.find("data") : answer.end();
    if (it == answer.end() || !it->is_array()) throw std::runtime_error("answer without a data list");
    return *it;
}

}  // namespace

std::optional<std::string> choose_grid_picture(const Json& grids) {
    if (!grids.is_array() || grids.empty()) return std::nullopt;
    const auto supported = std::ranges::find_if(grids, supported_grid);
    const Json& grid = supported != grids.end() ? *supported : grids.front();
    std::string address = text_field(grid, "url");
    if (address.empty()) address = text_field(grid, "thumb");
    if (address.empty()) return std::nullopt;
    return address;
}

ArtworkProvider::ArtworkProvider(const LiveSettings& settings, std::filesystem::path art_folder,
                                 net::ServiceHosts hosts, const platform::Platform& platform)
    : settings_(settings), art_folder_(std::move(art_folder)), hosts_(std::move(hosts)), platform_(platform) {
    std::error_code ignored;
    std::filesystem::create_directories(art_folder_, ignored);
}

std::filesystem::path ArtworkProvider::cache_path(const Game& game) const {
    return cover_file(game_uid(game, *platform_.crypto, *platform_.environment));
}

std::filesystem::path ArtworkProvider::fetch(const Game& game, std::stop_token stop) const {
    if (!settings_.get(ARTWORK_ENABLED)) return {};
    const std::filesystem::path cover = cache_path(game);
    std::error_code error;
    if (std::filesystem::exists(cover, error)) return cover;

    if (game.launcher == "Steam" && all_digits(game.app_id) && fetch_steam_header(game, cover, stop))
        return cover;
    if (const std::string key(trim(settings_.get(STEAMGRIDDB_API_KEY))); !key.empty()) {
        if (fetch_steamgriddb_grid(game, key, cover, stop)) return cover;
    }
    if (!game.exe_path.empty() && platform_.exe_icons &&
        pictures::extract_exe_icon_png(*platform_.exe_icons, path_from_utf8(game.exe_path), cover)) {
        return cover;
    }
    return {};
}

bool ArtworkProvider::fetch_steam_header(const Game& game, const std::filesystem::path& cover,
                                         std::stop_token stop) const {
    const std::array<std::string, 2> addresses = {
        hosts_.steam_cdn1 + "/steam/apps/" + game.app_id + "/header.jpg",
        hosts_.steam_cdn2 + "/store_item_assets/steam/apps/" + game.app_id + "/header.jpg"};
    return std::ranges::any_of(addresses, [&](const std::string& address) {
        return pictures::download_image_to_png(address, cover, {}, stop);
    });
}

bool ArtworkProvider::fetch_steamgriddb_grid(const Game& game, const std::string& key,
                                             const std::filesystem::path& cover, std::stop_token stop) const {
    const net::HttpHeaders api_headers = {{"Authorization", "Bearer " + key},
                                          {"User-Agent", net::user_agent()}};
    try {
        const auto search = net::http_get({.url = hosts_.steamgriddb + "/api/v2/search/autocomplete/" +
                                                  net::percent_encode(game.title, "/"),
                                           .headers = api_headers,
                                           .time_limit = STEAMGRIDDB_LIMIT,
                                           .stop = stop});
        const Json hits = data_list(search.body);
        if (hits.empty() || !hits.front().is_object()) return false;
        const Json& id = hits.front().at("id");
        const std::string game_id = id.is_string() ? id.get<std::string>() : id.dump();

        const auto grids =
            net::http_get({.url = hosts_.steamgriddb + "/api/v2/grids/game/" + net::percent_encode(game_id) +
                                  "?dimensions=460x215,920x430&types=static&nsfw=false&humor=false",
                           .headers = api_headers,
                           .time_limit = STEAMGRIDDB_LIMIT,
                           .stop = stop});
        const auto picture = choose_grid_picture(data_list(grids.body));
        // The picture host gets no key.
        return picture &&
               pictures::download_image_to_png(*picture, cover, {{"User-Agent", net::user_agent()}}, stop);
    } catch (const std::exception& error) {
        log::warning("covers", "no SteamGridDB picture for " + game.title + ": " + error.what());
        return false;  // network, JSON or a missing field: no grid
    }
}

}  // namespace vopa::games
