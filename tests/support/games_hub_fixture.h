// A main window with the sessions and games features installed, over the hub fixture's temporary data
// folder and fake platform, with a fake process table and a scan job the test may replace.
#pragma once

#include <memory>

#include "hub/games/game_library.h"
#include "hub/games/game_player.h"
#include "hub/games/ui/games_feature.h"
#include "hub/games/ui/games_page.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/sessions/process_watch.h"
#include "hub/sessions/ui/sessions_feature.h"
#include "tests/support/hub_fixture.h"

namespace vopa::test {

struct GamesHubFixture : HubFixture {
    GamesHubFixture() {
        auto table = std::make_unique<platform::FakeProcessTable>();
        processes = table.get();
        platform.processes = std::move(table);
        shell = static_cast<platform::FakeShell*>(platform.shell.get());
    }

    // Installs both features (call before make_hub); the scan job calls `scan` when one is set.
    void install() {
        history = std::make_unique<sessions::History>(*folder, sessions::system_clock());
        history->load();
        watch = std::make_unique<sessions::ProcessWatch>(*history, platform.processes.get(), window,
                                                         sessions::system_clock());
        games::ScanJob job;
        if (scan)
            job = [this](const Json& settings, const games::ScanProgress& progress) {
                return scan(settings, progress);
            };
        library = std::make_unique<games::GameLibrary>(*folder, platform, window, job);
        sessions::install_sessions_feature(composition, *watch);
        player = std::make_unique<games::GamePlayer>(*library, *watch, platform);
        page = games::install_games_feature(composition, *library, *watch, *player);
    }

    ~GamesHubFixture() {
        delete hub.data();
        window->close();
    }

    platform::FakeProcessTable* processes = nullptr;
    platform::FakeShell* shell = nullptr;
    games::ScanJob scan;
    std::unique_ptr<sessions::History> history;
    std::unique_ptr<sessions::ProcessWatch> watch;
    std::unique_ptr<games::GameLibrary> library;
    std::unique_ptr<games::GamePlayer> player;
    std::shared_ptr<games::GamesPage> page;
};

}  // namespace vopa::test
