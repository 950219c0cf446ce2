// Process snapshots, termination by image name, and hidden child processes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vopa::platform {

struct ProcessInfo {
    std::uint32_t pid = 0;
    std::uint32_t parent_pid = 0;
    // File names the process is known by, e.g. "game.exe". On Linux a process run through a
    // compatibility layer (Wine, Proton) also carries the file name of its first argument.
    std::vector<std::string> image_names;
    // The full path of each image name, in the same order; "" where the system does not tell it
    // (another user's process, a Windows path that cannot be mapped through its Wine prefix).
    std::vector<std::string> image_paths = {};
};

// Which processes belong to one program. With a path, a process belongs when one of its image paths
// is that path; a process whose path is unknown belongs by its image name only when
// `name_when_pathless` is set (the name is unique among the listed games, or the user just started
// this one). Without a path the image name decides alone.
struct ProgramMatch {
    std::string path;
    std::string image_name;
    bool name_when_pathless = false;
};

// What ending a program's processes came to.
struct EndResult {
    int matched = 0;   // processes of the program (with their descendants) that were running
    int survived = 0;  // of those, still running when the wait for their end ran out
};

class ProcessTable {
  public:
    virtual ~ProcessTable() = default;
    // Every process of the system at this moment; empty when the snapshot fails.
    virtual std::vector<ProcessInfo> snapshot() const = 0;
    // The same processes with their image names, where parent_pid may be left 0. Backends where the
    // parent links cost extra (Linux reads one more file per process) answer this faster; it is what
    // the periodic running-games check uses.
    virtual std::vector<ProcessInfo> image_snapshot() const { return snapshot(); }
    // When a running process started, in the system's own units (comparable only with another answer
    // of this call); nothing when the process does not run (or has ended and waits to be reaped) or
    // the system does not tell. A process id and its start name one run of a program.
    virtual std::optional<std::uint64_t> start_time(std::uint32_t /*pid*/) const { return std::nullopt; }
    // Terminates every process with this image name (case-insensitive) together with its children.
    // Answers how many processes were asked to end.
    virtual int kill_image(const std::string& image_name) = 0;
    // Ends the processes of one program with their descendants, children first, and waits (briefly)
    // until they are gone. The calling process and its ancestors are never ended.
    virtual EndResult end_program(const ProgramMatch& program) = 0;
};

struct ProcessRequest {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path working_dir;  // empty: the caller's
    bool hidden = true;                 // no console window (Windows CREATE_NO_WINDOW)
    // The child ends when the launcher object's process ends, however it ends (a Windows job object
    // with kill-on-close; on Linux a parent-death signal, SIGTERM).
    bool end_with_parent = false;
    // An argument string taken as it stands after `arguments` (a shortcut's stored argument string):
    // Windows appends it to the command line unchanged, other systems pass it as one argument.
    std::string verbatim_arguments = {};
    // Nobody will wait for the child (an app the user starts): the launcher collects its end by itself,
    // so no ended process stays behind. wait, terminate and request_stop then do not know its pid.
    bool detached = false;
};

class ProcessLauncher {
  public:
    virtual ~ProcessLauncher() = default;
    // Starts the program; answers its pid, or nothing when it cannot be started.
    virtual std::optional<std::uint32_t> start(const ProcessRequest& request) = 0;
    // Waits for the child to end; answers its exit code, or nothing when the time ran out.
    virtual std::optional<int> wait(std::uint32_t pid, std::chrono::milliseconds timeout) = 0;
    virtual void terminate(std::uint32_t pid) = 0;
    // Asks the child to end on its own (SIGTERM on Linux). False when the system offers no such request
    // for a windowless child (Windows); the caller then terminates it.
    virtual bool request_stop(std::uint32_t /*pid*/) { return false; }
    // The system's words for why the last start failed (empty when unknown).
    virtual std::string last_start_error() const { return {}; }
};

}  // namespace vopa::platform
