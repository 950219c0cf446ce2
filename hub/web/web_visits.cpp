// Visits of pages in the default browser.
#include "hub/web/web_visits.h"

#include <algorithm>
#include <ctime>

#include "hub/web/web_link.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// The history's launcher name of a visit: a stored key, the same in every interface language.
std::string visit_source(const std::string& kind) {
    // These keys go into the history untranslated; every other kind, "web", "media" and an empty
    // one included, is logged as "Web".
    if (kind == "movie") return "Film/Serie";
    if (kind == "video") return "Video";
    if (kind == "anime") return "Anime";
    return "Web";
}

}  // namespace

// The window, shell, library and history are held by reference and must outlive this object; the
// queue, clock and token maker are moved in.
WebVisits::WebVisits(VisitWindow& window, platform::Shell& shell, WebLibrary& library,
                     sessions::History& history, SharedWindowQueue queue, sessions::Clock clock,
                     std::function<std::string()> new_token)
    : window_(window),
      shell_(shell),
      library_(library),
      history_(history),
      queue_(std::move(queue)),
      clock_(std::move(clock)),
      new_token_(std::move(new_token)) {}

void WebVisits::open_item(const std::string& name, const std::string& url, const std::string& kind,
                          bool offer_save) {
    // An empty address is ignored without any message.
    if (url.empty()) return;
    // Only web pages go to the browser: a stored "file:" or other link must not open a local program.
    if (normalize_http_url(url).empty()) {
        window_.show_error(texts::page_not_opened(translated(texts::NOT_A_LINK)));
        return;
    }
    try {
        // When the shell throws, the error is shown and no visit is recorded.
        shell_.open_url(url);
    } catch (const std::exception& error) {
        window_.show_error(texts::page_not_opened(error.what()));
        return;
    }
    window_.set_status(texts::browser_opened(name));
    // Without `offer_save`, or for an address the library already holds exactly, the page opens
    // but neither history entry nor prompt follows.
    if (!offer_save || library_.has_exact_url(url)) return;
    const std::string token = new_token_();
    pending_.emplace_back(
        token, PendingVisit{.name = name, .url = url, .opened = clock_(), .logged = false, .kind = kind});
    // The fallback prompt after 60 s; whichever of it and a focus return reaches ask_save first
    // removes the entry, so the other finds nothing.
    queue_->after(PROMPT_DELAY_MS, lifetime_.guard([this, token] { ask_save(token); }));
}

void WebVisits::log_visit(PendingVisit& visit) {
    if (visit.logged) return;
    // Clamped so a clock that moved backwards never logs a negative duration.
    const double duration = std::max(0.0, clock_() - visit.opened);
    // An empty name is logged as "Web" and an empty kind as "web"; the start time comes from
    // `opened`.
    history_.add(visit.name.empty() ? std::string("Web") : visit.name, visit_source(visit.kind), duration,
                 visit.kind.empty() ? std::string("web") : visit.kind, visit.url,
                 sessions::iso_at(visit.opened));
    // Marking the visit keeps the later ask_save, which logs again, from adding a second history
    // entry.
    visit.logged = true;
    window_.history_changed();
}

void WebVisits::on_focus_return() {
    const double now = clock_();
    for (auto& [token, visit] : pending_) {
        // A visit opened less than 2 s ago is skipped, so a focus return right after the browser
        // opened does not count as coming back.
        if (now - visit.opened < MIN_AWAY_S) continue;
        log_visit(visit);
        // The init-capture copies the token; the visit itself is looked up again by token when the
        // prompt is due.
        queue_->after(FOCUS_PROMPT_DELAY_MS, lifetime_.guard([this, token = token] { ask_save(token); }));
        // Only the oldest qualifying visit gets its prompt; the rest wait for the next focus
        // return or their own 60 s timer.
        return;  // one prompt per focus return
    }
}

void WebVisits::ask_save(const std::string& token) {
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const auto& entry) { return entry.first == token; });
    if (found == pending_.end()) return;
    // The entry leaves the list before the prompt is shown, so any later timer for the same token
    // stops at the lookup above.
    PendingVisit visit = std::move(found->second);
    pending_.erase(found);
    if (visit.name.empty()) visit.name = translated(texts::DEFAULT_VISIT_NAME);
    if (visit.kind.empty()) visit.kind = "web";
    log_visit(visit);
    // The visit is captured by copy, since its entry is gone; `alive` drops an answer that arrives
    // after this object has ended. No and Dismissed change nothing.
    window_.show_save_prompt(visit, [this, alive = lifetime_.token(), visit](SaveAnswer answer) {
        if (alive.expired()) return;
        if (answer == SaveAnswer::Yes) {
            library_.append_kept_page(visit.name, visit.url, visit.kind);
        } else if (answer == SaveAnswer::Later) {
            // "Later" stores the visit with the name and kind already defaulted above.
            window_.remember_for_later(Json{{"name", visit.name}, {"url", visit.url}, {"kind", visit.kind}});
        }
    });
}

}  // namespace vopa::web
