// The tunnel tool's run.
#include "hub/cloud/tunnel_run.h"

#include <algorithm>

#include "hub/cloud/tunnel_address.h"

namespace vopa::cloud {

namespace {

// Reads wake up this often to notice a stop request.
constexpr std::chrono::milliseconds READ_SLICE{100};

}  // namespace

std::shared_ptr<platform::PipedProcess> start_tunnel_tool(const std::filesystem::path& tool, int port) {
    return platform::start_piped_process(
        {tool, {"tunnel", "--url", "http://127.0.0.1:" + std::to_string(port)}});
}

std::optional<std::string> wait_for_address(platform::PipedProcess& tool, std::chrono::milliseconds limit,
                                            std::stop_token stop) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    LineCutter cutter;
    std::string bytes;
    while (!stop.stop_requested()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return std::nullopt;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        bytes.clear();
        const platform::PipeRead got = tool.read(bytes, std::min(left, READ_SLICE));
        if (got == platform::PipeRead::ENDED) {
            // A last line without a line break still counts.
            for (const std::string& line : cutter.add("\n"))
                if (auto address = find_tunnel_address(line)) return address;
            return std::nullopt;
        }
        for (const std::string& line : cutter.add(bytes))
            if (auto address = find_tunnel_address(line)) return address;
    }
    return std::nullopt;
}

void drain_output(platform::PipedProcess& tool, std::stop_token stop) {
    std::string bytes;
    while (!stop.stop_requested()) {
        bytes.clear();
        if (tool.read(bytes, READ_SLICE) == platform::PipeRead::ENDED) return;
    }
}

}  // namespace vopa::cloud
