// The store format byte for byte, tolerant reading, and crash-safe writing.
#include "hub/foundation/json_store.h"

#include <chrono>
#include <random>
#include <thread>

#ifndef _WIN32  // the killed-writer case needs fork(); the Windows build tests the same in tests/windows
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"

namespace vopa {
namespace {

using test::read_file;
using test::TempDir;
using test::write_file;

// Expected bytes of a written store, kept as a fixture file.
const std::filesystem::path FIXTURE = vopa::test::fixtures_dir() / "foundation/store_format.json";

TEST(JsonStore, WritesExactlyTheStoreFormat) {
    TempDir dir;
    Json data = Json::object();
    // zeta goes in first and must come out first: key order follows insertion, not the alphabet.
    data["zeta"] = "first key stays first";
    data["name"] = "Trophäen 🎮 – Ü";
    data["count"] = 42;
    data["ratio"] = 0.5;
    data["flags"] = Json::array({true, false, nullptr});
    data["empty_list"] = Json::array();
    data["empty_map"] = Json::object();
    data["nested"] = Json::object();
    data["nested"]["b"] = "tab\tand \"quote\" and \\ back";
    data["nested"]["a"] = -7;
    // A control character checks how the writer escapes it.
    data["control"] = "\x01";

    write_store(dir / "out.json", data);
    // Comparing bytes with the fixture fixes indentation, escaping and the non-ASCII text at once.
    EXPECT_EQ(read_file(dir / "out.json"), read_file(FIXTURE));
    // A successful write leaves no .tmp sibling behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.json.tmp"));
    // Reading gives the same map back, key order included.
    EXPECT_EQ(load_json(FIXTURE, nullptr).dump(), data.dump());
}

TEST(JsonStore, CreatesMissingParentFolders) {
    TempDir dir;
    // Three missing folders are created; the output uses a two-space indent and no trailing
    // newline.
    write_store(dir / "a/b/c.json", Json::array({1}));
    EXPECT_EQ(read_file(dir / "a/b/c.json"), "[\n  1\n]");
}

TEST(JsonStore, BrokenFilesReadAsTheDefault) {
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"syntax error", "{\"a\": 1,"},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\": 1}"},
        {"invalid UTF-8 in a text", "{\"a\": \"\xC3\x28\"}"},
        {"invalid UTF-8 outside texts", "{\xFF}"},
        {"empty file", ""},
        {"two documents", "{} {}"},
    };
    TempDir dir;
    const Json fallback = Json{{"default", true}};
    // Each case must read as the fallback; c.name labels the case that fails.
    for (const Case& c : cases) {
        write_file(dir / "store.json", c.content);
        EXPECT_EQ(load_json(dir / "store.json", fallback), fallback) << c.name;
    }
    EXPECT_EQ(load_json(dir / "missing.json", fallback), fallback);
    // A directory at the path also gives the fallback.
    EXPECT_EQ(load_json(dir.path(), fallback), fallback) << "a folder is not a store";
}

TEST(JsonStore, ValuesOfAnyTypeAreReturnedForTheCallerToCheck) {
    TempDir dir;
    write_file(dir / "list.json", "[1, 2]");
    write_file(dir / "null.json", "null");
    // The fallback is used only for unreadable files: a valid list or null comes back even when an
    // object was expected.
    EXPECT_EQ(load_json(dir / "list.json", Json::object()), Json::array({1, 2}));
    EXPECT_TRUE(load_json(dir / "null.json", Json::object()).is_null());
}

TEST(JsonStore, FailedWriteLeavesThePreviousFile) {
    TempDir dir;
    write_store(dir / "s.json", Json{{"v", 1}});
    // A folder in the way of the ".tmp" sibling makes the write fail before the rename.
    std::filesystem::create_directory(dir / "s.json.tmp");
    EXPECT_ANY_THROW(write_store(dir / "s.json", Json{{"v", 2}}));
    // The earlier content with v = 1 still reads after the failed write.
    EXPECT_EQ(load_json(dir / "s.json", nullptr), Json({{"v", 1}}));
}

#ifndef _WIN32
// A writer process killed at random moments must never leave a store that reads as broken.
TEST(JsonStore, KilledWriterLeavesAReadableFile) {
    TempDir dir;
    const auto path = dir / "big.json";
    Json big = Json::array();
    // 4000 entries make each write long enough that kills land in the middle of one.
    for (int i = 0; i < 4000; ++i)
        big.push_back(Json{{"name", "Spiel Nummer " + std::to_string(i)}, {"i", i}});
    write_store(path, big);

    // Fixed seed, so the kill delays of 0 to 20 ms repeat on every run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay_us(0, 20000);
    for (int round = 0; round < 40; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child rewrites the store without end, changing one value each pass; it stops
            // only when killed or with exit code 3 after a write error.
            for (int n = 0;; ++n) {
                big[0]["i"] = n;
                try {
                    write_store(path, big);
                } catch (...) {
                    _exit(3);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Exit code 3 would fail here, keeping a writer error apart from the kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed on its own in round " << round;
        Json read = load_json(path, nullptr);
        ASSERT_TRUE(read.is_array()) << "round " << round;
        // After each kill the file must read as the whole 4000-entry array.
        ASSERT_EQ(read.size(), big.size());
    }
}
#endif

}  // namespace
}  // namespace vopa
