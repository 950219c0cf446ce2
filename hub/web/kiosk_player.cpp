// The full-screen web player.
#include "hub/web/kiosk_player.h"

#include <ctime>
#include <system_error>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/time_format.h"
#include "hub/web/kiosk_browser.h"
#include "hub/web/portal_guard.h"
#include "hub/web/web_link.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// A source that mentions "crazygames" in any letter case is enough, even when the URL is on
// another host.
bool belongs_to_portal(const WebItem& item, const std::string& url, const PortalSite& portal) {
    return lower_text(text_or(item.source)).find("crazygames") != std::string::npos ||
           host_in_domain(link_host(url), portal.domain);
}

}  // namespace

// Keeps references to the window, launcher and history, so these must outlive the player.
KioskPlayer::KioskPlayer(KioskConfig config, KioskWindow& window, platform::ProcessLauncher& launcher,
                         sessions::History& history, SharedWindowQueue queue, sessions::Clock clock)
    : config_(std::move(config)),
      window_(window),
      launcher_(launcher),
      history_(history),
      queue_(std::move(queue)),
      clock_(std::move(clock)) {}

KioskPlayer::~KioskPlayer() {
    stop_threads();
}

// Joining blocks until each thread sees its stop; the waiter checks for a stop once per 250 ms
// wait.
void KioskPlayer::stop_threads() {
    // The waiter first: it stops the guard itself when the browser ends.
    if (waiter_.joinable()) {
        waiter_.request_stop();
        waiter_.join();
    }
    if (guard_.joinable()) {
        guard_.request_stop();
        guard_.join();
    }
}

// True when a session is already running, after telling the user; callers then start nothing.
bool KioskPlayer::refuse_second_session() {
    if (!running()) return false;
    window_.show_info(texts::already_running(name_));
    return true;
}

void KioskPlayer::launch_online_game(const WebItem& item, const KioskSettings& settings) {
    const std::string url = text_or(item.url);
    // The guarded route needs an allowed portal URL and, in addition, a "crazygames" source or the
    // portal domain somewhere in the lower-cased URL.
    if (is_allowed_portal_url(url, config_.portal) &&
        (lower_text(text_or(item.source)).find("crazygames") != std::string::npos ||
         to_lower_ascii(url).find(config_.portal.domain) != std::string::npos)) {
        const std::string name = text_or(item.name);
        launch_portal(name.empty() ? translated(texts::DEFAULT_PORTAL_GAME_NAME) : name, url, settings);
        return;
    }
    if (refuse_second_session()) return;
    // An unset finder counts as no browser found.
    const std::string browser = config_.find_browser ? config_.find_browser() : std::string();
    if (browser.empty()) {
        window_.show_error(translated(texts::NO_BROWSER));
        return;
    }
    std::string name = text_or(item.name);
    if (name.empty()) name = translated(texts::DEFAULT_GAME_NAME);
    std::string play_url = text_or(item.play_url);
    if (play_url.empty()) play_url = url;
    // Portal items that missed the guarded route start on their page URL, never on play_url.
    if (belongs_to_portal(item, url, config_.portal)) play_url = url;
    // The browser is only ever pointed at web pages.
    play_url = normalize_http_url(play_url).empty() ? std::string() : play_url;
    if (play_url.empty()) return;
    start({.name = name,
           .url = url,
           .start_url = play_url,
           .profile = config_.player_folder / profile_key(text_or(item.id), name),
           .guarded = false,
           .settings = settings});
}

void KioskPlayer::launch_portal(const std::string& name, const std::string& url,
                                const KioskSettings& settings) {
    if (refuse_second_session()) return;
    const std::string browser = config_.find_browser ? config_.find_browser() : std::string();
    if (browser.empty()) {
        window_.show_error(translated(texts::NO_BROWSER));
        return;
    }
    // An invalid URL or one off the portal falls back to the portal's root page.
    std::string guarded_url = normalize_http_url(url);
    if (guarded_url.empty() || !is_allowed_portal_url(guarded_url, config_.portal))
        guarded_url = config_.portal.root;
    // All guarded sessions share the single profile folder GUARDED_PROFILE, while generic ones get
    // one folder per item.
    start({.name = name.empty() ? std::string(texts::PORTAL_NAME) : name,
           .url = guarded_url,
           .start_url = guarded_url,
           .profile = config_.player_folder / std::string(GUARDED_PROFILE),
           .guarded = true,
           .settings = settings});
}

void KioskPlayer::start(const Start& start) {
    // Calls find_browser without checking that it is set; both launch paths have already found a
    // browser.
    const std::string browser = config_.find_browser();
    std::error_code error;
    // Failures here are collected in `error` and ignored; the launch goes ahead regardless.
    std::filesystem::create_directories(start.profile, error);
    if (start.guarded) {
        // A port file left by an earlier session would point the guard at a closed port.
        std::filesystem::remove(start.profile / "DevToolsActivePort", error);
    }
    const KioskCommand command{
        .browser = browser,
        .start_url = start.start_url,
        .profile = start.profile,
        .guarded = start.guarded,
        .resolver_rules =
            start.guarded && start.settings.adblock ? ad_resolver_rules(config_.ad_hosts) : std::string(),
    };
    window_.set_status(start.guarded ? texts::portal_starting(start.name)
                                     : texts::player_starting(start.name));

    stop_threads();  // the previous session's threads have ended; collect them
    const std::optional<std::uint32_t> pid = launcher_.start({.program = browser,
                                                              .arguments = kiosk_arguments(command),
                                                              .working_dir = start.profile,
                                                              .hidden = false});
    // A failed launch clears the session state, brings the window back and starts no threads.
    if (!pid) {
        const std::string reason = texts::program_not_started(browser);
        pid_.reset();
        name_.clear();
        started_ = 0.0;
        window_.restore_window();
        window_.show_error(start.guarded ? texts::portal_failed(reason) : texts::player_failed(reason));
        return;
    }
    pid_ = pid;
    name_ = start.name;
    started_ = clock_();
    // Every start gets a new number. The delayed hide and the waiter's finish act only while that
    // number is still current, so leftovers from an earlier session do nothing.
    const std::uint64_t session = ++session_;
    queue_->after(start.guarded ? GUARDED_HIDE_DELAY_MS : GENERIC_HIDE_DELAY_MS,
                  lifetime_.guard([this, session] {
                      if (session_ == session && running()) window_.hide_window();
                  }));

    if (start.guarded && start.settings.lock_external) {
        // The guard gets copies of the profile and the portal, not the player.
        guard_ = std::jthread([profile = start.profile, portal = config_.portal](std::stop_token stop) {
            run_navigation_guard(profile, portal, stop);
        });
    }
    const double started = started_;
    // The waiter polls the launcher every 250 ms so that a stop request is seen quickly. It hands
    // the result to the window thread through the queue.
    waiter_ = std::jthread([this, pid = *pid, session, started, name = start.name, url = start.url,
                            guarded = start.guarded, queue = queue_, alive = lifetime_.token(),
                            clock = clock_](std::stop_token stop) {
        while (!stop.stop_requested()) {
            if (launcher_.wait(pid, std::chrono::milliseconds(250))) break;
        }
        // A stopped waiter (from the destructor or the next start) posts no finish, so that
        // session writes no history entry.
        if (stop.stop_requested()) return;
        // The guard ends with the browser.
        if (guard_.joinable()) guard_.request_stop();
        // Measured with the clock copy and clamped at 0, so a clock that goes back never gives a
        // negative play time.
        const double duration = std::max(0.0, clock() - started);
        queue->post([this, alive, session, name, url, guarded, duration] {
            if (alive.expired()) return;
            finish(session, name, url, guarded, duration);
        });
    });
}

void KioskPlayer::finish(std::uint64_t session, const std::string& name, const std::string& url, bool guarded,
                         double duration) {
    // A stale session or a closing hub writes nothing, which is how close() keeps its session out
    // of the history.
    if (session != session_ || closing_) return;
    pid_.reset();
    name_.clear();
    started_ = 0.0;
    const double now = clock_();
    // The start time is computed back from now minus the duration and stored as an ISO time.
    history_.add(name, std::string(guarded ? texts::PORTAL_LAUNCHER_NAME : texts::PLAYER_NAME), duration,
                 "online_game", url, sessions::iso_at(now - duration));
    window_.restore_window();
    window_.set_status(texts::back_from(name, fmt_duration(duration)));
    window_.history_changed();
}

void KioskPlayer::close() {
    // closing_ is never reset, so every later finish is ignored.
    closing_ = true;
    // The browser may close its profile cleanly; where the system has no such request it is ended.
    if (pid_ && !launcher_.request_stop(*pid_)) launcher_.terminate(*pid_);
    pid_.reset();
    name_.clear();
    started_ = 0.0;
}

}  // namespace vopa::web
