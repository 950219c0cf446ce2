// The games page and what its cards do: search and launcher filters over the library, the painted card
// list with covers and running marks, the card actions, and the sidebar's "add folder" and "scan"
// actions with their permission questions. One per hub; attached to the window while it runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QCollatorSortKey>
#include <QPixmap>
#include <QPointer>

#include "hub/foundation/window_queue.h"
#include "hub/games/game.h"
#include "hub/games/game_actions.h"
#include "hub/games/game_filter.h"
#include "hub/games/game_library.h"
#include "hub/games/game_player.h"
#include "hub/games/ui/cover_art.h"
#include "hub/games/ui/game_card_list.h"
#include "hub/games/ui/game_cover_grid.h"
#include "hub/sessions/play_stats.h"
#include "hub/sessions/process_watch.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vopa {
class GameHub;
}

namespace vopa::games {

class GamesPage {
  public:
    static constexpr int LOAD_DELAY_MS = 250;

    // Shows what `player` did, whether the desktop or the phone asked.
    GamesPage(GameLibrary& library, sessions::ProcessWatch& watch, GamePlayer& player);
    ~GamesPage();
    GamesPage(const GamesPage&) = delete;
    GamesPage& operator=(const GamesPage&) = delete;

    // Once the window is built: the covers, the first load (after LOAD_DELAY_MS) and the running marks.
    void attach(GameHub& hub);
    // The window is closing: nothing of it is used any more.
    void detach();
    GameHub* hub() const { return hub_; }

    // The list: the first scan's result, or the stored list followed by a scan when it is allowed.
    void load_then_scan();
    // "↻ Neu scannen": asks for permission when it is missing, then scans in the background.
    void start_scan();
    // "+ Spieleordner": the user picks a folder, which is stored and read.
    void add_manual_folder();

    // The page, built into the hub's current page.
    void build(GameHub& hub);
    void set_launcher(const std::string& name);
    void set_search_text(const std::string& text);
    // Orders the list and remembers the choice in the settings.
    void set_order(GameOrder order);
    GameOrder order() const { return order_; }
    // What a game's card says about its play time.
    std::string card_play_line(std::size_t game_index) const;
    void apply_filter();
    void render();
    const std::vector<std::size_t>& filtered_games() const { return filtered_; }
    const std::string& selected_launcher() const { return selected_launcher_; }
    const std::string& count_text() const { return count_text_; }
    // The view that shows the games now, and the same as the card list or the cover grid (null when
    // the other one is shown).
    GameView* game_view() const { return list_; }
    GameCardList* card_list() const { return dynamic_cast<GameCardList*>(list_.data()); }
    GameCoverGrid* cover_grid() const { return dynamic_cast<GameCoverGrid*>(list_.data()); }
    // Shows the games as cards or covers and remembers the choice in the settings.
    void set_view(GamesView view);
    GamesView view() const { return view_; }
    // Cover pictures: the artwork worker, its answers and the pictures kept for display. Made on
    // first use, once the window's settings exist.
    CoverArt& covers();

    // Card actions. Play and stop answer what they did; with `boxes` off an error only reaches the
    // status line.
    ActionOutcome play_game(const Game& game, bool boxes = true);
    ActionOutcome stop_game(const Game& game, bool boxes = true);
    void update_game(const Game& game);
    void open_game_folder(const Game& game);
    void run_exe(const Game& game);

  private:
    bool shown() const;
    bool scan_permitted() const;
    void set_status(const std::string& text);
    void scan_now();
    void show_outcome(const ActionOutcome& outcome, bool boxes = true);
    void on_card_action(std::size_t game_index, CardAction action);
    void on_snapshot(bool cards_may_change);
    // The steps of build().
    QLineEdit* create_search_line(GameHub& hub);
    void create_filter_bar(GameHub& hub);
    void create_launcher_filters(QWidget* page, QHBoxLayout* filters);
    void create_order_box(GameHub& hub, QHBoxLayout* filters);
    void create_view_buttons(GameHub& hub, QHBoxLayout* filters);
    GameView* create_card_list(GameHub& hub);
    void connect_card_list(GameView* list);
    QFrame* create_empty_box(QWidget* page, const Palette& palette);
    void connect_shortcuts(QWidget* page, QLineEdit* field, GameView* list);
    void recolour_filters();
    void recolour_view_buttons();
    const QPixmap* card_cover(std::size_t game_index);
    const sessions::PlayTotals* totals_of(std::size_t game_index) const;
    // Whether one game's title comes before another's in the active language.
    bool name_before(std::size_t a, std::size_t b);

    GameLibrary& library_;
    sessions::ProcessWatch& watch_;
    GamePlayer& player_;
    Lifetime lifetime_;
    GameHub* hub_ = nullptr;
    std::vector<std::size_t> filtered_;
    std::string selected_launcher_ = "Alle";
    std::string search_text_;
    GameOrder order_ = GameOrder::name;
    GamesView view_ = GamesView::list;
    // What the history says about each game; rebuilt only when the history changed.
    sessions::PlayStats play_stats_;
    std::string count_text_;
    std::vector<QCollatorSortKey> name_keys_;
    std::string name_keys_language_;
    bool scroll_to_top_ = false;
    double list_position_ = 0.0;
    QPointer<CoverArt> cover_art_;
    // Games whose cards asked for their cover since the list was last rendered: a game without a
    // cover is asked for again only after the next render.
    std::unordered_set<std::string> covers_bound_;

    QPointer<GameView> list_;
    QPointer<QWidget> empty_box_;
    QPointer<QLabel> count_label_;
    std::vector<std::pair<std::string, QPointer<QPushButton>>> filter_buttons_;
    std::vector<std::pair<GamesView, QPointer<QPushButton>>> view_buttons_;
};

}  // namespace vopa::games
