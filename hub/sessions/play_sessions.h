// Play sessions and the usage history: which programs run from one process snapshot to the next,
// the sessions that opens and closes, and the entries of "history.json" that closed sessions become.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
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
// The local time of `seconds` as the history writes it ("2026-12-16T10:15:00").
std::string iso_at(double seconds);

// Lower-cased image names of every process in a snapshot (executable names and, for programs run
// through a compatibility layer, the program's own name).
std::unordered_set<std::string> running_image_names(const std::vector<platform::ProcessInfo>& processes);

// What one snapshot tells about the running programs.
struct RunningSet {
    std::unordered_set<std::string> names;           // every lower-cased image name
    std::unordered_set<std::string> paths;           // comparable paths of the images whose path is known
    std::unordered_set<std::string> pathless_names;  // lower-cased names of images without a known path
    // A process of each path and of each name (the first listed), to know a run again after a restart.
    std::unordered_map<std::string, std::uint32_t> path_pids;
    std::unordered_map<std::string, std::uint32_t> name_pids;
};
RunningSet running_programs(const std::vector<platform::ProcessInfo>& processes);
// A snapshot that only knows names (no paths), as older callers and tests give it.
RunningSet names_only(std::unordered_set<std::string> names);

// The lower-cased file name of an executable path ("" for none); what a running process must carry.
std::string image_name_of(const std::string& exe_path);
// The comparable path of an executable with its links resolved ("" for none); what a running
// process's path must equal.
std::string comparable_exe_path(const std::string& exe_path);

// The usage history, oldest entry first, written after every new entry.
class History {
  public:
    History(DataFolder& folder, Clock clock);

    // Reads the entries of "history.json" (of a damaged one, those that still read); a missing store,
    // or anything but a list, gives none.
    void load();
    // Appends one entry. `duration_s` loses its fraction; negative or not finite counts as 0.
    // `started_at` defaults to now; only the newest HISTORY_LIMIT entries are kept.
    // `ended_at` defaults to now (a session recovered after a crash ends when it was last seen).
    void add(const std::string& title, const std::string& launcher, double duration_s,
             const std::string& kind = "game", const std::string& url = "",
             const std::optional<std::string>& started_at = std::nullopt,
             const std::optional<std::string>& ended_at = std::nullopt);
    const Json& entries() const { return entries_; }
    // Changes with every load and every new entry.
    std::uint64_t revision() const { return revision_; }
    DataFolder& folder() { return folder_; }

  private:
    DataFolder& folder_;
    Clock clock_;
    Json entries_ = Json::array();
    std::uint64_t revision_ = 0;
};

struct Session {
    std::string title;
    std::string launcher;
    double started = 0;  // seconds since 1970
    std::string started_at;
    // Whether a snapshot has seen the program running; a session opened by Play is not until then.
    bool confirmed = true;
    double last_seen = 0;  // the last snapshot that saw it running (seconds since 1970)
    // The process it was last seen as, with that process's start time (platform units; 0: unknown).
    // A hub restarted while the same process still runs continues the session.
    std::uint32_t pid = 0;
    std::uint64_t process_started = 0;
};

// When a process started, or nothing when it no longer runs (platform::ProcessTable::start_time).
using ProcessStart = std::function<std::optional<std::uint64_t>(std::uint32_t pid)>;

// One game or app as the tracker sees it.
struct TrackedProgram {
    std::string uid;
    std::string title;
    std::string launcher;
    // Lower-cased image name; empty: it never counts as running.
    std::string image;
    // The executable's comparable path (platform::comparable_path); empty: matched by name alone.
    std::string path = {};
};

// The program a game is tracked as: its image name and the comparable path of its executable.
TrackedProgram tracked_program(std::string uid, std::string title, std::string launcher,
                               const std::string& exe_path);

class SessionJournal;

// Opens and closes sessions from consecutive snapshots and writes closed ones into the history.
//
// A program with a known path runs when a process runs from that path. A process whose path the
// system does not tell counts by its image name only for a program whose name is unique among the
// listed programs, or for the game the user started last: games sharing an executable name in
// different folders are told apart.
class SessionTracker {
  public:
    // How long a session opened by Play waits for a snapshot to see its game (launchers, updates).
    static constexpr double CONFIRM_GRACE_S = 180;

    SessionTracker(History& history, Clock clock);

    // Keeps the open sessions in `journal` (may be null) so that a crash does not lose them.
    void set_journal(SessionJournal* journal) { journal_ = journal; }
    // Tells each session's process start, so that the journal can name the very run it saw.
    void set_process_start(ProcessStart lookup) { process_start_ = std::move(lookup); }

    // Applies one snapshot: games first, then apps, each in list order. A failed snapshot arrives as
    // an empty set and closes every session of a program that was running. Answers the titles of the
    // Play sessions dropped because no snapshot saw their game within CONFIRM_GRACE_S.
    std::vector<std::string> apply_snapshot(RunningSet running, const std::vector<TrackedProgram>& games,
                                            const std::vector<TrackedProgram>& apps = {});
    // A session opened by the user starting a game, unless one is open under its uid already. It
    // counts only once a snapshot sees the game running.
    void open_game_session(const std::string& uid, const std::string& title, const std::string& launcher);
    // Writes and closes every confirmed open session (the hub is closing); unconfirmed ones are dropped.
    void finalize();
    // A session of a previous run of the hub whose process still runs: it goes on as if the hub had
    // never stopped, and closes when a snapshot no longer sees its program.
    void continue_session(const std::string& uid, Session session, bool app);

    bool is_running(const TrackedProgram& program) const;
    // Whether a process without a known path may count for `program` by its image name.
    bool may_match_by_name(const TrackedProgram& program) const;
    // The title of the first running game, else of the first running app, else "".
    std::string current_name(const std::vector<TrackedProgram>& games,
                             const std::vector<TrackedProgram>& apps = {}) const;

    const std::unordered_set<std::string>& running_names() const { return running_.names; }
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
    void close(const Session& session, bool app, double ended);
    void write_journal();
    std::uint32_t running_pid(const TrackedProgram& program) const;

    History& history_;
    Clock clock_;
    SessionJournal* journal_ = nullptr;
    ProcessStart process_start_;
    RunningSet running_;
    std::map<std::string, int> image_counts_;  // how many listed programs carry each image name
    std::string last_started_uid_;
    std::unordered_set<std::string> previous_running_;
    std::unordered_set<std::string> previous_running_apps_;
    std::map<std::string, Session> active_sessions_;
    std::map<std::string, Session> active_app_sessions_;
};

}  // namespace vopa::sessions
