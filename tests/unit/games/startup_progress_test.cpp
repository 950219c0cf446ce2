// The first-run scan: its dialog over the game library, and its result reaching the games page.
#include "hub/games/ui/startup_progress.h"

#include <atomic>
#include <thread>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/shell/setup_dialogs.h"
#include "tests/support/games_hub_fixture.h"
#include "tests/support/qt_helpers.h"

namespace vopa::games {
namespace {

using test::wait_until;
using test::when_modal;

// Builds one cache record for a manually added game, with every field the cache stores. Only the
// title and the folder vary.
Json record(const std::string& title, const std::string& folder) {
    return Json{
        {"title", title}, {"launcher", "Manuell"}, {"install_dir", folder}, {"exe_path", ""},
        {"app_id", ""},   {"launch_target", ""},   {"update_target", ""},   {"source", "Manueller Ordner"},
        {"size_bytes", 0}};
}

// Each test sets the fixture's `scan` callback, which stands in for the game scan, before calling
// install() and building a dialog.
struct StartupProgressTest : ::testing::Test {
    test::GamesHubFixture f;
    Palette palette;
};

// The fake scan reports two progress steps and finds no games. The dialog starts at "Vorbereitung
// …" and 0 %, and ends at 100 %. The empty game list is written to the cache file as an empty JSON
// array, and the dialog then hides itself within three seconds.
TEST_F(StartupProgressTest, DoneSavesTheCacheAndShowsTheCount) {
    f.scan = [](const Json&, const ScanProgress& progress) {
        progress(12, "Launcher erkannt – Spiele werden gesucht …");
        progress(96, "0 Spiele erkannt – Bibliothek wird vorbereitet …");
        return ScanResult{Json{{"Steam", ""}}, Json::array(), {}};
    };
    f.install();
    StartupProgress dialog(nullptr, *f.library, Json::object(), palette);
    EXPECT_EQ(dialog.status_text(), "Vorbereitung …");
    EXPECT_EQ(dialog.percent_label(), "0 %");
    dialog.show();
    // The scan completes asynchronously, so the test polls finished() before checking any result.
    dialog.run_scan();
    ASSERT_TRUE(wait_until([&] { return dialog.finished(); }));
    EXPECT_FALSE(dialog.error());
    EXPECT_EQ(dialog.percent_label(), "100 %");
    EXPECT_EQ(dialog.status_text(), "Fertig – Vopa Game Hub startet jetzt …");
    EXPECT_EQ(dialog.detail_text(), "0 Spiele bereit");
    EXPECT_EQ(load_json(f.folder->path(CACHE_FILE), nullptr), Json::array());
    EXPECT_EQ(f.library->first_scan_status(), "Scan fertig: 0 Spiele erkannt");
    EXPECT_TRUE(wait_until([&] { return !dialog.isVisible(); }, 3000)) << "closes itself";
}

// When the scan throws, its message becomes the dialog's error and detail text. The library's
// first-scan status names the failure, and no cache file is written.
TEST_F(StartupProgressTest, ErrorIsShownAndNothingIsSaved) {
    f.scan = [](const Json&, const ScanProgress&) -> ScanResult {
        throw std::runtime_error("Zugriff verweigert");
    };
    f.install();
    StartupProgress dialog(nullptr, *f.library, Json::object(), palette);
    dialog.show();
    dialog.run_scan();
    ASSERT_TRUE(wait_until([&] { return dialog.error().has_value(); }));
    EXPECT_EQ(*dialog.error(), "Zugriff verweigert");
    EXPECT_EQ(dialog.status_text(), "Scan konnte nicht vollständig abgeschlossen werden");
    EXPECT_EQ(dialog.detail_text(), "Zugriff verweigert");
    EXPECT_EQ(f.library->first_scan_status(), "Start-Scan fehlgeschlagen: Zugriff verweigert");
    EXPECT_FALSE(std::filesystem::exists(f.folder->path(CACHE_FILE)));
}

// The first scan blocks until `release` is set, so the dialog is cancelled while that scan is
// still inside its job. Its late result must reach neither the cache nor the game list. The second
// scan throws, which makes its end easy to recognise.
TEST_F(StartupProgressTest, CancelledScanNeverWritesTheCacheAndFreesTheLibrary) {
    // `release` and `first_done` are shared pointers captured by value, so the blocked scan keeps
    // them alive however long it runs.
    auto release = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> calls = 0;
    auto first_done = std::make_shared<std::atomic<bool>>(false);
    f.scan = [&, release, first_done](const Json&, const ScanProgress&) {
        if (++calls == 1) {
            while (!*release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ScanResult late{Json::object(), Json::array({record("Late", f.temp.path().string())}), {}};
            *first_done = true;
            return late;
        }
        throw std::runtime_error("second");
    };
    f.install();
    {
        StartupProgress dialog(nullptr, *f.library, Json::object(), palette);
        dialog.show();
        dialog.run_scan();
        // The first scan is running (its job was entered) before the user cancels.
        ASSERT_TRUE(wait_until([&] { return calls == 1; }));
        dialog.cancel();
        EXPECT_TRUE(dialog.cancelled());
    }
    // Leaving the block above destroys the dialog. After cancel() the library no longer counts as
    // scanning, so the start_scan below is accepted at once.
    EXPECT_FALSE(f.library->scanning()) << "a new scan may start at once";
    *release = true;
    // Answers arrive in order: once the second scan's has, the abandoned one's was dropped before it.
    std::optional<GameLibrary::ScanEnd> second;
    ASSERT_TRUE(
        f.library->start_scan(Json::object(), {}, [&](const GameLibrary::ScanEnd& end) { second = end; }));
    ASSERT_TRUE(wait_until([&] { return second.has_value(); }));
    EXPECT_EQ(second->error, "second");
    // No game and no cache file: the "Late" record of the abandoned scan was dropped.
    EXPECT_TRUE(f.library->games().empty());
    EXPECT_FALSE(std::filesystem::exists(f.folder->path(CACHE_FILE)));
    // The abandoned job reads the fixture; it must be done before the fixture goes.
    ASSERT_TRUE(wait_until([&] { return first_done->load(); }));
}

// Runs a whole first start. The wizard is answered by ticking its scan box, so the scan sees
// scan_permission as true. By the time start() returns, the launcher paths and the one game are
// stored. The status line counts the one path in the result's third part as an unreadable folder.
TEST_F(StartupProgressTest, FirstRunScanReachesTheGamesPage) {
    const std::string folder = (f.temp / "portal").string();
    std::filesystem::create_directories(folder);
    f.scan = [&](const Json& settings, const ScanProgress& progress) {
        EXPECT_EQ(settings["scan_permission"], true);
        progress(18, "Steam-Bibliotheken werden geprüft …");
        return ScanResult{Json{{"Steam", "C:\\Steam"}}, Json::array({record("Portal", folder)}), {"/mnt/nas/Spiele"}};
    };
    f.install();
    GameHub& hub = f.make_hub();
    // The answer is registered before start() opens the wizard modally, because the modal loop
    // would otherwise block the test.
    when_modal([](QWidget* dialog) {
        auto* wizard = static_cast<SetupWizard*>(dialog);
        wizard->scan_box()->setChecked(true);
        wizard->finish();
    });
    ASSERT_TRUE(hub.start());
    EXPECT_EQ(f.library->launchers().path("Steam"), "C:\\Steam");
    EXPECT_EQ(load_json(f.folder->path(CACHE_FILE), nullptr).size(), 1u);
    ASSERT_TRUE(wait_until(
        [&] { return hub.status_var().get() == "Scan fertig: 1 Spiel erkannt • 1 Ordner nicht lesbar"; }));
    EXPECT_EQ(f.page->count_text(), "1 Spiel");
}

}  // namespace
}  // namespace vopa::games
