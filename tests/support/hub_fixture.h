// A main window over a temporary data folder, fake platform facilities and a fresh composition.
#pragma once

#include <memory>

#include <QPointer>

#include "hub/app/hub_modules.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_registry.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/fake/fake_shell.h"
#include "hub/platform/linux/linux_system_info.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/qt_window_queue.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_dir.h"

namespace vopa::test {

// Members are built in declaration order, so `temp` exists before anything placed under it, and
// `defaults` is built before `composition`, which takes it.
struct HubFixture {
    HubFixture() {
        // `environment` keeps a raw pointer for tests to change variables later; it stays valid
        // because `platform` owns the object after the move.
        auto env = std::make_unique<platform::FakeEnvironment>();
        env->set("HOME", temp.path().string());
        env->set("USERNAME", "mia");
        env->set("LANG", "de_AT.UTF-8");
        environment = env.get();
        platform.environment = std::move(env);
        platform.system = std::make_unique<platform::LinuxSystemInfo>(*platform.environment);
        platform.crypto = std::make_unique<platform::OpenSslCrypto>();
        platform.secrets = std::make_unique<platform::FakeSecretProtector>();
        platform.shell = std::make_unique<platform::FakeShell>();
        platform.registry = std::make_unique<platform::FakeRegistry>();
        // The data folder and settings store sit under the temporary folder, so each test starts
        // with no saved state.
        folder = std::make_unique<DataFolder>(temp / "VopaGameHub", *platform.secrets);
        store = std::make_unique<SettingsStore>(*folder, defaults, *platform.crypto);
        register_pages(composition);
    }

    void write_settings(const Json& settings) {
        // The folder may not exist yet in a fresh fixture, so it is created before the settings
        // file is written.
        folder->ensure_exists();
        write_store(folder->path(SETTINGS_FILE), settings);
    }

    GameHub& make_hub() {
        // The services are built from the fixture's members as they are now, so settings and fakes
        // must be in place before this call.
        services = std::make_unique<HubServices>(
            HubServices{platform, *folder, *store, composition, temp.path(), window, hosts});
        if (fake) services->dialogs = fake;
        hub = new GameHub(*services);
        return *hub;
    }

    // The hub's dialogs recorded and answered by a stand-in instead of Qt's boxes (before or after
    // make_hub).
    FakeDialogs& fake_dialogs() {
        if (!fake) fake = std::make_shared<FakeDialogs>();
        if (services) services->dialogs = fake;
        return *fake;
    }

    ~HubFixture() {
        // QPointer yields null once the hub has been destroyed elsewhere, so this delete then does
        // nothing.
        delete hub.data();
        window->close();
    }

    TempDir temp;
    platform::Platform platform;
    platform::FakeEnvironment* environment = nullptr;
    std::unique_ptr<DataFolder> folder;
    SettingsDefaults defaults;
    Composition composition{defaults};
    std::unique_ptr<SettingsStore> store;
    std::shared_ptr<QtWindowQueue> window = QtWindowQueue::create();
    // Nothing listens there: cover and relay requests fail at once instead of leaving the machine.
    net::ServiceHosts hosts{"http://127.0.0.1:1", "http://127.0.0.1:1", "http://127.0.0.1:1",
                            "http://127.0.0.1:1", "http://127.0.0.1:1"};
    std::shared_ptr<FakeDialogs> fake;  // none: Qt's boxes
    std::unique_ptr<HubServices> services;
    QPointer<GameHub> hub;
};

}  // namespace vopa::test
