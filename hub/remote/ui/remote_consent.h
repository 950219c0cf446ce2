// The PC user's switches for the phone's screen access, run on the window thread: the yes/no dialogs
// that name the logins the consent is for, the status line, and a rebuilt desktop page "mobile" when
// it is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hub/remote/remote_screen.h"

namespace vopa {
class GameHub;
}

namespace vopa::remote {

// The phones logged in and active now.
using PresentLogins = std::function<std::vector<LoginOrigin>()>;

// A login as the PC user sees it: a trusted device's name in quotes, or "Code-Login • <address>";
// with `via`, where it came from.
std::string login_name(const LoginOrigin& login, bool via = false);

class RemoteConsent {
  public:
    // Asks and tells through the hub's dialogs.
    RemoteConsent(GameHub& hub, RemoteScreen& remote, PresentLogins present = nullptr);

    // Asks first, naming the logins present now, and shares for them; nothing when sharing is on.
    void enable_remote_screen();
    // Off at once (the strip's button, the badge's button).
    void disable_remote_screen();
    // Asks whether `login`, which waits for consent, may watch too.
    void allow_waiting(const LoginOrigin& login);
    // Locks control at once; allowing it asks first, naming the logins that may watch, and needs
    // sharing.
    void toggle_remote_control();
    // Tells the PC user once when a login starts waiting for consent (called by the badge's timer).
    void check_waiting();
    // The strip's mode buttons: "all" or "primary", saved in the settings.
    void set_mode(bool all_monitors);

    RemoteScreen& remote() { return remote_; }

  private:
    void refresh_page();

    GameHub& hub_;
    RemoteScreen& remote_;
    PresentLogins present_;
    std::vector<std::string> waiting_shown_;  // the waiting logins the page last showed
};

}  // namespace vopa::remote
