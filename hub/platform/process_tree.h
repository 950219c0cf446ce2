// Picking the processes to end for an image name: the matches and all their descendants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hub/platform/processes.h"

namespace vopa::platform {

// The last path component of `path`, with "/" and "\" both counted as separators (a Windows path
// passed through a compatibility layer keeps its backslashes).
std::string file_name_of(std::string_view path);

// The pids to end for `image_name` (ignoring case) in `processes`: every descendant before its
// ancestors, each pid once. `self` and its ancestors are never included.
std::vector<std::uint32_t> processes_to_end(const std::vector<ProcessInfo>& processes,
                                            const std::string& image_name, std::uint32_t self);
// The same for the processes of one program.
std::vector<std::uint32_t> processes_to_end(const std::vector<ProcessInfo>& processes,
                                            const ProgramMatch& program, std::uint32_t self);

// A path in the form paths are compared in: "\\" as "/", lower case (game folders differing only in
// case are not told apart, as on Windows), no trailing separator.
std::string comparable_path(std::string_view path);
// Whether `process` belongs to `program`.
bool belongs_to(const ProcessInfo& process, const ProgramMatch& program);

}  // namespace vopa::platform
