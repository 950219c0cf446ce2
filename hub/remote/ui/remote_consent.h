// The PC user's switches for the phone's screen access, run on the window thread: the yes/no dialogs,
// the status line, and a rebuilt desktop page "mobile" when it is shown.
#pragma once

#include <memory>
#include <string>

#include "hub/remote/remote_screen.h"

class QWidget;

namespace vopa {
class GameHub;
}

namespace vopa::remote {

// The dialogs, replaceable in tests.
class ConsentDialogs {
  public:
    virtual ~ConsentDialogs() = default;
    virtual bool ask_yes_no(QWidget* parent, const std::string& title, const std::string& question) = 0;
    virtual void inform(QWidget* parent, const std::string& title, const std::string& text) = 0;
};
std::unique_ptr<ConsentDialogs> message_box_consent_dialogs();

class RemoteConsent {
  public:
    RemoteConsent(GameHub& hub, RemoteScreen& remote, std::unique_ptr<ConsentDialogs> dialogs);

    // Asks first; nothing when sharing is on already.
    void enable_remote_screen();
    // Off at once (the strip's button, the badge's button).
    void disable_remote_screen();
    // Locks control at once; allowing it asks first, and needs sharing.
    void toggle_remote_control();
    // The strip's mode buttons: "all" or "primary", saved in the settings.
    void set_mode(bool all_monitors);

    RemoteScreen& remote() { return remote_; }

  private:
    void refresh_page();

    GameHub& hub_;
    RemoteScreen& remote_;
    std::unique_ptr<ConsentDialogs> dialogs_;
};

}  // namespace vopa::remote
