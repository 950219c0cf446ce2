// Play sessions and the usage history.
#include "hub/sessions/play_sessions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/time_format.h"
#include "hub/platform/process_tree.h"
#include "hub/sessions/session_journal.h"

namespace vopa::sessions {

std::string iso_at(double seconds) {
    return iso_local_time(static_cast<std::time_t>(std::floor(seconds)));
}

Clock system_clock() {
    return [] {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    };
}

std::unordered_set<std::string> running_image_names(const std::vector<platform::ProcessInfo>& processes) {
    std::unordered_set<std::string> names;
    names.reserve(processes.size() * 2);
    for (const platform::ProcessInfo& process : processes) {
        for (const std::string& name : process.image_names) {
            if (!name.empty()) names.insert(to_lower_ascii(name));
        }
    }
    return names;
}

RunningSet running_programs(const std::vector<platform::ProcessInfo>& processes) {
    RunningSet running;
    running.names.reserve(processes.size() * 2);
    running.paths.reserve(processes.size() * 2);
    for (const platform::ProcessInfo& process : processes) {
        for (std::size_t i = 0; i < process.image_names.size(); ++i) {
            const std::string& name = process.image_names[i];
            if (name.empty()) continue;
            std::string lowered = to_lower_ascii(name);
            const bool has_path = i < process.image_paths.size() && !process.image_paths[i].empty();
            if (has_path) {
                std::string path = platform::comparable_path(process.image_paths[i]);
                running.path_pids.try_emplace(path, process.pid);
                running.paths.insert(std::move(path));
            } else {
                running.pathless_names.insert(lowered);
            }
            running.name_pids.try_emplace(lowered, process.pid);
            running.names.insert(std::move(lowered));
        }
    }
    return running;
}

RunningSet names_only(std::unordered_set<std::string> names) {
    RunningSet running;
    running.pathless_names = names;
    running.names = std::move(names);
    return running;
}

std::string image_name_of(const std::string& exe_path) {
    return to_lower_ascii(platform::file_name_of(exe_path));
}

std::string comparable_exe_path(const std::string& exe_path) {
    if (exe_path.empty()) return {};
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path_from_utf8(exe_path), error);
    return platform::comparable_path(error ? exe_path : path_to_utf8(resolved));
}

TrackedProgram tracked_program(std::string uid, std::string title, std::string launcher,
                               const std::string& exe_path) {
    return TrackedProgram{std::move(uid), std::move(title), std::move(launcher), image_name_of(exe_path),
                          comparable_exe_path(exe_path)};
}

History::History(DataFolder& folder, Clock clock) : folder_(folder), clock_(std::move(clock)) {}

void History::load() {
    Json stored = folder_.load_json(folder_.path(HISTORY_FILE), Json::array());
    entries_ = Json::array();
    if (stored.is_array()) {
        // An element that is no entry at all cannot be shown or counted.
        for (Json& entry : stored) {
            if (entry.is_object()) entries_.push_back(std::move(entry));
        }
    }
    ++revision_;
}

void History::add(const std::string& title, const std::string& launcher, double duration_s,
                  const std::string& kind, const std::string& url,
                  const std::optional<std::string>& started_at, const std::optional<std::string>& ended_at) {
    const double now = clock_();
    std::int64_t seconds = 0;
    if (std::isfinite(duration_s) && duration_s > 0)
        seconds = static_cast<std::int64_t>(std::floor(duration_s));
    Json entry = Json::object();
    entry["title"] = title;
    entry["launcher"] = launcher;
    entry["duration"] = seconds;
    entry["kind"] = kind;
    entry["url"] = url;
    entry["started_at"] = started_at ? *started_at : iso_at(now);
    entry["ended_at"] = ended_at ? *ended_at : iso_at(now);
    entries_.push_back(std::move(entry));
    ++revision_;
    if (entries_.size() > HISTORY_LIMIT) {
        entries_.erase(entries_.begin(),
                       entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - HISTORY_LIMIT));
    }
    folder_.save_json(folder_.path(HISTORY_FILE), entries_);
}

SessionTracker::SessionTracker(History& history, Clock clock) : history_(history), clock_(std::move(clock)) {}

bool SessionTracker::may_match_by_name(const TrackedProgram& program) const {
    if (!program.uid.empty() && program.uid == last_started_uid_) return true;
    auto it = image_counts_.find(program.image);
    return it == image_counts_.end() || it->second <= 1;
}

std::uint32_t SessionTracker::running_pid(const TrackedProgram& program) const {
    if (!program.path.empty()) {
        if (auto it = running_.path_pids.find(program.path); it != running_.path_pids.end())
            return it->second;
    }
    auto it = running_.name_pids.find(program.image);
    return it != running_.name_pids.end() ? it->second : 0;
}

bool SessionTracker::is_running(const TrackedProgram& program) const {
    if (program.image.empty()) return false;
    if (program.path.empty()) return running_.names.count(program.image) > 0;
    if (running_.paths.count(program.path) > 0) return true;
    return running_.pathless_names.count(program.image) > 0 && may_match_by_name(program);
}

std::vector<std::string> SessionTracker::apply_snapshot(RunningSet running,
                                                        const std::vector<TrackedProgram>& games,
                                                        const std::vector<TrackedProgram>& apps) {
    running_ = std::move(running);
    image_counts_.clear();
    for (const auto* list : {&games, &apps}) {
        for (const TrackedProgram& program : *list) {
            if (!program.image.empty()) ++image_counts_[program.image];
        }
    }
    const double now = clock_();
    const std::string now_text = iso_at(now);
    apply(games, Kind{previous_running_, active_sessions_, "game", false}, now, now_text);
    apply(apps, Kind{previous_running_apps_, active_app_sessions_, "app", true}, now, now_text);

    // Play sessions whose game no snapshot has seen within the grace period: nothing was played
    // that could be counted.
    std::vector<std::string> dropped;
    for (auto it = active_sessions_.begin(); it != active_sessions_.end();) {
        if (!it->second.confirmed && now - it->second.started >= CONFIRM_GRACE_S) {
            log::info("sessions", "never seen running, no play time counted: " + it->second.title);
            dropped.push_back(it->second.title);
            it = active_sessions_.erase(it);
        } else {
            ++it;
        }
    }
    write_journal();
    return dropped;
}

void SessionTracker::write_journal() {
    if (journal_ != nullptr) journal_->write(active_sessions_, active_app_sessions_);
}

void SessionTracker::apply(const std::vector<TrackedProgram>& programs, Kind kind, double now,
                           const std::string& now_text) {
    std::unordered_set<std::string> running_now;
    std::unordered_set<std::string> listed;
    for (const TrackedProgram& program : programs) {
        listed.insert(program.uid);
        const bool running = is_running(program);
        const bool was = kind.previous.count(program.uid) > 0;
        if (running) {
            auto [it, opened] =
                kind.sessions.try_emplace(program.uid, Session{program.title, program.launcher, now, now_text});
            if (opened || !it->second.confirmed) log::info("sessions", "seen running: " + program.title);
            // A session opened by Play keeps its start: it includes the launcher's start-up.
            it->second.confirmed = true;
            it->second.last_seen = now;
            if (const std::uint32_t pid = running_pid(program); pid != it->second.pid) {
                it->second.pid = pid;
                const auto started = process_start_ && pid != 0 ? process_start_(pid) : std::nullopt;
                it->second.process_started = started.value_or(0);
            }
        } else if (was) {
            if (auto it = kind.sessions.find(program.uid); it != kind.sessions.end()) {
                const Session session = it->second;
                kind.sessions.erase(it);
                close(session, kind.app, now);
            }
        }
        if (running) running_now.insert(program.uid);
    }
    // A program no longer listed (removed from the library, or a session carried over from before a
    // restart whose game is gone) ends when it was last seen; an empty list is one not loaded yet.
    if (!programs.empty()) {
        for (auto it = kind.sessions.begin(); it != kind.sessions.end();) {
            if (it->second.confirmed && listed.count(it->first) == 0) {
                const Session session = it->second;
                it = kind.sessions.erase(it);
                close(session, kind.app, session.last_seen);
            } else {
                ++it;
            }
        }
    }
    kind.previous = std::move(running_now);
}

void SessionTracker::close(const Session& session, bool app, double ended) {
    log::info("sessions", "ended: " + session.title);
    history_.add(session.title, app ? "App" : session.launcher, ended - session.started, app ? "app" : "game",
                 "", session.started_at, iso_at(ended));
}

void SessionTracker::open_game_session(const std::string& uid, const std::string& title,
                                       const std::string& launcher) {
    const double now = clock_();
    last_started_uid_ = uid;
    Session session{title, launcher, now, iso_at(now)};
    session.confirmed = false;
    if (active_sessions_.try_emplace(uid, std::move(session)).second) {
        log::info("sessions", "started by the user: " + title);
        write_journal();
    }
}

void SessionTracker::continue_session(const std::string& uid, Session session, bool app) {
    log::info("sessions", "still running after a restart of the hub: " + session.title);
    session.confirmed = true;
    (app ? previous_running_apps_ : previous_running_).insert(uid);
    (app ? active_app_sessions_ : active_sessions_).insert_or_assign(uid, std::move(session));
    write_journal();
}

void SessionTracker::finalize() {
    const double now = clock_();
    // Written in the order the sessions were opened.
    auto in_start_order = [](std::map<std::string, Session>& sessions) {
        std::vector<Session> list;
        for (auto& [uid, session] : sessions)
            list.push_back(std::move(session));
        sessions.clear();
        std::stable_sort(list.begin(), list.end(),
                         [](const Session& a, const Session& b) { return a.started < b.started; });
        return list;
    };
    for (const Session& session : in_start_order(active_sessions_)) {
        if (session.confirmed) {
            close(session, false, now);
        } else {
            log::info("sessions", "never seen running, no play time counted: " + session.title);
        }
    }
    for (const Session& session : in_start_order(active_app_sessions_))
        close(session, true, now);
    write_journal();
}

std::string SessionTracker::current_name(const std::vector<TrackedProgram>& games,
                                         const std::vector<TrackedProgram>& apps) const {
    for (const TrackedProgram& game : games) {
        if (is_running(game)) return game.title;
    }
    for (const TrackedProgram& app : apps) {
        if (is_running(app)) return app.title;
    }
    return {};
}

}  // namespace vopa::sessions
