// Child processes on Linux.
#include "hub/platform/linux/posix_process_launcher.h"

#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vopa::platform {

std::optional<std::uint32_t> PosixProcessLauncher::start(const ProcessSpec& request) {
    std::vector<std::string> strings;
    strings.push_back(request.program.string());
    strings.insert(strings.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    for (std::string& text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!request.working_dir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.working_dir.c_str());
    // The child gets its own process group, so terminating it reaches its helpers too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, strings.front().c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
    return static_cast<std::uint32_t>(pid);
}

std::optional<int> PosixProcessLauncher::wait(std::uint32_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        const pid_t done = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
        if (done == static_cast<pid_t>(pid)) {
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        }
        if (done < 0) return -1;  // not our child, or already collected
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void PosixProcessLauncher::terminate(std::uint32_t pid) {
    // The whole group: a browser's helper processes end with it.
    if (::kill(-static_cast<pid_t>(pid), SIGTERM) != 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
}

}  // namespace vopa::platform
