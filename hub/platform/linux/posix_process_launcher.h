// Child processes through fork and exec, each in its own process group, with an optional parent-death
// signal; a detached child is reaped by a thread of its own when it ends.
#pragma once

#include <mutex>
#include <set>

#include "hub/platform/processes.h"

namespace vopa::platform {

// wait, terminate and request_stop act only on children this object started and has not yet collected,
// so a pid that the system has handed to an unrelated process is never signalled.
class PosixProcessLauncher final : public ProcessLauncher {
  public:
    std::optional<std::uint32_t> start(const ProcessRequest& request) override;
    std::optional<int> wait(std::uint32_t pid, std::chrono::milliseconds timeout) override;
    void terminate(std::uint32_t pid) override;
    bool request_stop(std::uint32_t pid) override;
    std::string last_start_error() const override;

  private:
    bool is_child(std::uint32_t pid);

    std::mutex mutex_;
    std::set<std::uint32_t> children_;
    int last_error_ = 0;
};

}  // namespace vopa::platform
