// The payload carried at the end of the launcher: round trip, refusal of damage, and writing only what
// changed.
#include <gtest/gtest.h>

#include "hub/platform/launcher_platform.h"
#include "launcher/payload_archive.h"
#include "launcher/payload_writer.h"
#include "tests/support/temp_dir.h"

namespace vopa::launcher {
namespace {

namespace fs = std::filesystem;

// Each test gets the launcher platform's crypto and its own temporary folder.
class PayloadTest : public testing::Test {
  protected:
    const std::unique_ptr<platform::Crypto> crypto = platform::make_launcher_platform().crypto;
    test::TempDir dir;

    // Two executable programs and two data files, one of them in a subfolder. The digest field
    // stays empty here; the round-trip test shows it filled with each file's hex SHA-256 after
    // reading.
    static Payload sample() {
        Payload payload;
        payload.hub = "vopa-hub";
        payload.relay = "vopa-relay";
        payload.files = {{"vopa-hub", "hub program bytes", {}, true},
                         {"vopa-relay", std::string(5000, 'r'), {}, true},
                         {"app_icon.png", std::string("\x89PNG\r\n\x1a\n\0\0icon", 14), {}, false},
                         {"platforms/qwindows.dll", "plugin", {}, false}};
        return payload;
    }

    // A "launcher program" followed by the encoded payload.
    fs::path packed(const std::string& program = "launcher program") {
        const fs::path file = dir / "launcher";
        test::write_file(file, program + encode_payload(program.size(), sample(), *crypto));
        return file;
    }
};

// read_payload returns nullopt on success and fills `read`. Names, bytes, executable flags and
// file order all survive the round trip.
TEST_F(PayloadTest, ReadsBackWhatWasPackedWithDigests) {
    Payload read;
    ASSERT_EQ(read_payload(packed(), *crypto, read), std::nullopt);
    EXPECT_EQ(read.hub, "vopa-hub");
    EXPECT_EQ(read.relay, "vopa-relay");
    const Payload expected = sample();
    ASSERT_EQ(read.files.size(), expected.files.size());
    for (std::size_t i = 0; i < expected.files.size(); ++i) {
        EXPECT_EQ(read.files[i].name, expected.files[i].name);
        EXPECT_EQ(read.files[i].bytes, expected.files[i].bytes);
        EXPECT_EQ(read.files[i].executable, expected.files[i].executable);
        EXPECT_EQ(read.files[i].sha256, platform::hex(crypto->sha256(expected.files[i].bytes)));
    }
}

// Each case either flips one bit (XOR 0x20) or shortens the file. Damage inside the payload
// reports "beschädigt", while a file with no recognisable payload reports "keine Hub-Dateien".
// Both refusals hand back no files.
TEST_F(PayloadTest, RefusesAnyDamageAndALauncherWithoutPayload) {
    const std::string program = "launcher program";
    const std::string whole = test::read_file(packed(program));
    struct Case {
        const char* what;
        std::string bytes;
        std::string_view expected;
    };
    auto flipped = [&](std::size_t at) {
        std::string copy = whole;
        copy[at] ^= 0x20;
        return copy;
    };
    // The index is JSON beginning with {"hub"; find locates its first byte in the packed file.
    const std::size_t index_at = whole.find("{\"hub\"");
    // Going by the case labels, the carried files begin right after the program, and the last byte
    // belongs to the index digest. The index offset lies 48 bytes from the end. Cutting 100 bytes
    // loses that tail, so the file reads as having no payload rather than as damaged.
    const Case cases[] = {
        {"a byte of a carried file", flipped(program.size() + 3), "beschädigt"},
        {"a byte of the index", flipped(index_at + 3), "beschädigt"},
        {"a byte of the index digest", flipped(whole.size() - 1), "beschädigt"},
        {"the index offset", flipped(whole.size() - 48), "beschädigt"},
        {"cut short", whole.substr(0, whole.size() - 100), "keine Hub-Dateien"},
        {"no payload at all", program, "keine Hub-Dateien"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::write_file(dir / "damaged", c.bytes);
        Payload read;
        const Failure failure = read_payload(dir / "damaged", *crypto, read);
        ASSERT_TRUE(failure);
        EXPECT_NE(failure->find(c.expected), std::string::npos) << *failure;
        // A refused read never leaves a partly filled Payload behind.
        EXPECT_TRUE(read.files.empty());
    }
}

// A name must be a relative path with forward slashes and plain components. Empty, absolute,
// drive-prefixed and backslashed names are refused. So are empty, "." or ".." components and a
// trailing slash. Two dots inside a component, as in "a..b", are fine.
TEST_F(PayloadTest, NamesMustStayInsideThePayloadFolder) {
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./x", "C:x", "a\\b", "dir/"})
        EXPECT_FALSE(is_safe_payload_name(bad)) << bad;
    for (const char* good : {"vopa-hub", "platforms/qwindows.dll", "app_icon.png", "a..b"})
        EXPECT_TRUE(is_safe_payload_name(good)) << good;
}

// ensure_payload writes every file, sets owner-execute on POSIX for executable entries, and on a
// later run rewrites only files whose bytes differ. The modification times show which files were
// rewritten.
TEST_F(PayloadTest, WritesOnlyFilesWhoseBytesDiffer) {
    Payload payload;
    ASSERT_EQ(read_payload(packed(), *crypto, payload), std::nullopt);
    const fs::path folder = dir / "Internal" / "2.8.0";
    ASSERT_EQ(ensure_payload(folder, payload, *crypto), std::nullopt);
    EXPECT_EQ(test::read_file(folder / "platforms/qwindows.dll"), "plugin");
#ifndef _WIN32
    EXPECT_NE(fs::status(folder / "vopa-hub").permissions() & fs::perms::owner_exec, fs::perms::none);
#endif

    // Old times on every file: a rewrite would give a fresh one. Whole seconds, which every file system
    // keeps.
    const auto old_time = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() -
                                                                   std::chrono::hours(24 * 400));
    for (const PayloadFile& file : payload.files)
        fs::last_write_time(folder / file.name, old_time);
    std::string icon = test::read_file(folder / "app_icon.png");
    // The same size and the same old time mean that only a comparison of the bytes can spot this
    // change.
    icon[9] ^= 1;  // same size, one byte changed
    test::write_file(folder / "app_icon.png", icon);
    fs::last_write_time(folder / "app_icon.png", old_time);

    ASSERT_EQ(ensure_payload(folder, payload, *crypto), std::nullopt);
    for (const PayloadFile& file : payload.files) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(test::read_file(folder / file.name), file.bytes);
        // Only the altered icon gets a fresh time; every other file keeps old_time, and all
        // contents match the payload again.
        EXPECT_EQ(fs::last_write_time(folder / file.name) == old_time, file.name != "app_icon.png");
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left behind";
}

// Files are written in payload order. The hub program lands first. The relay fails because a
// non-empty folder holds its name, and the failure is prefixed "vopa-relay: ". Writing stops
// there, so the icon after it never appears.
TEST_F(PayloadTest, AFailedWriteNamesTheFileAndStopsBeforeTheNext) {
    Payload payload;
    ASSERT_EQ(read_payload(packed(), *crypto, payload), std::nullopt);
    const fs::path folder = dir / "payload";
    // A folder where the relay program should go cannot be replaced by a file.
    fs::create_directories(folder / "vopa-relay" / "occupied");
    const Failure failure = ensure_payload(folder, payload, *crypto);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("vopa-relay: "), std::string::npos) << *failure;
    EXPECT_TRUE(fs::exists(folder / "vopa-hub"));
    EXPECT_FALSE(fs::exists(folder / "app_icon.png"));
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".tmp");
}

}  // namespace
}  // namespace vopa::launcher
