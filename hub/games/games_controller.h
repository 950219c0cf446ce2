// The hub's game library at run time: the game list and how it comes to be (stored list, background
// scans, added folders), the games and history pages, the card actions, and the process refresh cycle
// that opens and closes play sessions. Owned by the main window; everything runs on the window thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include "hub/games/cover_art.h"
#include "hub/games/game.h"
#include "hub/games/game_actions.h"
#include "hub/games/game_card_list.h"
#include "hub/games/launcher_map.h"
#include "hub/games/play_sessions.h"

class QPushButton;
class QWidget;

namespace vopa {
class GameHub;
}

namespace vopa::games {

// The boxes the game library asks and tells through; tests replace them.
class GamesDialogs {
  public:
    virtual ~GamesDialogs() = default;
    virtual bool ask_yes_no(QWidget* parent, const std::string& question) = 0;
    // The chosen folder, or nothing when cancelled.
    virtual std::optional<std::string> choose_folder(QWidget* parent, const std::string& title) = 0;
    virtual void error(QWidget* parent, const std::string& text) = 0;
    virtual void warning(QWidget* parent, const std::string& text) = 0;
};
std::unique_ptr<GamesDialogs> message_box_dialogs();

class GamesController : public QObject {
  public:
    static constexpr int LOAD_DELAY_MS = 250;
    static constexpr int SCAN_POLL_MS = 120;
    static constexpr int FIRST_REFRESH_MS = 1200;
    static constexpr int BUSY_RETRY_MS = 1200;
    static constexpr int REFRESH_PERIOD_MS = 4500;
    static constexpr int QUEUE_FIRST_LOOK_MS = 60;
    static constexpr int QUEUE_POLL_MS = 70;
    static constexpr int STOP_REFRESH_MS = 700;

    // The controller of `hub`, created on first use.
    static GamesController& of(GameHub& hub);

    explicit GamesController(GameHub& hub);
    ~GamesController() override;

    // After the window is built: the sidebar actions, the first load and the refresh cycle.
    void start();
    void set_dialogs(std::unique_ptr<GamesDialogs> dialogs) { dialogs_ = std::move(dialogs); }

    // Game list.
    void load_cache_then_scan();
    void start_scan();
    void add_manual_folder();
    bool scanning() const { return scanning_; }
    const std::vector<Game>& games() const { return games_; }
    void set_games(std::vector<Game> games);
    const LauncherMap& launchers() const { return launchers_; }
    // The game with this uid, or null.
    const Game* find_game(const std::string& uid) const;
    const std::string& uid_of(std::size_t game_index) const { return uids_[game_index]; }

    // Games page.
    void build_games_page();
    void set_launcher(const std::string& name);
    void set_search_text(const std::string& text);
    void apply_filter();
    void render_games();
    const std::vector<std::size_t>& filtered_games() const { return filtered_; }
    const std::string& selected_launcher() const { return selected_launcher_; }
    GameCardList* card_list() const { return list_; }
    // Cover pictures: the artwork worker, its queue and the pictures kept for display. Made on first
    // use, once the hub's settings exist.
    CoverArt& cover_art();

    // Card actions (the phone page calls play and stop too).
    void play_game(const Game& game);
    void stop_game(const Game& game);
    void update_game(const Game& game);
    void open_game_folder(const Game& game);
    void run_exe(const Game& game);

    // Process tracking, sessions and history.
    // One snapshot, taken off the window thread and applied here; `periodic` keeps the 4.5 s cycle going.
    void refresh_processes(bool periodic = false);
    bool is_game_running(const Game& game) const;
    void finalize_sessions();
    void add_history(const std::string& title, const std::string& launcher, double duration_s,
                     const std::string& kind = "game", const std::string& url = "",
                     const std::optional<std::string>& started_at = std::nullopt);
    const History& history() const { return history_; }
    const SessionTracker& sessions() const { return tracker_; }
    // The kiosk player's game while it runs ("" otherwise), the running apps, and the apps' cards:
    // the pieces of other features that the refresh cycle and current_game_name take into account.
    void set_kiosk_game_name(std::function<std::string()> name) { kiosk_game_name_ = std::move(name); }
    void set_tracked_apps(std::vector<TrackedProgram> apps) { tracked_apps_ = std::move(apps); }
    // Called on the window thread after each applied snapshot, with whether cards may change now.
    void on_snapshot_applied(std::function<void(bool cards_may_change)> listener) {
        snapshot_listeners_.push_back(std::move(listener));
    }
    std::string current_game_name() const;
    void build_history_page();

  private:
    struct ScanSlot;
    struct SnapshotSlot;
    bool games_page_shown() const;
    bool scan_permitted() const;
    void poll_scan(std::shared_ptr<ScanSlot> slot);
    void poll_snapshot(std::shared_ptr<SnapshotSlot> slot, bool periodic);
    void apply_snapshot(std::unordered_set<std::string> names);
    void show_outcome(const ActionOutcome& outcome);
    void on_card_action(std::size_t game_index, CardAction action);
    void recolour_filters();
    const QPixmap* card_cover(std::size_t game_index);

    GameHub& hub_;
    std::unique_ptr<GamesDialogs> dialogs_;
    std::vector<Game> games_;
    std::vector<std::string> uids_;
    std::vector<std::string> search_keys_;
    std::vector<TrackedProgram> tracked_;
    std::vector<TrackedProgram> tracked_apps_;
    std::function<std::string()> kiosk_game_name_;
    std::vector<std::function<void(bool)>> snapshot_listeners_;
    std::vector<std::size_t> filtered_;
    LauncherMap launchers_;
    std::string selected_launcher_ = "Alle";
    std::string search_text_;
    bool scroll_to_top_ = false;
    double list_position_ = 0.0;
    bool scanning_ = false;
    bool started_ = false;
    CoverArt* cover_art_ = nullptr;
    // Games whose cards asked for their cover since the list was last rendered: a game without a
    // cover is asked for again only after the next render.
    std::unordered_set<std::string> covers_bound_;

    History history_;
    SessionTracker tracker_;
    bool refresh_inflight_ = false;
    std::thread snapshot_thread_;

    QPointer<GameCardList> list_;
    QPointer<QWidget> empty_box_;
    std::vector<std::pair<std::string, QPointer<QPushButton>>> filter_buttons_;
};

}  // namespace vopa::games
