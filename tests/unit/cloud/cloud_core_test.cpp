// The cloud tunnel's core: the address finder, the bounded lines, the pinned release and the choice of
// its file, the tool's download with its checks against a release server on loopback, and the run of
// a stand-in tool.
#include <fstream>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/cloud/cloud_texts.h"
#include "hub/cloud/tool_download.h"
#include "hub/cloud/tunnel_address.h"
#include "hub/cloud/tunnel_run.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"
#include "tests/unit/cloud/cloud_test_support.h"

namespace vopa::cloud {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An empty expected value means no address. Scheme and host match in any letter case and are
// returned as written; the path and query are cut. A host that runs past trycloudflare.com is
// skipped and the search goes on. Exactly one label of up to 63 characters is accepted: an
// underscore, a second label, an empty label, plain http or a port each give nothing.
TEST(TunnelAddressTest, FindsTheFirstQuickTunnelAddressOfALine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2026-12-15T10:00:00Z INF |  https://quiet-lake-1234.trycloudflare.com  |",
         "https://quiet-lake-1234.trycloudflare.com"},
        {"visit HTTPS://Quiet-Lake.TryCloudflare.COM/ now", "HTTPS://Quiet-Lake.TryCloudflare.COM"},
        {"https://a.trycloudflare.com/path?x=1", "https://a.trycloudflare.com"},
        {"https://first.trycloudflare.com https://second.trycloudflare.com",
         "https://first.trycloudflare.com"},
        {"https://evil.trycloudflare.com.example.net then https://good.trycloudflare.com",
         "https://good.trycloudflare.com"},
        {"https://bad_label.trycloudflare.com", ""},
        {"https://two.labels.trycloudflare.com", ""},
        {"https://.trycloudflare.com", ""},
        {"http://plain.trycloudflare.com", ""},
        {"https://port.trycloudflare.com:8443", ""},
        {"https://" + std::string(64, 'a') + ".trycloudflare.com", ""},
        {"https://" + std::string(63, 'a') + ".trycloudflare.com",
         "https://" + std::string(63, 'a') + ".trycloudflare.com"},
        {"INF Requesting new quick Tunnel on trycloudflare.com...", ""},
        {"", ""},
    };
    // value_or("") lets "no address" and a real address share one table. The message is cut to 80
    // characters because the 64-character case makes a long line.
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(find_tunnel_address(line).value_or(""), expected) << line.substr(0, 80);
}

TEST(TunnelAddressTest, LinesAreCutAtTheLimitAndTheRestOfAnOverlongLineIsDropped) {
    LineCutter cutter;
    // "one\r\ntw" gives "one" with the \r stripped. "tw" is held back until the next add completes
    // it as "two".
    EXPECT_THAT(cutter.add("one\r\ntw"), testing::ElementsAre("one"));
    EXPECT_THAT(cutter.add("o\n"), testing::ElementsAre("two"));
    // An overlong line is cut to its first MAX_LINE_BYTES bytes and the rest up to its newline is
    // dropped, so an address past the limit never reaches the finder; the following "next" is
    // still an ordinary line.
    const std::string overlong =
        std::string(MAX_LINE_BYTES + 500, 'x') + " https://hidden.trycloudflare.com\nnext\n";
    const auto lines = cutter.add(overlong);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), MAX_LINE_BYTES);
    EXPECT_EQ(lines[1], "next");
}

// The pinned release must have a version and, for each of the four platform files, a 64-character
// lower-case hex digest, the length of a SHA-256 in hex.
TEST(ToolReleaseTest, EachPlatformFileHasAPinnedDigestAndTheMachinePicksItsFile) {
    const ToolRelease& release = pinned_release();
    EXPECT_FALSE(release.version.empty());
    for (const char* file : {"cloudflared-windows-amd64.exe", "cloudflared-windows-386.exe",
                             "cloudflared-linux-amd64", "cloudflared-linux-arm64"}) {
        ASSERT_TRUE(release.digests.count(file)) << file;
        EXPECT_THAT(release.digests.at(file), testing::MatchesRegex("[0-9a-f]{64}")) << file;
    }
    // Windows ARM64 maps to the amd64 build, x86 and i686 both map to the 386 build, and Linux
    // riscv64 has no file, so the result is "".
    const std::vector<std::tuple<ToolSystem, std::string, std::string>> cases = {
        {ToolSystem::WINDOWS, "AMD64", "cloudflared-windows-amd64.exe"},
        {ToolSystem::WINDOWS, "x86", "cloudflared-windows-386.exe"},
        {ToolSystem::WINDOWS, "i686", "cloudflared-windows-386.exe"},
        {ToolSystem::WINDOWS, "ARM64", "cloudflared-windows-amd64.exe"},
        {ToolSystem::LINUX, "x86_64", "cloudflared-linux-amd64"},
        {ToolSystem::LINUX, "aarch64", "cloudflared-linux-arm64"},
        {ToolSystem::LINUX, "riscv64", ""},
    };
    for (const auto& [system, processor, file] : cases)
        EXPECT_EQ(release_file_for(system, processor), file) << processor;
    // The URL is the origin, a fixed download path, the version and the file; ReleaseServer::path
    // uses the same layout, so the loopback server answers it.
    EXPECT_EQ(release_url("https://github.com", release, "cloudflared-linux-amd64"),
              "https://github.com/cloudflare/cloudflared/releases/download/" + release.version +
                  "/cloudflared-linux-amd64");
}

// Fixture: downloads from a ReleaseServer on loopback into temp/cloud and records every progress
// callback in steps.
class ToolDownloadTest : public ::testing::Test {
  protected:
    // The server's origin, a release table whose digest matches what the server sends, and the
    // Linux amd64 file name.
    ToolSource source() const { return {server.origin(), server.release(), std::string(test::FAKE_FILE)}; }

    fs::path ensure(const ToolSource& from) {
        return ensure_tool(
            from, folder, crypto,
            [this](int loaded_percent, int value) { steps.emplace_back(loaded_percent, value); }, {});
    }

    // Returns the shown text of the CloudError that ensure throws, or "no failure" so a download
    // that wrongly succeeds fails the comparison visibly; any other exception propagates.
    std::string failure_of(const ToolSource& from) {
        try {
            ensure(from);
        } catch (const CloudError& error) {
            return error.shown();
        }
        return "no failure";
    }

    // The names now in the download folder, or none if it was never created; used to prove a
    // failure leaves nothing behind.
    std::vector<std::string> folder_entries() const {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        return names;
    }

    vopa::test::TempDir temp;
    fs::path folder = temp / "cloud";
    platform::OpenSslCrypto crypto;
    test::ReleaseServer server;
    std::vector<std::pair<int, int>> steps;  // loaded percent, value
};

TEST_F(ToolDownloadTest, DownloadsTheCheckedToolWithProgressFrom3To75) {
    const fs::path tool = ensure(source());
    // The tool is stored as folder/cloudflared whatever the release file is called, with mode 0755
    // and no other file (such as a partial download) beside it.
    EXPECT_EQ(tool, folder / "cloudflared");
    EXPECT_EQ(read_file_bytes(tool), server.body());
    EXPECT_THAT(folder_entries(), testing::ElementsAre("cloudflared"));
    struct stat info {};
    ASSERT_EQ(::stat(tool.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    EXPECT_EQ(server.last_agent(), "VopaGameHub/3.2");

    // The first step (-1, 3) comes before any byte, with no percentage known yet; the last is
    // (100, 75).
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), std::make_pair(-1, 3));
    EXPECT_EQ(steps.back(), std::make_pair(100, 75));
    // One step per 256 KiB piece, rising.
    EXPECT_EQ(steps.size(), 1 + (server.body().size() + 256 * 1024 - 1) / (256 * 1024));
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_GE(steps[i].second, steps[i - 1].second);

    // The downloaded tool runs.
    const auto run = start_tunnel_tool(tool, 8767);
    EXPECT_EQ(wait_for_address(*run, 20s, {}).value_or(""), "https://quiet-lake-1234.trycloudflare.com");
    run->stop(3s);
    EXPECT_FALSE(run->running());
}

TEST_F(ToolDownloadTest, AWrongDigestIsRefusedAndLeavesNothingBehind) {
    ToolSource wrong = source();
    // Replacing one digest makes the check fail; the result is DOWNLOAD_INVALID and an empty
    // folder.
    wrong.release.digests.begin()->second = std::string(64, '0');
    EXPECT_EQ(failure_of(wrong), translated(texts::DOWNLOAD_INVALID));
    EXPECT_TRUE(folder_entries().empty());
}

TEST_F(ToolDownloadTest, OnlyTheCheckedToolIsUsedAsItIsAndAnyOtherFileIsDownloadedAgain) {
    // A 4,000,000-byte file already at the target path is not the checked release, so it is
    // replaced by one download.
    fs::create_directories(folder);
    {
        std::ofstream small(folder / "cloudflared", std::ios::binary);
        small << std::string(4'000'000, 'x');
    }
    ensure(source());
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(fs::file_size(folder / "cloudflared"), server.body().size());

    // The checked release is used without a download.
    EXPECT_EQ(ensure(source()), folder / "cloudflared");
    EXPECT_EQ(server.requests(), 1);

    // A large file that is not the checked release (an older unchecked download, or one changed
    // since) is replaced before it could run.
    {
        // 30,000,000 bytes is long enough, but its content does not match the digest, so a second
        // download replaces it.
        std::ofstream large(folder / "cloudflared", std::ios::binary | std::ios::trunc);
        large << std::string(30'000'000, 'y');
    }
    EXPECT_EQ(ensure(source()), folder / "cloudflared");
    EXPECT_EQ(server.requests(), 2);
    EXPECT_EQ(read_file_bytes(folder / "cloudflared"), server.body());
}

TEST_F(ToolDownloadTest, ADownloadCutShortFailsAsIncompleteWithoutAPartialFile) {
    // The server's content provider refuses to go on once the offset reaches 1,000,000 bytes,
    // which breaks the body off midway.
    server.cut_after(1'000'000);
    EXPECT_EQ(failure_of(source()), translated(texts::DOWNLOAD_SHORT));
    EXPECT_TRUE(folder_entries().empty());
}

TEST_F(ToolDownloadTest, MissingFilesAndUnknownMachinesFailWithAClearReason) {
    ToolSource missing = source();
    // With version 0.0.0 the request path no longer matches ReleaseServer::path, so the server
    // answers 404, and the code appears in the message.
    missing.release.version = "0.0.0";  // the server has no such release
    EXPECT_EQ(failure_of(missing), translated(texts::DOWNLOAD_REFUSED, {"404"}));
    EXPECT_TRUE(folder_entries().empty());
    // A server that cannot be reached is named as such, not in the HTTP client's own words.
    ToolSource unreachable = source();
    // Port 1 on loopback is where the test expects no listener.
    unreachable.origin = "http://127.0.0.1:1";
    EXPECT_EQ(failure_of(unreachable), translated(texts::DOWNLOAD_UNREACHABLE));
    // A server that takes the connection but sends nothing within the limit has timed out.
    vopa::test::FakeHttpServer silent;
    ToolSource slow = source();
    slow.origin = silent.origin();
    // release_url with an empty origin yields just the path; the silent server answers it only
    // after 4 seconds, past the 1-second network limit.
    silent.answer(release_url("", slow.release, slow.file), {.body = "MZ", .delay = 4s});
    try {
        ensure_tool(
            slow, folder, crypto, [](int, int) {}, {}, DownloadLimits{.network = 1s});
        // Reached only if ensure_tool returned, which it must not do here.
        ADD_FAILURE() << "no failure";
    } catch (const CloudError& error) {
        EXPECT_EQ(error.shown(), translated(texts::DOWNLOAD_TIMED_OUT));
    }

    // An empty digest table or an empty file name fails as NO_RELEASE_FOR_MACHINE before any
    // request is made.
    ToolSource no_digest = source();
    no_digest.release.digests.clear();
    EXPECT_EQ(failure_of(no_digest), translated(texts::NO_RELEASE_FOR_MACHINE));
    ToolSource no_file = source();
    no_file.file.clear();
    EXPECT_EQ(failure_of(no_file), translated(texts::NO_RELEASE_FOR_MACHINE));
    // The only request that reached this server is the 404 for 0.0.0; the unreachable and slow
    // sources used other origins, and the last two failed before sending.
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(ToolDownloadTest, ShortOrNonProgramDownloadsAreRefusedEvenWithTheirDigest) {
    // source() reads the digest of the current body, so this million-byte body matches its digest
    // and is still refused as too short.
    server.set_body(std::string(1'000'000, 'x'));
    EXPECT_EQ(failure_of(source()), translated(texts::DOWNLOAD_SHORT));
    EXPECT_TRUE(folder_entries().empty());
    // A long enough body with a matching digest that begins with "MZ" (a Windows program) is
    // refused for this system.
    server.set_body("MZ" + std::string(5'000'100, 'x'));  // a Windows program, not one for this system
    EXPECT_EQ(failure_of(source()), translated(texts::DOWNLOAD_INVALID));
    EXPECT_TRUE(folder_entries().empty());
}

// Starts the test tool built next to the test binaries, as the tunnel tool, for local port 8767.
class TunnelRunTest : public ::testing::Test {
  protected:
    std::shared_ptr<platform::PipedProcess> start() {
        return start_tunnel_tool(vopa::test::bin_dir() / "fake_tunnel_tool", 8767);
    }
    vopa::test::TempDir temp;
};

TEST_F(TunnelRunTest, TheToolGetsTheTunnelCommandLineAndItsAddressIsRead) {
    // The variable is set only for the start and removed right after, so later tests do not see
    // it.
    const std::string record = (temp / "args").string();
    ::setenv("VOPA_FAKE_TUNNEL_ARGS", record.c_str(), 1);
    const auto tool = start();
    ::unsetenv("VOPA_FAKE_TUNNEL_ARGS");
    EXPECT_EQ(wait_for_address(*tool, 20s, {}).value_or(""), "https://quiet-lake-1234.trycloudflare.com");
    // The tool received exactly three words: tunnel, --url and the local address with the port.
    EXPECT_EQ(read_file_bytes(temp / "args").value_or(""), "tunnel\n--url\nhttp://127.0.0.1:8767\n");
    EXPECT_TRUE(tool->running());
    tool->stop(3s);
    EXPECT_FALSE(tool->running());
}

TEST_F(TunnelRunTest, NoAddressBeforeTheLimitOrAToolThatEndsGivesNothing) {
    {
        // In silent mode the wait gives no address, lasts at least its full 300 ms, and leaves the
        // tool running for the caller to stop.
        test::FakeToolMode silent("silent");
        const auto tool = start();
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_FALSE(wait_for_address(*tool, 300ms, {}));
        EXPECT_GE(std::chrono::steady_clock::now() - begin, 300ms);
        EXPECT_TRUE(tool->running());
        tool->stop(3s);
        EXPECT_FALSE(tool->running());
    }
    {
        // In exit mode the tool ends without an address, and the wait gives nothing.
        test::FakeToolMode ends("exit");
        const auto tool = start();
        EXPECT_FALSE(wait_for_address(*tool, 60s, {}));
    }
}

TEST_F(TunnelRunTest, HostileOutputNeitherHurtsNorFoolsTheFinder) {
    test::FakeToolMode hostile("hostile");
    const auto tool = start();
    EXPECT_EQ(wait_for_address(*tool, 20s, {}).value_or(""), "https://quiet-lake-1234.trycloudflare.com");
    tool->stop(3s);
}

// The stubborn tool ignores the request to end, so stop uses its whole 300 ms grace before killing
// it.
TEST_F(TunnelRunTest, AToolThatIgnoresTheRequestToEndIsKilledAfterTheGrace) {
    test::FakeToolMode stubborn("stubborn");
    const auto tool = start();
    ASSERT_TRUE(wait_for_address(*tool, 20s, {}));
    const auto begin = std::chrono::steady_clock::now();
    tool->stop(300ms);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 300ms);
    EXPECT_FALSE(tool->running());
}

TEST_F(TunnelRunTest, DrainingEndsWithTheToolAndAStopRequestEndsTheWait) {
    const auto tool = start();
    ASSERT_TRUE(wait_for_address(*tool, 20s, {}));
    std::stop_source stop;
    // drain_output reads until the tool's output ends; the stop token is never triggered here, so
    // only the tool's end can finish the thread.
    std::thread reader([&] { drain_output(*tool, stop.get_token()); });
    tool->stop(3s);
    reader.join();  // ends because the tool's output ended

    // Without a cancel, this wait would block for its full 60 seconds; request_stop ends it early
    // with no address.
    test::FakeToolMode silent("silent");
    const auto quiet = start();
    std::stop_source cancel;
    std::thread waiter([&] { EXPECT_FALSE(wait_for_address(*quiet, 60s, cancel.get_token())); });
    cancel.request_stop();
    waiter.join();
    quiet->stop(3s);
}

// A program that cannot be started throws a runtime_error from start_piped_process.
TEST(PipedProcessTest, AProgramThatCannotStartSaysWhy) {
    EXPECT_THROW(platform::start_piped_process({"/no/such/program", {}}), std::runtime_error);
}

}  // namespace
}  // namespace vopa::cloud
