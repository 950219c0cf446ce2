// Running the tunnel tool: its command line, waiting for the public address in its output, and reading
// the rest of its output so that it never blocks on a full pipe.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "hub/platform/piped_process.h"

namespace vopa::cloud {

struct TunnelLimits {
    // How long the tool may take to print its address.
    std::chrono::milliseconds address_wait{45'000};
    // How long a stopped tool may take to end before it is killed.
    std::chrono::milliseconds stop_grace{3'000};
};

// Starts the tool hidden: `<tool> tunnel --url http://127.0.0.1:<port>`. Throws std::runtime_error.
std::shared_ptr<platform::PipedProcess> start_tunnel_tool(const std::filesystem::path& tool, int port);

// Reads the tool's lines until one holds the address; nothing when the time runs out, the tool ends or
// `stop` is requested first.
std::optional<std::string> wait_for_address(platform::PipedProcess& tool, std::chrono::milliseconds limit,
                                            std::stop_token stop);

// Reads and drops the tool's output until it ends or `stop` is requested.
void drain_output(platform::PipedProcess& tool, std::stop_token stop);

}  // namespace vopa::cloud
