// Installing the launcher into the local application-data folder, its shortcuts, and the hand-over to
// the installed copy.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hub/platform/processes.h"
#include "hub/platform/shortcuts.h"
#include "launcher/failure.h"
#include "launcher/install_paths.h"

namespace vopa::launcher {

struct InstallContext {
    InstallPaths paths;
    std::filesystem::path current_exe;  // empty: unknown, the launcher runs in place
    std::uint32_t current_pid = 0;
    std::filesystem::path desktop;        // the user's Desktop folder
    std::filesystem::path start_menu;     // the user's start-menu programs (Linux: applications) folder
    std::string shortcut_file_name;       // "Vopa Game Hub.lnk" / "vopa-game-hub.desktop"
    std::filesystem::path shortcut_icon;  // empty: the target's own first icon
    bool case_insensitive_paths = false;
    platform::Shortcuts* shortcuts = nullptr;
    platform::ProcessLauncher* processes = nullptr;
};

struct BootstrapResult {
    bool handed_over = false;
    Failure failure;
};

// Copies through "<target>.new" and a rename; no ".new" file is left behind on failure.
Failure copy_executable(const std::filesystem::path& source, const std::filesystem::path& target);

// Writes the Desktop and the start-menu shortcut to `target`; the first failure is returned.
Failure ensure_shortcuts(const InstallContext& context, const std::filesystem::path& target);

// Whether the executable lies directly in the Desktop folder.
bool launched_from_desktop(const InstallContext& context, const std::filesystem::path& executable);

// Checks the payload `check_payload` (called before anything is written), installs, writes the shortcuts
// and starts the installed copy when the running executable is not the installed one.
BootstrapResult bootstrap_install(const InstallContext& context,
                                  const std::function<Failure()>& check_payload);

// The arguments of the installed copy's start: "--installed", and when the downloaded file lies on the
// Desktop the request to delete it once this process has ended.
std::vector<std::string> handover_arguments(const InstallContext& context);

// In the installed copy: what "--remove-after-exit <pid> <path>" asks for, if anything. The request is
// honoured only for a file directly in the Desktop folder that is not the installed executable.
struct RemovalRequest {
    std::uint32_t pid = 0;
    std::filesystem::path file;
};
std::optional<RemovalRequest> removal_request(const InstallContext& context,
                                              const std::vector<std::string>& args);

// Waits (up to `limit`) for the process to end, then deletes the file; retries while the system still
// holds the file open for a moment after the process has gone.
void remove_after_exit(const RemovalRequest& request, std::chrono::milliseconds limit);

}  // namespace vopa::launcher
