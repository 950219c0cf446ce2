// The run phase: the payload on disk, the local relay when the settings ask for it, and the hub until it
// exits.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "hub/platform/crypto.h"
#include "hub/platform/processes.h"
#include "launcher/failure.h"
#include "launcher/install_paths.h"

namespace vopa::launcher {

struct RunContext {
    InstallPaths paths;
    std::filesystem::path current_exe;  // the file that carries the payload
    std::uint16_t relay_port = 0;
    std::chrono::milliseconds relay_grace{3000};
    const platform::Crypto* crypto = nullptr;
    platform::ProcessLauncher* processes = nullptr;
};

// Writes the payload, starts the relay when asked for, runs the hub and waits for it, stops the relay it
// started. A hub that ends with a code other than 0 is a failure "exit status <code>".
Failure run(const RunContext& context);

}  // namespace vopa::launcher
