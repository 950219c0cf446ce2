// Child processes through fork and exec, each in its own process group, with an optional parent-death
// signal; a detached child is reaped by a thread of its own when it ends.
#include "hub/platform/linux/posix_process_launcher.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/log.h"

namespace vopa::platform {

namespace {

// The exit code a shell would report: the code, or 128 + the signal that ended the process.
int exit_code_of(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

std::optional<std::uint32_t> PosixProcessLauncher::start(const ProcessRequest& request) {
    if (request.program.empty()) return std::nullopt;
    // Everything the child needs is prepared before fork: between fork and exec only async-signal-safe
    // calls are allowed.
    std::vector<std::string> strings{request.program.string()};
    strings.insert(strings.end(), request.arguments.begin(), request.arguments.end());
    if (!request.verbatim_arguments.empty()) strings.push_back(request.verbatim_arguments);
    std::vector<char*> argv;
    for (std::string& text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const std::string program = request.program.string();
    const std::string folder = request.working_dir.string();
    const bool search = request.program.filename() == request.program;  // a bare name: look it up on PATH

    // The exec error travels back through a close-on-exec pipe: end of file means exec succeeded.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        last_error_ = errno;
        return std::nullopt;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        last_error_ = errno;
        close(report[0]);
        close(report[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        int error = 0;
        if (request.end_with_parent) {
            // The parent may already have ended before prctl: then the signal would never come.
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) error = ECHILD;
        }
        // Its own process group: ending the child ends its helpers too (a browser's renderers).
        if (error == 0 && setpgid(0, 0) != 0) error = errno;
        if (error == 0 && !folder.empty() && chdir(folder.c_str()) != 0) error = errno;
        if (error == 0) {
            // The launcher's own signal mask must not leak into the child (the relay waits for SIGTERM).
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            if (search)
                execvp(program.c_str(), argv.data());
            else
                execv(program.c_str(), argv.data());
            error = errno;
        }
        [[maybe_unused]] ssize_t ignored = write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got > 0) {
        last_error_ = error;
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    if (request.detached) {
        // A thread of its own sleeps until the child ends and reaps it, so it never lingers as a zombie;
        // it needs nothing of this object, which may be gone by then.
        try {
            std::thread([pid] {
                while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                }
            }).detach();
            return static_cast<std::uint32_t>(pid);
        } catch (const std::system_error& failure) {
            // No thread to be had: kept as a child, so a later wait can still collect it.
            log::warning("processes", std::string("no thread to reap a started program: ") + failure.what());
        }
    }
    std::lock_guard guard(mutex_);
    children_.insert(static_cast<std::uint32_t>(pid));
    return static_cast<std::uint32_t>(pid);
}

bool PosixProcessLauncher::is_child(std::uint32_t pid) {
    std::lock_guard guard(mutex_);
    return children_.count(pid) != 0;
}

std::optional<int> PosixProcessLauncher::wait(std::uint32_t pid, std::chrono::milliseconds timeout) {
    if (!is_child(pid)) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // A pidfd lets a long wait (the hub runs for hours) sleep in poll instead of waking up to check.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    while (true) {
        int status = 0;
        const pid_t done = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
        if (done == static_cast<pid_t>(pid) || (done < 0 && errno != EINTR)) {
            if (pidfd >= 0) close(pidfd);
            std::lock_guard guard(mutex_);
            children_.erase(pid);
            return done < 0 ? 1 : exit_code_of(status);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const int slice = static_cast<int>(std::min<long long>(left.count(), pidfd >= 0 ? 60'000 : 10));
        if (pidfd >= 0) {
            pollfd ended{pidfd, POLLIN, 0};
            poll(&ended, 1, slice);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(slice));
        }
    }
    if (pidfd >= 0) close(pidfd);
    return std::nullopt;
}

namespace {

// The child's whole group, or the child alone when the group is gone already.
bool signal_group(std::uint32_t pid, int signal) {
    return kill(-static_cast<pid_t>(pid), signal) == 0 || kill(static_cast<pid_t>(pid), signal) == 0;
}

}  // namespace

void PosixProcessLauncher::terminate(std::uint32_t pid) {
    if (is_child(pid)) signal_group(pid, SIGKILL);
}

std::string PosixProcessLauncher::last_start_error() const {
    return last_error_ == 0 ? std::string() : std::system_category().message(last_error_);
}

bool PosixProcessLauncher::request_stop(std::uint32_t pid) {
    return is_child(pid) && signal_group(pid, SIGTERM);
}

}  // namespace vopa::platform
