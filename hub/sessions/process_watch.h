// The process watch: a snapshot of the running programs every few seconds, taken on a worker thread
// and applied on the window thread, which opens and closes the play sessions of the programs that
// features hand it. Any feature can ask whether a program runs and open a session for one it starts.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "hub/foundation/window_queue.h"
#include "hub/platform/processes.h"
#include "hub/sessions/play_sessions.h"
#include "hub/sessions/session_journal.h"

namespace vopa::sessions {

class ProcessWatch {
  public:
    static constexpr int FIRST_REFRESH_MS = 1200;
    static constexpr int BUSY_RETRY_MS = 1200;
    static constexpr int REFRESH_PERIOD_MS = 4500;
    static constexpr int SOON_REFRESH_MS = 700;

    // `table` may be null (no process list on this system): every snapshot is then empty. The open
    // sessions are journaled in the history's data folder.
    ProcessWatch(History& history, platform::ProcessTable* table, SharedWindowQueue window, Clock clock);

    // The sessions a previous run left open (it crashed or was killed): one whose game still runs as the
    // same process goes on; the others are written into the history, each ending when it was last seen
    // running. Called once at start, before any session opens; answers how many were written.
    int recover_unfinished();
    // Waits for a snapshot in flight.
    ~ProcessWatch();
    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;

    // Starts the cycle: the first snapshot after FIRST_REFRESH_MS, then one every REFRESH_PERIOD_MS.
    void start();
    // One snapshot now, outside the cycle; while the user scrolls or drags, or while a snapshot is in
    // flight, it is retried after BUSY_RETRY_MS.
    void refresh();
    // One snapshot after SOON_REFRESH_MS (after stopping a program).
    void refresh_soon();
    // Whether the user is scrolling or dragging right now; snapshots wait while it says so.
    void set_busy_check(std::function<bool()> busy) { busy_ = std::move(busy); }

    // The programs whose sessions the watch keeps: games first, then apps, each in list order.
    void set_games(std::vector<TrackedProgram> games) { games_ = std::move(games); }
    void set_apps(std::vector<TrackedProgram> apps) { apps_ = std::move(apps); }
    // The kiosk player's game while it runs ("" otherwise); it names the current game first.
    void set_kiosk_game_name(std::function<std::string()> name) { kiosk_game_name_ = std::move(name); }
    // Called on the window thread after each applied snapshot, with whether cards may change now.
    void on_snapshot_applied(std::function<void(bool cards_may_change)> listener) {
        listeners_.push_back(std::move(listener));
    }

    // Called on the window thread with the title of each Play session dropped because its game was
    // never seen running.
    void on_session_unconfirmed(std::function<void(const std::string& title)> listener) {
        unconfirmed_listeners_.push_back(std::move(listener));
    }

    bool is_running(const TrackedProgram& program) const { return tracker_.is_running(program); }
    bool may_match_by_name(const TrackedProgram& program) const { return tracker_.may_match_by_name(program); }
    // A session opened by the user starting a game, unless one is open under its uid already.
    void open_game_session(const std::string& uid, const std::string& title, const std::string& launcher) {
        tracker_.open_game_session(uid, title, launcher);
    }
    // The kiosk game, else the first running game, else "". What the friends list shows as played:
    // running apps are the user's business and never named.
    std::string current_game_name() const;
    // Writes and closes every open session (the hub is closing).
    void finalize() { tracker_.finalize(); }

    const SessionTracker& tracker() const { return tracker_; }
    History& history() { return history_; }

  private:
    void snapshot(bool periodic);
    void apply(RunningSet running, bool periodic);

    History& history_;
    SessionJournal journal_;
    SessionTracker tracker_;
    platform::ProcessTable* table_;
    ProcessStart process_start_;  // the table's start times, for the tracker and the journal
    SharedWindowQueue window_;
    std::function<bool()> busy_;
    std::vector<TrackedProgram> games_;
    std::vector<TrackedProgram> apps_;
    std::function<std::string()> kiosk_game_name_;
    std::vector<std::function<void(bool)>> listeners_;
    std::vector<std::function<void(const std::string&)>> unconfirmed_listeners_;
    bool started_ = false;
    bool inflight_ = false;
    std::thread worker_;
    Lifetime lifetime_;  // last: pending tasks see the watch gone before its members are
};

}  // namespace vopa::sessions
