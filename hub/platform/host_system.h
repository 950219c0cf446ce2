// The system the hub is built for: how it writes and compares file names, and its clock and processor.
// Shared code chooses with these values (`if constexpr`) instead of an #ifdef of its own. The values
// come from the backend's host_system_values.h (linux/host/ or windows/host/), which CMake puts on the
// include path.
#pragma once

#include <ctime>
#include <string>

#include "host_system_values.h"

namespace vopa::platform {

class Environment;

// The broken-down local time and UTC time of a moment.
std::tm local_time(std::time_t when);
std::tm utc_time(std::time_t when);

// The machine's processor as the system names it ("AMD64", "x86" from the environment on Windows, where a
// 32-bit program asks PROCESSOR_ARCHITEW6432 first; the processor the program was built for elsewhere:
// "x86_64", "aarch64", or "" for any other).
std::string machine_processor(const Environment& env);

}  // namespace vopa::platform
