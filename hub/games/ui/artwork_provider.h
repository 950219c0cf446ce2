// Finds a cover picture for a game and keeps it as "<game uid>.png" in the artwork folder: Steam's
// header picture, else a SteamGridDB grid found by title (with the user's key), else the icon of the
// game's executable. Runs on the artwork worker thread.
#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "common/json.h"
#include "hub/foundation/settings.h"
#include "hub/games/game.h"
#include "hub/net/service_hosts.h"
#include "hub/platform/platform.h"

namespace vopa::games {

class ArtworkProvider {
  public:
    static constexpr std::chrono::seconds STEAMGRIDDB_LIMIT{8};

    // Creates `art_folder`. Reads `settings` at every fetch, so a saved change (switch, key) applies to
    // the next fetch without a new provider.
    ArtworkProvider(const LiveSettings& settings, std::filesystem::path art_folder, net::ServiceHosts hosts,
                    const platform::Platform& platform);

    const std::filesystem::path& art_folder() const { return art_folder_; }
    // The cover file of the game with this uid, and of `game`.
    std::filesystem::path cover_file(const std::string& uid) const { return art_folder_ / (uid + ".png"); }
    std::filesystem::path cache_path(const Game& game) const;
    // The cover file, fetched now when it does not exist yet; empty when there is none. A stop request
    // ends a download early.
    std::filesystem::path fetch(const Game& game, std::stop_token stop = {}) const;

  private:
    bool fetch_steam_header(const Game& game, const std::filesystem::path& cover, std::stop_token stop) const;
    bool fetch_steamgriddb_grid(const Game& game, const std::string& key, const std::filesystem::path& cover,
                                std::stop_token stop) const;

    const LiveSettings& settings_;
    std::filesystem::path art_folder_;
    net::ServiceHosts hosts_;
    const platform::Platform& platform_;
};

// The picture address of the grid to use from a SteamGridDB grid list: the first in PNG or JPEG (by
// mime, or by the address's ending), else the first; its "url", or its "thumb" when "url" is empty.
// Nothing when the list is empty or the chosen grid has no address.
std::optional<std::string> choose_grid_picture(const Json& grids);

}  // namespace vopa::games
