// Terminal programs (a desktop entry's Terminal=true, e.g. htop or vim) show nothing when started on
// their own: they run inside the user's terminal emulator, which is handed the program and each of its
// arguments as words of their own, never as one shell line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hub/platform/environment.h"
#include "hub/platform/processes.h"

namespace vopa::apps {

struct TerminalEmulator {
    std::string program;                 // the emulator's path
    std::vector<std::string> run_words;  // what precedes the program it runs ("-e", "--", …)
};

// $TERMINAL when it names a program found on PATH (or an executable path), else x-terminal-emulator
// (Debian's alternative), else the first of a few common emulators found on PATH; nothing when there
// is none. Without PATH the system's default folders are searched.
std::optional<TerminalEmulator> find_terminal(const platform::Environment& env);

// `inner` run inside `terminal`: the emulator with its run words, then the program and its arguments.
// The working folder stays the inner one.
platform::ProcessRequest in_terminal(const TerminalEmulator& terminal, const platform::ProcessRequest& inner);

}  // namespace vopa::apps
