// The games page in a real main window (offscreen) over a fake platform, with dialogs that record
// what they were asked to show; shared by the games page's widget tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/games_hub_fixture.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/stored_games.h"

namespace vopa::games {

// Shared base of the page tests. hub and games stay null until start() runs, so a test calls start
// before it uses any helper below.
struct GamesPageTest : ::testing::Test {
    vopa::test::GamesHubFixture f;
    // These copy pointers out of f when the fixture is built, which works because f is declared
    // first and so is constructed first.
    platform::FakeProcessTable* processes = f.processes;
    platform::FakeShell* shell = f.shell;
    test::FakeDialogs* dialogs = &f.fake_dialogs();
    GameHub* hub = nullptr;
    GamesPage* games = nullptr;

    // Takes the launcher second so a cache row reads like a table row, then passes the arguments
    // on in stored_game's own order: folder, exe, target, launcher.
    Json game(const std::string& title, const std::string& launcher, const std::string& folder,
              const std::string& exe, const std::string& target = "") {
        return vopa::test::stored_game(title, folder, exe, target, launcher);
    }
    // Creates the folder under the fixture's temp directory, so the stored game is not dropped
    // when the hub drops entries whose folder is gone.
    std::string folder(const std::string& name) {
        std::filesystem::create_directories(f.temp / name);
        return (f.temp / name).string();
    }

    // The order matters: install, settings, an optional cache file, then the hub, then start. A
    // null cache writes no cache file. The default settings mark setup as done and forbid the
    // automatic scan.
    void start(const Json& cache,
               Json settings = Json{{"setup_complete", true}, {"scan_permission", false}}) {
        f.install();
        f.write_settings(settings);
        if (!cache.is_null()) test::write_file(f.folder->path(CACHE_FILE), cache.dump());
        hub = &f.make_hub();
        games = f.page.get();
        ASSERT_TRUE(hub->start());
        // Start-up is taken as finished once the status line has left "Bereit".
        ASSERT_TRUE(vopa::test::wait_until([&] { return hub->status_var().get() != "Bereit"; }));
    }
    GameCardList* list() { return games->card_list(); }
    GameView* view() { return games->game_view(); }
    // Reads the label from whichever page is shown now, so after a rebuild it sees the new page's
    // count.
    std::string count() { return hub->page()->findChild<QLabel*>("games_count")->text().toStdString(); }
    const std::vector<Game>& library_games() { return f.library->games(); }
    // A click at a point of the view's viewport.
    void click_at(const QPoint& at) {
        QWidget* port = view()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // Press and release go straight to the viewport, where a scroll area takes its mouse
        // events. sendEvent handles them at once, so the card action has run when click_at
        // returns.
        QApplication::sendEvent(port, &press);
        QApplication::sendEvent(port, &release);
    }
    // Clicks the centre of the button's rectangle on the given card.
    void click(std::size_t card, CardAction action) { click_at(view()->button_rect(card, action).center()); }
};

}  // namespace vopa::games
