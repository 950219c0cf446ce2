// The running program itself: its executable file, its process id, and waiting for another process to end.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vopa::platform {

// Full path of the running executable with symbolic links resolved; empty when it cannot be found.
std::filesystem::path current_executable_path();

std::uint32_t current_process_id();

// The program's arguments after its name, as UTF-8 (on Windows read from the wide command line, since
// argv there is in the ANSI code page).
std::vector<std::string> command_line_arguments(int argc, char** argv);

// Waits until the process with this id has ended (true), or until `timeout` has passed (false). A process
// that does not exist (any more) counts as ended.
bool wait_for_process_end(std::uint32_t pid, std::chrono::milliseconds timeout);

}  // namespace vopa::platform
