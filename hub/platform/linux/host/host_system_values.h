// The values of hub/platform/host_system.h for Linux.
#pragma once

namespace vopa::platform {

// Windows path syntax: drive letters, UNC prefixes, "\\" beside "/", programs ending in ".exe".
inline constexpr bool WINDOWS_HOST = false;
// The separator the system writes between path components.
inline constexpr char PATH_SEPARATOR = '/';
// Whether the file system takes "BIN" and "bin" as the same name.
inline constexpr bool FILE_NAMES_IGNORE_CASE = false;

}  // namespace vopa::platform
