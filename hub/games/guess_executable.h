// Picks the main executable of a game folder by scoring the .exe files of a few shallow folders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/platform/environment.h"

namespace vopa::games {

// The subfolders of an install folder that are searched after the folder itself, in this order.
inline constexpr std::string_view EXE_SUBFOLDERS[] = {"bin",   "Bin", "binaries", "Binaries", "win64",
                                                      "Win64", "x64", "Game",     "game"};

// Score of one candidate: 100, -80 for helper-like names (uninstallers, setups, crash reporters,
// anti-cheat, launchers ...), +30 for game.exe/start.exe/play.exe, + size in whole MiB up to 80.
int executable_score(std::string_view lower_name, std::uintmax_t size_bytes, bool size_known);

// Lists one folder: its files are candidates; with `subfolders`, the names of its folders are added
// there. False when the folder cannot be read.
using FolderLister = std::function<bool(const std::string& folder, std::vector<std::string>* subfolders)>;
// Lists the install folder `dir` (with its subfolders), then each of EXE_SUBFOLDERS it has, each folder
// once, in that order; stops at the first folder that cannot be read.
void visit_executable_folders(const std::string& dir, const FolderLister& list);

// The full path of the best-scoring executable in `install_dir` and its usual binary subfolders
// (never recursively), or "". An existing `preferred` .exe (absolute, or relative to the folder)
// wins outright. Each folder is listed at most once; folders that are the same on disk are one.
std::string guess_executable(const platform::Environment& env, std::string_view install_dir,
                             std::string_view preferred = {});

}  // namespace vopa::games
