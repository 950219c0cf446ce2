// Process snapshots through Toolhelp32, and termination of every process of an image name with its
// child processes.
#pragma once

#include <functional>

#include "hub/platform/processes.h"

namespace vopa::platform {

class WindowsProcessTable final : public ProcessTable {
  public:
    std::vector<ProcessInfo> snapshot() const override;
    // The creation time (FILETIME units) of a process that has not exited.
    std::optional<std::uint64_t> start_time(std::uint32_t pid) const override;
    // Ends the matching processes and all their descendants (children first). The calling process and
    // the processes that started it are never ended, even when they carry the image name.
    int kill_image(const std::string& image_name) override;
    // The same for one program's processes, waiting up to END_WAIT_MS for them to be gone. Paths come
    // from QueryFullProcessImageNameW; a process it cannot query is known by its name only.
    EndResult end_program(const ProgramMatch& program) override;

    static constexpr unsigned END_WAIT_MS = 2000;

    // The table with every parent link cut that cannot be genuine: a process created before its
    // "parent" names a pid that was reused after the real parent ended. `started_before(parent, child)`
    // tells whether the parent was created no later than the child.
    static std::vector<ProcessInfo> without_stale_parents(
        std::vector<ProcessInfo> processes,
        const std::function<bool(std::uint32_t parent, std::uint32_t child)>& started_before);

  private:
    EndResult end_matching(const ProgramMatch& program);
};

}  // namespace vopa::platform
