// The running program on Linux: /proc/self/exe, and waiting for another process through a pidfd.
#include "hub/platform/self_process.h"

#include <cerrno>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vopa::platform {

std::filesystem::path current_executable_path() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::uint32_t current_process_id() {
    return static_cast<std::uint32_t>(getpid());
}

std::vector<std::string> command_line_arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool wait_for_process_end(std::uint32_t pid, std::chrono::milliseconds timeout) {
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (pidfd >= 0) {
        pollfd ended{pidfd, POLLIN, 0};
        int ready;
        do {
            ready = poll(&ended, 1, static_cast<int>(timeout.count()));
        } while (ready < 0 && errno == EINTR);
        close(pidfd);
        return ready > 0;
    }
    if (errno == ESRCH) return true;
    // Kernels without pidfds: look every few milliseconds (an unreaped child of someone else still counts
    // as running here, which only makes the wait longer).
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace vopa::platform
