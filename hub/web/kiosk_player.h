// The full-screen web player: one kiosk browser session at a time, generic or guarded for the portal.
// The hub window hides while the browser runs; when it ends, the play time goes into the history and
// the window comes back. Lives on the window thread; its waiter and guard threads never touch it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "hub/foundation/window_queue.h"
#include "hub/platform/processes.h"
#include "hub/sessions/play_sessions.h"
#include "hub/web/portal_rules.h"
#include "hub/web/web_item.h"

namespace vopa::web {

// What the player needs from the window; called on the window thread only.
class KioskWindow {
  public:
    virtual ~KioskWindow() = default;
    virtual void show_info(const std::string& text) = 0;
    virtual void show_error(const std::string& text) = 0;
    virtual void set_status(const std::string& text) = 0;
    virtual void hide_window() = 0;
    // Shows, raises and focuses the hub window again.
    virtual void restore_window() = 0;
    // The history changed (the history page rebuilds when it shows).
    virtual void history_changed() = 0;
};

struct KioskSettings {
    bool adblock = true;        // the ad hosts are made unresolvable in guarded sessions
    bool lock_external = true;  // the navigation guard runs in guarded sessions
};

struct KioskConfig {
    PortalSite portal;
    std::filesystem::path player_folder;  // "webplayer" in the data folder
    std::vector<std::string> ad_hosts;
    std::function<std::string()> find_browser;
};

class KioskPlayer {
  public:
    static constexpr int GENERIC_HIDE_DELAY_MS = 250;
    static constexpr int GUARDED_HIDE_DELAY_MS = 220;

    KioskPlayer(KioskConfig config, KioskWindow& window, platform::ProcessLauncher& launcher,
                sessions::History& history, SharedWindowQueue queue, sessions::Clock clock);
    // Ends the waiter and guard threads; a browser still running is left to `close`.
    ~KioskPlayer();
    KioskPlayer(const KioskPlayer&) = delete;
    KioskPlayer& operator=(const KioskPlayer&) = delete;

    // An online game: guarded when it belongs to the portal, generic otherwise.
    void launch_online_game(const WebItem& item, const KioskSettings& settings);
    // A guarded session on `url` (the portal's start page when it is not on the portal).
    void launch_portal(const std::string& name, const std::string& url, const KioskSettings& settings);

    bool running() const { return pid_.has_value(); }
    // The running session's name, "" when idle.
    std::string session_name() const { return running() ? name_ : std::string(); }
    std::optional<std::uint32_t> browser_pid() const { return pid_; }
    const KioskConfig& config() const { return config_; }

    // The hub is closing: the browser is ended and its session gets no history entry.
    void close();

  private:
    struct Start {
        std::string name;
        std::string url;
        std::string start_url;
        std::filesystem::path profile;
        bool guarded = false;
        KioskSettings settings;
    };
    bool refuse_second_session();
    void start(const Start& start);
    void finish(std::uint64_t session, const std::string& name, const std::string& url, bool guarded,
                double duration);
    void stop_threads();

    KioskConfig config_;
    KioskWindow& window_;
    platform::ProcessLauncher& launcher_;
    sessions::History& history_;
    SharedWindowQueue queue_;
    sessions::Clock clock_;

    std::optional<std::uint32_t> pid_;
    std::string name_;
    double started_ = 0.0;
    std::uint64_t session_ = 0;
    bool closing_ = false;
    std::jthread waiter_;
    std::jthread guard_;
    Lifetime lifetime_;  // last: tasks see the player gone before its members are
};

}  // namespace vopa::web
