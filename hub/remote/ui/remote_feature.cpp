#include "hub/remote/ui/remote_feature.h"

#include "hub/foundation/data_folder.h"
#include "hub/platform/screen_backends.h"
#include "hub/remote/remote_screen.h"
#include "hub/remote/ui/remote_consent.h"
#include "hub/remote/ui/watch_badge.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/hub_services.h"

namespace vopa::remote {

inline constexpr std::string_view SESSION_LOG_FILE = "remote_sessions.json";

struct RemoteRuntime {
    std::unique_ptr<platform::ScreenCapture> capture;
    std::unique_ptr<platform::InputInjector> injector;
    std::unique_ptr<RemoteSessionLog> log;
    std::unique_ptr<RemoteScreen> remote;
    std::unique_ptr<RemoteConsent> consent;
    std::unique_ptr<WatchBadge> badge;
};

RemoteFeature::RemoteFeature() = default;
RemoteFeature::~RemoteFeature() { close(); }

RemoteScreen* RemoteFeature::remote() const { return runtime_ ? runtime_->remote.get() : nullptr; }
RemoteConsent* RemoteFeature::consent() const { return runtime_ ? runtime_->consent.get() : nullptr; }
const RemoteSessionLog* RemoteFeature::log() const { return runtime_ ? runtime_->log.get() : nullptr; }

void RemoteFeature::start(GameHub& hub) {
    auto runtime = std::make_unique<RemoteRuntime>();
    runtime->capture = platform::make_screen_capture();
    runtime->injector = platform::make_input_injector();
    DataFolder& folder = hub.services().folder;
    const auto log_path = folder.path(SESSION_LOG_FILE);
    runtime->log = std::make_unique<RemoteSessionLog>(
        folder.load_json(log_path, Json::array()),
        [&folder, log_path](const Json& data) { folder.save_json(log_path, data); });
    LiveSettings& settings = hub.settings();
    runtime->remote = std::make_unique<RemoteScreen>(
        *runtime->capture, *runtime->injector, [&settings](std::string_view key) { return settings.value(key); },
        *runtime->log);
    runtime->consent = std::make_unique<RemoteConsent>(hub, *runtime->remote, message_box_consent_dialogs());
    runtime->badge = std::make_unique<WatchBadge>(hub, *runtime->consent);
    runtime_ = std::move(runtime);
}

void RemoteFeature::close() {
    if (!runtime_) return;
    runtime_->badge.reset();
    runtime_->remote->shut_down();  // sharing off, streams and producer end
    runtime_.reset();
}

std::shared_ptr<RemoteFeature> install_remote_feature(Composition& composition) {
    auto feature = std::make_shared<RemoteFeature>();
    composition.start_sequence.wrap("remote_screen", [feature](const auto& next, GameHub& hub) {
        next(hub);
        feature->start(hub);
    });
    // Sharing ends before the tunnel and the phone server stop: the units that bring those are applied
    // earlier, so this step runs before theirs.
    composition.close_sequence.wrap("remote_screen", [feature](const auto& next, GameHub& hub) {
        feature->close();
        next(hub);
    });
    return feature;
}

}  // namespace vopa::remote
