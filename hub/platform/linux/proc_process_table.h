// Process snapshots from /proc, and termination of every process of an image name with its children.
#pragma once

#include <chrono>
#include <filesystem>

#include "hub/platform/processes.h"

namespace vopa::platform {

class ProcProcessTable final : public ProcessTable {
  public:
    // `proc_root` is the mount point of procfs; tests pass a prepared folder instead.
    explicit ProcProcessTable(std::filesystem::path proc_root = "/proc");

    // A process is known by the file name of its executable (/proc/<pid>/exe) and, when that is a
    // Wine/Proton loader, also by the file name of its first command-line argument, which the loader
    // sets to the Windows program it runs. Processes whose executable cannot be read (other users',
    // kernel threads) are listed without names.
    std::vector<ProcessInfo> snapshot() const override;
    // Without parent links: one readlink per process instead of also reading its stat file.
    std::vector<ProcessInfo> image_snapshot() const override;
    // The start in clock ticks after boot (field 22 of /proc/<pid>/stat).
    std::optional<std::uint64_t> start_time(std::uint32_t pid) const override;
    // Sends SIGKILL to every process carrying the image name (ignoring case) and to all their
    // descendants, children first. The calling process is never ended.
    int kill_image(const std::string& image_name) override;
    // SIGKILL to the program's processes and their descendants; waits up to END_WAIT for them to end.
    EndResult end_program(const ProgramMatch& program) override;

    static constexpr std::chrono::milliseconds END_WAIT{2000};

  private:
    std::vector<ProcessInfo> collect(bool with_parents) const;
    // How many of `pids` still run after waiting up to `wait` for them to end.
    int wait_until_gone(const std::vector<std::uint32_t>& pids, std::chrono::milliseconds wait) const;
    std::filesystem::path root_;
};

// The Unix path of the program a Wine loader runs, from its first argument: a Unix path as it is,
// "Z:\\..." from the root, other drives through the prefix's dosdevices links; "" when unknown.
std::string unix_path_of_wine_program(const std::string& program, const std::filesystem::path& prefix);

// True for the file names of the Wine and Proton program loaders ("wine64-preloader", "wine", ...).
bool is_wine_loader(const std::string& file_name);

}  // namespace vopa::platform
