// The piped child processes of the Windows backend: output of both streams through one pipe, reads with
// a time limit, termination, and a program that cannot start. The child is the tunnel tool's stand-in.
#include <chrono>
#include <filesystem>
#include <string>

#include <windows.h>

#include <gtest/gtest.h>

#include "hub/platform/piped_process.h"
#include "tests/support/test_paths.h"

namespace vopa::platform {
namespace {

using namespace std::chrono_literals;

std::filesystem::path fake_tool() {
    return vopa::test::bin_dir() / "fake_tunnel_tool.exe";
}

// Reads until `text` has arrived or the child's output ended; answers everything read.
std::string read_until(PipedProcess& child, const std::string& text) {
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (out.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (child.read(out, 500ms) == PipeRead::ENDED) break;
    }
    return out;
}

class ToolMode {
  public:
    explicit ToolMode(const wchar_t* mode) { SetEnvironmentVariableW(L"VOPA_FAKE_TUNNEL_MODE", mode); }
    ~ToolMode() { SetEnvironmentVariableW(L"VOPA_FAKE_TUNNEL_MODE", nullptr); }
};

TEST(WindowsPipedProcessTest, BothStreamsArriveThroughOnePipeAndStopEndsTheChild) {
    const auto child = start_piped_process({fake_tool(), {"tunnel", "--url", "http://127.0.0.1:8767"}});
    const std::string out = read_until(*child, "trycloudflare.com  |");
    EXPECT_NE(out.find("Requesting new quick Tunnel"), std::string::npos) << out;  // standard error
    EXPECT_NE(out.find("https://quiet-lake-1234.trycloudflare.com"), std::string::npos) << out;
    EXPECT_TRUE(child->running());
    std::string more;
    EXPECT_EQ(child->read(more, 200ms), PipeRead::TIMEOUT);

    child->stop(3s);
    EXPECT_FALSE(child->running());
    std::string rest;
    PipeRead last = PipeRead::DATA;
    for (int i = 0; i < 100 && last != PipeRead::ENDED; ++i)
        last = child->read(rest, 100ms);
    EXPECT_EQ(last, PipeRead::ENDED);
}

TEST(WindowsPipedProcessTest, AChildThatEndsClosesItsOutput) {
    ToolMode ends(L"exit");
    const auto child = start_piped_process({fake_tool(), {}});
    const std::string out = read_until(*child, "never printed");
    EXPECT_NE(out.find("failed to request quick Tunnel"), std::string::npos) << out;
    EXPECT_FALSE(child->running());
}

TEST(WindowsPipedProcessTest, AProgramThatCannotStartSaysWhy) {
    EXPECT_THROW(start_piped_process({"C:\\no\\such\\program.exe", {}}), std::runtime_error);
}

}  // namespace
}  // namespace vopa::platform
