// The log: line format, repeated records, rotation at the size cap, and no failure of its own.
#include "common/log.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace vopa::log {
namespace {

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LogTest : ::testing::Test {
    test::TempDir dir;
    ~LogTest() override {
        close_file();
        set_sink({});
    }
};

TEST_F(LogTest, RecordsAreOneLineEachWithTimeLevelAndArea) {
    std::vector<std::string> lines;
    set_sink([&](std::string_view line) { lines.emplace_back(line); });
    error("games", "scan failed:\nline two");
    warning("covers", "no cover");
    info("start", "ready");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(std::regex_match(
        lines[0],
        std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} ERROR \[games\] scan failed: line two)")))
        << lines[0];
    EXPECT_NE(lines[1].find(" WARN [covers] no cover"), std::string::npos);
    EXPECT_NE(lines[2].find(" INFO [start] ready"), std::string::npos);
}

TEST_F(LogTest, RepeatedRecordIsCountedOnceTheNextDifferentOneArrives) {
    std::vector<std::string> lines;
    set_sink([&](std::string_view line) { lines.emplace_back(line); });
    for (int i = 0; i < 5; ++i)
        warning("processes", "snapshot failed");
    EXPECT_EQ(lines.size(), 1u);
    error("processes", "something else");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("repeated 4 more times"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("something else"), std::string::npos);
}

TEST_F(LogTest, FileRotatesAtTheCapAndKeepsTheGivenNumberOfOldFiles) {
    const auto file = dir / "data" / "hub.log";
    ASSERT_TRUE(open_file(file, 400, 2));
    for (int i = 0; i < 40; ++i)
        error("test", "record number " + std::to_string(i));
    close_file();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "hub.log.1"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "hub.log.2"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "hub.log.3"));
    EXPECT_NE(read(file).find("record number 39"), std::string::npos) << "the newest record is in the file";
}

TEST_F(LogTest, ReopenedFileIsAppendedTo) {
    const auto file = dir / "hub.log";
    ASSERT_TRUE(open_file(file));
    error("test", "first run");
    close_file();
    ASSERT_TRUE(open_file(file));
    error("test", "second run");
    close_file();
    const std::string text = read(file);
    EXPECT_NE(text.find("first run"), std::string::npos);
    EXPECT_NE(text.find("second run"), std::string::npos);
}

TEST_F(LogTest, CurrentExceptionTextNamesStandardAndOtherExceptions) {
    try {
        throw std::runtime_error("kaputt");
    } catch (...) {
        EXPECT_EQ(current_exception_text(), "kaputt");
    }
    try {
        throw 7;
    } catch (...) {
        EXPECT_EQ(current_exception_text(), "unknown error");
    }
}

}  // namespace
}  // namespace vopa::log
