// The journal of open play sessions.
#include "hub/sessions/session_journal.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "common/log.h"
#include "hub/foundation/constants.h"

namespace vopa::sessions {

namespace {

Json entries_of(const std::map<std::string, Session>& sessions, const char* kind) {
    Json list = Json::array();
    for (const auto& [uid, session] : sessions) {
        Json entry = Json::object();
        entry["uid"] = uid;
        entry["kind"] = kind;
        entry["title"] = session.title;
        entry["launcher"] = session.launcher;
        entry["started"] = session.started;
        entry["started_at"] = session.started_at;
        entry["last_seen"] = session.confirmed ? Json(session.last_seen) : Json();
        if (session.pid != 0 && session.process_started != 0) {
            entry["pid"] = session.pid;
            entry["process_started"] = session.process_started;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

double number_or(const Json& entry, const char* key, double fallback) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string text_or(const Json& entry, const char* key, const std::string& fallback) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

SessionJournal::SessionJournal(DataFolder& folder) : folder_(folder) {}

void SessionJournal::write(const std::map<std::string, Session>& games,
                           const std::map<std::string, Session>& apps) {
    Json content = entries_of(games, "game");
    for (Json& entry : entries_of(apps, "app"))
        content.push_back(std::move(entry));
    if (content == written_) return;
    folder_.save_json(folder_.path(OPEN_SESSIONS_FILE), content);
    written_ = std::move(content);
}

SessionJournal::Recovery SessionJournal::recover_into(History& history, const ProcessStart& process_start) {
    const Json stored = folder_.load_json(folder_.path(OPEN_SESSIONS_FILE), Json::array());
    std::vector<Json> confirmed;
    if (stored.is_array()) {
        for (const Json& entry : stored) {
            if (!entry.is_object()) continue;
            const double started = number_or(entry, "started", NAN);
            const double last_seen = number_or(entry, "last_seen", NAN);
            // Never seen running: nothing was played that could be counted.
            if (std::isfinite(started) && std::isfinite(last_seen) && last_seen >= started)
                confirmed.push_back(entry);
        }
    }
    std::stable_sort(confirmed.begin(), confirmed.end(), [](const Json& a, const Json& b) {
        return number_or(a, "started", 0) < number_or(b, "started", 0);
    });
    Recovery recovery;
    for (const Json& entry : confirmed) {
        const double started = number_or(entry, "started", 0);
        const double last_seen = number_or(entry, "last_seen", 0);
        const bool app = text_or(entry, "kind", "game") == "app";
        Session session;
        session.title = text_or(entry, "title", "");
        session.launcher = app ? "App" : text_or(entry, "launcher", "");
        session.started = started;
        session.started_at = text_or(entry, "started_at", iso_at(started));
        session.last_seen = last_seen;
        session.pid = static_cast<std::uint32_t>(number_or(entry, "pid", 0));
        session.process_started = static_cast<std::uint64_t>(number_or(entry, "process_started", 0));
        // The very process it was seen as still runs: the game went on while the hub was away.
        const std::string uid = text_or(entry, "uid", "");
        if (!uid.empty() && session.pid != 0 && session.process_started != 0 && process_start &&
            process_start(session.pid) == session.process_started) {
            recovery.carried.push_back(Carried{uid, std::move(session), app});
            continue;
        }
        log::info("sessions", "recovered after an unclean end: " + session.title);
        history.add(session.title, session.launcher, last_seen - started, app ? "app" : "game", "",
                    session.started_at, iso_at(last_seen));
        ++recovery.written;
    }
    if (!stored.is_array() || !stored.empty()) folder_.save_json(folder_.path(OPEN_SESSIONS_FILE), Json::array());
    written_ = Json::array();
    return recovery;
}

}  // namespace vopa::sessions
