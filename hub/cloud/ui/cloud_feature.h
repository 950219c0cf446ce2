// Puts the cloud tunnel into the hub: its start (silently 1,400 ms after the window was built when it
// should start with the hub) and stop (when the hub closes, after screen sharing and before the phone
// server), the worker thread "VopaCloudTunnel", and the boxes on the desktop page "mobile".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/cloud/tool_download.h"
#include "hub/cloud/tool_release.h"
#include "hub/cloud/tunnel_run.h"

namespace vopa {
struct Composition;
class GameHub;
}  // namespace vopa

namespace vopa::phone {
class PhoneFeature;
}

namespace vopa::cloud {

// Where the tool comes from and how long things may take; the defaults are the production ones.
struct CloudConfig {
    std::optional<ToolRelease> release;  // none: the pinned release
    std::optional<std::string> file;     // none: the release file of this machine
    std::optional<std::string> origin;   // none: the hub's release origin (ServiceHosts)
    DownloadLimits download;
    TunnelLimits tunnel;
};

class CloudFeature {
  public:
    virtual ~CloudFeature() = default;
    // Asks first unless silent or activated before; true when the tunnel runs or its start began.
    virtual bool start_cloud_web_hub(GameHub& hub, bool silent = false) = 0;
    // Ends the tool and gives phones a new code; with persist, the tunnel stays off at the next start.
    virtual void stop_cloud_web_hub(GameHub& hub, bool persist = true) = 0;

    // The tool runs and has told its address.
    virtual bool online() const = 0;
    virtual bool starting() const = 0;
    // The public address, kept after the tool ended by itself until the next start or stop.
    virtual std::string url() const = 0;
    virtual int progress() const = 0;
    virtual std::string status_text() const = 0;
};

std::shared_ptr<CloudFeature> install_cloud_feature(Composition& composition, phone::PhoneFeature& phone,
                                                    CloudConfig config = {});

}  // namespace vopa::cloud
