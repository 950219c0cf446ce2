// The process watch over a hand-driven window queue: the cycle's cadence, snapshots handed over from
// the worker, waiting while the user is busy, failed snapshots, and listeners.
#include "hub/sessions/process_watch.h"

#include <gtest/gtest.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/json_store.h"
#include "hub/platform/fake/fake_process_table.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/manual_window_queue.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace vopa::sessions {
namespace {

struct ProcessWatchTest : ::testing::Test {
    test::TempDir dir;
    platform::FakeSecretProtector secrets;
    DataFolder folder{dir.path(), secrets};
    platform::FakeProcessTable processes;
    std::shared_ptr<test::ManualWindowQueue> window = std::make_shared<test::ManualWindowQueue>();
    double now = 1'700'000'000.0;
    Clock clock = [this] { return now; };
    History history{folder, clock};
    ProcessWatch watch{history, &processes, window, clock};

    ProcessWatchTest() { watch.set_games({{"uid-a", "Alpha", "Steam", "alpha.exe"}}); }

    // Lets the worker's answer arrive and applies it on this (the "window") thread.
    void deliver() {
        ASSERT_TRUE(test::wait_until([&] { return window->posted_count() > 0; }, std::chrono::seconds(10)));
        window->run_posted();
    }
};

TEST_F(ProcessWatchTest, CycleTakesTheFirstSnapshotAfterTheDelayThenEveryPeriod) {
    processes.set_running({"ALPHA.EXE"});
    int applied = 0;
    watch.on_snapshot_applied([&](bool cards_may_change) {
        EXPECT_TRUE(cards_may_change);
        ++applied;
    });
    watch.start();
    watch.start();  // a second start adds no second cycle
    window->advance(ProcessWatch::FIRST_REFRESH_MS - 1);
    EXPECT_EQ(processes.snapshots_taken(), 0);
    window->advance(1);
    deliver();
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(watch.is_running({"uid-a", "Alpha", "Steam", "alpha.exe"}));
    EXPECT_EQ(watch.current_game_name(), "Alpha");

    window->advance(ProcessWatch::REFRESH_PERIOD_MS);
    deliver();
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(window->timer_count(), 1u) << "one cycle, one timer";

    // The game ends: the next snapshot closes its session into the history.
    processes.set_running({});
    now += 30;
    window->advance(ProcessWatch::REFRESH_PERIOD_MS);
    deliver();
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["title"], "Alpha");
    EXPECT_EQ(watch.current_game_name(), "");
}

TEST_F(ProcessWatchTest, BusyUserOrSnapshotInFlightDefersTheNext) {
    bool busy = true;
    watch.set_busy_check([&] { return busy; });
    watch.refresh();
    EXPECT_EQ(window->timer_count(), 1u) << "retried later";
    window->advance(ProcessWatch::BUSY_RETRY_MS);
    EXPECT_EQ(processes.snapshots_taken(), 0);
    busy = false;
    window->advance(ProcessWatch::BUSY_RETRY_MS);
    watch.refresh();  // one is in flight: this one waits too
    deliver();
    EXPECT_EQ(processes.snapshots_taken(), 1);
    window->advance(ProcessWatch::BUSY_RETRY_MS);
    deliver();
    EXPECT_EQ(processes.snapshots_taken(), 2);
}

TEST_F(ProcessWatchTest, FailedSnapshotReadsAsNothingRunningAndClosesSessions) {
    processes.set_running({"alpha.exe"});
    watch.refresh();
    deliver();
    processes.set_failing(true);
    now += 12;
    watch.refresh();
    deliver();
    EXPECT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries()[0]["duration"], 12);
}

TEST_F(ProcessWatchTest, KioskGameNamesTheCurrentGameFirstAndFinalizeWritesOpenSessions) {
    watch.open_game_session("uid-a", "Alpha", "Steam");
    processes.set_running({"alpha.exe"});
    watch.refresh();
    deliver();
    std::string kiosk = "Krunker";
    watch.set_kiosk_game_name([&] { return kiosk; });
    EXPECT_EQ(watch.current_game_name(), "Krunker");
    now += 5;
    watch.finalize();
    EXPECT_EQ(history.entries().size(), 1u);
}

// Presence names games only: a running app (an image editor, a terminal) is timed into the history but
// never shown to friends as played.
TEST_F(ProcessWatchTest, ARunningAppIsNeverTheCurrentGame) {
    watch.set_apps({{"app-1", "ImageMagick", "App", "magick"}});
    processes.set_running({"magick"});
    watch.refresh();
    deliver();
    EXPECT_TRUE(watch.is_running({"app-1", "ImageMagick", "App", "magick"}));
    EXPECT_EQ(watch.current_game_name(), "");

    processes.set_running({"magick", "alpha.exe"});
    watch.refresh();
    deliver();
    EXPECT_EQ(watch.current_game_name(), "Alpha");
}

TEST_F(ProcessWatchTest, PlayNeverSeenIsToldAndTheJournalFollowsTheOpenSessions) {
    std::vector<std::string> told;
    watch.on_session_unconfirmed([&](const std::string& title) { told.push_back(title); });
    watch.open_game_session("uid-a", "Alpha", "Steam");
    const auto journal = [&] { return load_json(folder.path(OPEN_SESSIONS_FILE), nullptr); };
    ASSERT_EQ(journal().size(), 1u) << "written when the session opens";
    EXPECT_TRUE(journal()[0]["last_seen"].is_null());
    now += SessionTracker::CONFIRM_GRACE_S;
    watch.refresh();
    deliver();
    EXPECT_EQ(told, std::vector<std::string>{"Alpha"});
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(history.entries().empty());
}

TEST_F(ProcessWatchTest, AnswerAfterTheWatchIsGoneIsDropped) {
    auto queue = std::make_shared<test::ManualWindowQueue>();
    {
        ProcessWatch short_lived(history, &processes, queue, clock);
        short_lived.refresh();
    }  // waits for its worker; the answer stays queued
    EXPECT_EQ(queue->posted_count(), 1u);
    EXPECT_EQ(queue->run_posted(), 1u);  // runs harmlessly
}

}  // namespace
}  // namespace vopa::sessions
