// The facilities of the launcher program: fewer than the hub's, plus processes, shortcuts and the message
// box.
#pragma once

#include <memory>

#include "hub/platform/crypto.h"
#include "hub/platform/environment.h"
#include "hub/platform/message_box.h"
#include "hub/platform/processes.h"
#include "hub/platform/shortcuts.h"
#include "hub/platform/system_info.h"

namespace vopa::platform {

struct LauncherPlatform {
    std::unique_ptr<Environment> environment;
    std::unique_ptr<SystemInfo> system;
    std::unique_ptr<Crypto> crypto;
    std::unique_ptr<ProcessLauncher> processes;
    std::unique_ptr<Shortcuts> shortcuts;
    std::unique_ptr<ErrorBox> message_box;
    // File name of the installed launcher ("VopaGameHub10.exe" on Windows) and of a shortcut file.
    const char* installed_exe_name;
    const char* shortcut_file_name;
    // The shortcuts' icon: a file of the payload (Linux), or nullptr for the executable's own icon.
    const char* shortcut_icon_file;
    // Where the local base lies when neither LOCALAPPDATA nor APPDATA is set: the home folder on
    // Windows, the XDG data home on Linux.
    std::filesystem::path fallback_base;
    // Where the hub keeps its data when APPDATA is not set: the local base on Windows, the XDG data home
    // on Linux (the hub's own rule there).
    std::filesystem::path roaming_fallback_base;
    // Names compare without regard to letter case (Windows).
    bool case_insensitive_paths;
};

LauncherPlatform make_launcher_platform();

}  // namespace vopa::platform
