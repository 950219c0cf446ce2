// Play sessions and the usage history.
#include "hub/sessions/play_sessions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/time_format.h"
#include "hub/platform/process_tree.h"

namespace vopa::sessions {

namespace {

std::string iso_at(double seconds) {
    return iso_local_time(static_cast<std::time_t>(std::floor(seconds)));
}

}  // namespace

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

std::string image_name_of(const std::string& exe_path) {
    return to_lower_ascii(platform::file_name_of(exe_path));
}

History::History(DataFolder& folder, Clock clock) : folder_(folder), clock_(std::move(clock)) {}

void History::load() {
    Json stored = folder_.load_json(folder_.path(HISTORY_FILE), Json::array());
    entries_ = stored.is_array() ? std::move(stored) : Json::array();
}

void History::add(const std::string& title, const std::string& launcher, double duration_s,
                  const std::string& kind, const std::string& url,
                  const std::optional<std::string>& started_at) {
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
    entry["ended_at"] = iso_at(now);
    entries_.push_back(std::move(entry));
    if (entries_.size() > HISTORY_LIMIT) {
        entries_.erase(entries_.begin(),
                       entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - HISTORY_LIMIT));
    }
    folder_.save_json(folder_.path(HISTORY_FILE), entries_);
}

SessionTracker::SessionTracker(History& history, Clock clock) : history_(history), clock_(std::move(clock)) {}

bool SessionTracker::is_running_image(const std::string& image) const {
    return !image.empty() && running_names_.count(image) > 0;
}

bool SessionTracker::is_running(const TrackedProgram& program) const {
    return is_running_image(program.image);
}

void SessionTracker::apply_snapshot(std::unordered_set<std::string> running_names,
                                    const std::vector<TrackedProgram>& games,
                                    const std::vector<TrackedProgram>& apps) {
    running_names_ = std::move(running_names);
    const double now = clock_();
    const std::string now_text = iso_at(now);
    apply(games, Kind{previous_running_, active_sessions_, "game", false}, now, now_text);
    apply(apps, Kind{previous_running_apps_, active_app_sessions_, "app", true}, now, now_text);
}

void SessionTracker::apply(const std::vector<TrackedProgram>& programs, Kind kind, double now,
                           const std::string& now_text) {
    std::unordered_set<std::string> running_now;
    for (const TrackedProgram& program : programs) {
        const bool running = is_running(program);
        const bool was = kind.previous.count(program.uid) > 0;
        if (running && !was) {
            if (kind.sessions
                    .try_emplace(program.uid, Session{program.title, program.launcher, now, now_text})
                    .second)
                log::info("sessions", "seen running: " + program.title);
        } else if (!running && was) {
            if (auto it = kind.sessions.find(program.uid); it != kind.sessions.end()) {
                const Session session = it->second;
                kind.sessions.erase(it);
                close(session, kind.app, now);
            }
        }
        if (running) running_now.insert(program.uid);
    }
    kind.previous = std::move(running_now);
}

void SessionTracker::close(const Session& session, bool app, double now) {
    log::info("sessions", "ended: " + session.title);
    if (app) {
        history_.add(session.title, "App", now - session.started, "app", "", session.started_at);
    } else {
        history_.add(session.title, session.launcher, now - session.started, "game", "", session.started_at);
    }
}

void SessionTracker::open_game_session(const std::string& uid, const std::string& title,
                                       const std::string& launcher) {
    const double now = clock_();
    if (active_sessions_.try_emplace(uid, Session{title, launcher, now, iso_at(now)}).second)
        log::info("sessions", "started by the user: " + title);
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
    for (const Session& session : in_start_order(active_sessions_))
        close(session, false, now);
    for (const Session& session : in_start_order(active_app_sessions_))
        close(session, true, now);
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
