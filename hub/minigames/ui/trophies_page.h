// The trophies page: the ten local clicker trophies with their state and progress, the aim trainer's
// trophy once earned, and on request the achievements of one of the user's Steam games.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "common/json.h"
#include "hub/minigames/steam_achievements.h"

class QComboBox;
class QVBoxLayout;
class QWidget;

namespace vopa {
class GameHub;
class ScrollFrame;
}  // namespace vopa

namespace vopa::minigames {

// The Steam games of the hub's library, asked for whenever the page is built.
using SteamGames = std::function<std::vector<SteamGameChoice>()>;

class TrophiesPage {
  public:
    explicit TrophiesPage(SteamGames steam_games);
    ~TrophiesPage();

    // Replaces the HTTP client (tests).
    void set_fetch(BodyFetch fetch) { fetch_ = std::move(fetch); }

    void build(GameHub& hub);
    // Fetches the achievements of the game chosen in the menu on a worker thread.
    void load_selected_achievements();
    void render_achievements(const SteamGameChoice& game, const Json& answer);

  private:
    // The steps of build().
    void load_local_trophies(GameHub& hub);
    void load_aim_trophy(GameHub& hub, const Json& cache, QVBoxLayout* local);
    void create_separator(GameHub& hub);
    void create_steam_section(GameHub& hub);
    void create_results(GameHub& hub);
    GameHub* hub_ = nullptr;
    SteamGames steam_games_;
    std::vector<SteamGameChoice> games_;
    BodyFetch fetch_;
    QPointer<QComboBox> chooser_;
    QPointer<ScrollFrame> results_;
};

}  // namespace vopa::minigames
