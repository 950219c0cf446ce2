// Puts the phone companion into the hub: the server's start (450 ms after the window was built when it
// is enabled) and stop (when the hub closes), the snapshots the window thread publishes for it, the
// phone's actions run on the window thread, and the desktop page "mobile" with its sidebar entry.
#pragma once

#include <memory>
#include <string>

#include "hub/phone/phone_links.h"

namespace vopa {
struct Composition;
class GameHub;
}  // namespace vopa

namespace vopa::phone {

class PhoneFeature {
  public:
    virtual ~PhoneFeature() = default;
    // Starts the server (true when it runs); unless silent, a failure shows the error box.
    virtual bool start_mobile_web_hub(GameHub& hub, bool silent = false) = 0;
    virtual void stop_mobile_web_hub(GameHub& hub, bool persist = true) = 0;
    // A new code and session token while the server runs; every phone logged in with the code must
    // log in again.
    virtual void new_code(GameHub& hub) = 0;
    // Publishes a fresh snapshot of the hub's lists for the server's threads.
    virtual void publish(GameHub& hub) = 0;
    virtual bool running() const = 0;
    virtual std::string code() const = 0;
    virtual std::string url() const = 0;
    virtual int port() const = 0;
};

// Returns the feature, which lives as long as the composition's hooks.
std::shared_ptr<PhoneFeature> install_phone_feature(Composition& composition, PhoneLinks links);

// Replaces the clipboard's content and says so in the status line; failures are ignored.
void copy_to_clipboard(GameHub& hub, const std::string& text);

}  // namespace vopa::phone
