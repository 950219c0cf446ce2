// A clicker killed while it writes its state keeps a readable state (POSIX: fork and SIGKILL).
#ifndef _WIN32

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/minigames/clicker_rules.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "tests/support/temp_dir.h"

namespace vopa::minigames {
namespace {

// Each of the 12 rounds forks a child that plays from whatever the last child saved, kills it at a
// random moment, then checks in the parent that the file still loads whole. The generator is
// seeded with 7, so the kill times repeat from run to run.
TEST(ClickerKill, AKillDuringASaveLeavesTheLastCompleteState) {
    test::TempDir temp;
    platform::FakeSecretProtector secrets;
    DataFolder folder(temp / "VopaGameHub", secrets);
    folder.ensure_exists();
    std::mt19937 random(7);
    std::int64_t seen = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child loops forever and never returns into the test; only the parent's SIGKILL ends
        // it.
        if (child == 0) {
            // Plays on from the stored state and saves after every press, as fast as it can.
            TrophyCache cache(folder);
            LocalTrophies trophies(cache, [] { return std::string("now"); });
            ClickerPlay play(load_clicker_state(folder), trophies, {}, {});
            for (;;) {
                play.click();
                save_clicker_state(folder, play.state());
            }
        }
        // random() % 40 yields 0 to 39, so the child runs for 20 to 59 ms before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 40));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first ensures nothing is writing the file while the parent reads it.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const ClickerState state = load_clicker_state(folder);
        // An empty set-aside list means loading found no unreadable file to move out of the way.
        EXPECT_TRUE(folder.take_set_aside().empty()) << "round " << round << ": the file was broken";
        EXPECT_GE(state.manual, seen) << "round " << round << ": progress went back";
        EXPECT_EQ(state.total, state.manual) << "one point per press, written together";
        // The next round's child starts from this loaded state, so its count must not fall below
        // this value.
        seen = state.manual;
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace vopa::minigames

#endif
