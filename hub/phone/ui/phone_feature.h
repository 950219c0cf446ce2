// Puts the phone companion into the hub: the server's start (450 ms after the window was built when it
// is enabled) and stop (when the hub closes), the snapshots the window thread publishes for it, the
// phone's actions run on the window thread, and the desktop page "mobile" with its sidebar entry.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/phone/phone_access.h"
#include "hub/phone/phone_links.h"

class QWidget;

namespace vopa {
struct Composition;
class GameHub;
}  // namespace vopa

namespace vopa::phone {

// Builds one part of the desktop page "mobile" inside `parent`; nullptr: the part shows nothing now.
using PageSection = std::function<QWidget*(GameHub& hub, QWidget* parent)>;
// Section orders below the home-network box, top to bottom.
inline constexpr int SECTION_CLOUD = 20;
inline constexpr int SECTION_CLOUD_PROTECTION = 30;
inline constexpr int SECTION_PAIRING = 40;
inline constexpr int SECTION_SHARING = 50;
inline constexpr int SECTION_SHARING_LOG = 60;

// The trusted device a `VopaHubTrusted` cookie belongs to, or nothing.
using TrustedDeviceCheck = std::function<std::optional<KnownDevice>(std::string_view cookie)>;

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

    // A new code, a session token of `token_bytes` and an empty attempt log, whether or not the server
    // runs: every phone logged in with the code is logged out (trusted devices stay).
    virtual void rotate_access(GameHub& hub, std::size_t token_bytes) = 0;

    // What other features add; called while the units install, before the server first starts.
    virtual void add_page_section(int order, PageSection build) = 0;
    virtual void set_trusted_device_check(TrustedDeviceCheck check) = 0;
    // The tunnel's public address ("" while it is offline).
    virtual void set_public_address_source(std::function<std::string()> source) = 0;
    // The tunnel's public address when it is online, else "".
    virtual std::string public_address() const = 0;
    // The logins that used the companion within the last two minutes and still hold.
    virtual std::vector<PhoneLogin> present_logins() const = 0;

    // Builds the desktop page "mobile" again when it is the current page.
    virtual void rebuild_if_shown(GameHub& hub) = 0;
};

// Returns the feature, which lives as long as the composition's hooks.
std::shared_ptr<PhoneFeature> install_phone_feature(Composition& composition, PhoneLinks links);

// Replaces the clipboard's content and says so in the status line; failures are ignored.
void copy_to_clipboard(GameHub& hub, const std::string& text);

}  // namespace vopa::phone
