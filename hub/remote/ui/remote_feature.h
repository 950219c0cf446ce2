// The remote screen's place in the hub: the backends, the remote screen with its sharing log and the
// PC's badge made when the window starts, sharing ended first when the hub closes. The phone server's
// routes and the desktop page "mobile" reach it through the `RemoteFeature` the composition hands out.
#pragma once

#include <memory>

#include "hub/extensions/composition.h"

namespace vopa::remote {

class RemoteScreen;
class RemoteConsent;
class RemoteSessionLog;
struct RemoteRuntime;

class RemoteFeature {
  public:
    RemoteFeature();
    ~RemoteFeature();
    // The running remote screen, its switches and its log; nullptr before the window started and
    // after it closed.
    RemoteScreen* remote() const;
    RemoteConsent* consent() const;
    const RemoteSessionLog* log() const;

    void start(GameHub& hub);
    void close();

  private:
    std::unique_ptr<RemoteRuntime> runtime_;
};

std::shared_ptr<RemoteFeature> install_remote_feature(Composition& composition);

}  // namespace vopa::remote
