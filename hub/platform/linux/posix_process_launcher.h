// Child processes on Linux: started with posix_spawn (no shell), waited for and terminated by pid.
#pragma once

#include "hub/platform/processes.h"

namespace vopa::platform {

class PosixProcessLauncher final : public ProcessLauncher {
  public:
    std::optional<std::uint32_t> start(const ProcessSpec& request) override;
    std::optional<int> wait(std::uint32_t pid, std::chrono::milliseconds timeout) override;
    void terminate(std::uint32_t pid) override;
};

}  // namespace vopa::platform
