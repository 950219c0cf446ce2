// Picks the main executable of a game folder by scoring the .exe files of a few shallow folders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hub/platform/environment.h"

namespace vopa::games {

// The subfolders of an install folder that are searched after the folder itself, in this order.
inline constexpr std::string_view EXE_SUBFOLDERS[] = {"bin",   "Bin", "binaries", "Binaries", "win64",
                                                      "Win64", "x64", "Game",     "game"};

// Score of one candidate: 100, -80 for helper-like names (uninstallers, setups, crash reporters,
// anti-cheat, launchers ...), +30 for game.exe/start.exe/play.exe, + size in whole MiB up to 80.
int executable_score(std::string_view lower_name, std::uintmax_t size_bytes, bool size_known);

// The full path of the best-scoring executable in `install_dir` and its usual binary subfolders
// (never recursively), or "". An existing `preferred` .exe (absolute, or relative to the folder)
// wins outright. Each folder is listed at most once; folders that are the same on disk are one.
std::string guess_executable(const platform::Environment& env, std::string_view install_dir,
                             std::string_view preferred = {});

}  // namespace vopa::games
