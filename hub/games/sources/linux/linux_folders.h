// The per-user folders the Linux game sources read (home, XDG data and config, Flatpak app data), the
// programs on PATH, and the main program of a native game folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/platform/environment.h"

namespace vopa::games::linux_host {

// $HOME, or "" when it is unset or not absolute (nothing is then looked up relative to the working folder).
std::string home_folder(const platform::Environment& env);
// $XDG_DATA_HOME when absolute, else ~/.local/share; "" without a home.
std::string data_home(const platform::Environment& env);
// $XDG_CONFIG_HOME when absolute, else ~/.config; "" without a home.
std::string config_home(const platform::Environment& env);
// ~/.var/app/<app id>: where a Flatpak app keeps its own data, config and cache folders.
std::string flatpak_app_folder(const platform::Environment& env, std::string_view app_id);

// The first regular, executable file called `name` in a $PATH folder; "" when there is none.
std::string find_on_path(const platform::Environment& env, std::string_view name);
// The exported launcher of a Flatpak app (user installation first, then the system ones named by
// $XDG_DATA_DIRS); "" when it is not installed.
std::string flatpak_export(const platform::Environment& env, std::string_view app_id);

// `paths` without those that name the same existing file or folder as an earlier one (through links)
// or repeat an earlier text exactly.
std::vector<std::string> unique_locations(const std::vector<std::string>& paths);

// The main program of a native game folder: the best-scoring ELF executable in the folder and its usual
// binary subfolders (scripts and shared libraries are not programs a process list names); failing
// that, the Windows executable that Proton or Wine runs; "" when neither exists.
std::string guess_linux_executable(const platform::Environment& env, std::string_view install_dir);

}  // namespace vopa::games::linux_host
