// Process snapshots from /proc, and termination of every process of an image name with its children.
#pragma once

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
    // Sends SIGKILL to every process carrying the image name (ignoring case) and to all their
    // descendants, children first. The calling process is never ended.
    int kill_image(const std::string& image_name) override;

  private:
    std::vector<ProcessInfo> collect(bool with_parents) const;
    std::filesystem::path root_;
};

// True for the file names of the Wine and Proton program loaders ("wine64-preloader", "wine", ...).
bool is_wine_loader(const std::string& file_name);

}  // namespace vopa::platform
