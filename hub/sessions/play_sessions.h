// Play sessions and the usage history: which programs run from one process snapshot to the next,
// the sessions that opens and closes, and the entries of "history.json" that closed sessions become.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/json.h"
#include "hub/foundation/data_folder.h"
#include "hub/platform/processes.h"

namespace vopa::sessions {

inline constexpr std::size_t HISTORY_LIMIT = 2000;

// Seconds since 1970 with their fraction.
using Clock = std::function<double()>;
Clock system_clock();

// Lower-cased image names of every process in a snapshot (executable names and, for programs run
// through a compatibility layer, the program's own name).
std::unordered_set<std::string> running_image_names(const std::vector<platform::ProcessInfo>& processes);

// The lower-cased file name of an executable path ("" for none); what a running process must carry.
std::string image_name_of(const std::string& exe_path);

// The usage history, oldest entry first, written after every new entry.
class History {
  public:
    History(DataFolder& folder, Clock clock);

    // Reads "history.json"; a missing or broken store (or anything but an array) gives no entries.
    void load();
    // Appends one entry. `duration_s` loses its fraction; negative or not finite counts as 0.
    // `started_at` defaults to now; only the newest HISTORY_LIMIT entries are kept.
    void add(const std::string& title, const std::string& launcher, double duration_s,
             const std::string& kind = "game", const std::string& url = "",
             const std::optional<std::string>& started_at = std::nullopt);
    const Json& entries() const { return entries_; }

  private:
    DataFolder& folder_;
    Clock clock_;
    Json entries_ = Json::array();
};

struct Session {
    std::string title;
    std::string launcher;
    double started = 0;  // seconds since 1970
    std::string started_at;
};

// One game or app as the tracker sees it.
struct TrackedProgram {
    std::string uid;
    std::string title;
    std::string launcher;
    // Lower-cased image name; empty: it never counts as running.
    std::string image;
};

// Opens and closes sessions from consecutive snapshots and writes closed ones into the history.
class SessionTracker {
  public:
    SessionTracker(History& history, Clock clock);

    // Applies one snapshot: games first, then apps, each in list order. A failed snapshot arrives as
    // an empty set and closes every session of a program that was running.
    void apply_snapshot(std::unordered_set<std::string> running_names,
                        const std::vector<TrackedProgram>& games,
                        const std::vector<TrackedProgram>& apps = {});
    // A session opened by the user starting a game, unless one is open under its uid already.
    void open_game_session(const std::string& uid, const std::string& title, const std::string& launcher);
    // Writes and closes every open session (the hub is closing).
    void finalize();

    bool is_running(const TrackedProgram& program) const;
    bool is_running_image(const std::string& image) const;
    // The title of the first running game, else of the first running app, else "".
    std::string current_name(const std::vector<TrackedProgram>& games,
                             const std::vector<TrackedProgram>& apps = {}) const;

    const std::unordered_set<std::string>& running_names() const { return running_names_; }
    const std::unordered_set<std::string>& previous_running() const { return previous_running_; }
    const std::map<std::string, Session>& active_sessions() const { return active_sessions_; }
    const std::map<std::string, Session>& active_app_sessions() const { return active_app_sessions_; }

  private:
    struct Kind {
        std::unordered_set<std::string>& previous;
        std::map<std::string, Session>& sessions;
        const char* kind;
        bool app;
    };
    void apply(const std::vector<TrackedProgram>& programs, Kind kind, double now,
               const std::string& now_text);
    void close(const Session& session, bool app, double now);

    History& history_;
    Clock clock_;
    std::unordered_set<std::string> running_names_;
    std::unordered_set<std::string> previous_running_;
    std::unordered_set<std::string> previous_running_apps_;
    std::map<std::string, Session> active_sessions_;
    std::map<std::string, Session> active_app_sessions_;
};

}  // namespace vopa::sessions
