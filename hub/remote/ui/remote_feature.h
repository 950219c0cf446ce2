// The remote screen's place in the hub: the backends, the remote screen with its sharing log and the
// PC's badge made when the window starts, sharing ended first when the hub closes, the four
// /api/remote/* routes of the phone server, the sharing strip and log on the desktop page "mobile" and
// the screen section of the phone page.
#pragma once

#include <memory>
#include <mutex>

#include "hub/extensions/composition.h"

namespace vopa::phone {
class PhoneFeature;
}

namespace vopa::remote {

class RemoteScreen;
class RemoteConsent;
class RemoteSessionLog;
struct RemoteCore;
struct RemoteWindowParts;

class RemoteFeature {
  public:
    // `phone` (may be null) names the logins present when the PC user is asked for consent.
    explicit RemoteFeature(phone::PhoneFeature* phone = nullptr);
    ~RemoteFeature();

    // The running remote screen; nullptr before the window started and after it closed. The phone
    // server's threads hold it while they answer, so closing never pulls it from under a request.
    std::shared_ptr<RemoteScreen> remote() const;
    // Window thread only.
    RemoteConsent* consent() const;
    const RemoteSessionLog* log() const;

    void start(GameHub& hub);
    void close();

  private:
    mutable std::mutex mutex_;  // guards core_ between the window thread and the server's threads
    std::shared_ptr<RemoteCore> core_;
    std::unique_ptr<RemoteWindowParts> window_parts_;
    phone::PhoneFeature* phone_;
};

// `phone` (may be null when the hub has no phone companion) receives the routes' page sections.
std::shared_ptr<RemoteFeature> install_remote_feature(Composition& composition, phone::PhoneFeature* phone);

}  // namespace vopa::remote
