// Starting a program of the build as a child process, with its output captured, for integration tests.
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vopa::test {

struct ChildProcess {
    pid_t pid = -1;
    int stdout_fd = -1;
    bool reaped = false;  // finish() has collected the child

    ChildProcess() = default;
    ChildProcess(ChildProcess&& other) noexcept
        : pid(other.pid),
          stdout_fd(std::exchange(other.stdout_fd, -1)),
          reaped(std::exchange(other.reaped, true)) {}
    ChildProcess& operator=(ChildProcess&& other) noexcept {
        std::swap(pid, other.pid);
        std::swap(stdout_fd, other.stdout_fd);
        std::swap(reaped, other.reaped);
        return *this;
    }
    // A child its test left running (a failed assertion before its end) is ended here: it would hold
    // the output pipe CTest waits on.
    ~ChildProcess() {
        if (stdout_fd >= 0) close(stdout_fd);
        if (pid > 0 && !reaped && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    // Starts `program` with `args`; `env` entries are added to (or replace) the inherited environment.
    // With `with_stderr` the child's standard error goes into the same captured output.
    static ChildProcess start(const std::string& program, const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env, bool with_stderr = false) {
        std::map<std::string, std::string> merged;
        for (char** e = environ; *e != nullptr; ++e) {
            std::string entry(*e);
            auto eq = entry.find('=');
            if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        for (const auto& [key, value] : env)
            merged[key] = value;
        std::vector<std::string> env_strings;
        for (const auto& [key, value] : merged)
            env_strings.push_back(key + "=" + value);
        std::vector<char*> envp;
        for (auto& entry : env_strings)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> argv_strings{program};
        argv_strings.insert(argv_strings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& arg : argv_strings)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (with_stderr) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        ChildProcess child;
        if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            child.pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        child.stdout_fd = out[0];
        return child;
    }

    static constexpr int TIMED_OUT = -1000;

    // Reads standard output to its end and waits for the exit; answers the exit code (-signal when
    // killed). A child still running after `timeout` is killed and TIMED_OUT is answered, so a hanging
    // program fails its test instead of blocking the suite.
    int finish(std::string* output = nullptr, std::chrono::seconds timeout = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        auto left_ms = [&] {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            return static_cast<int>(std::max<long long>(0, left.count()));
        };
        std::string text;
        char buffer[4096];
        while (left_ms() > 0) {
            pollfd readable{stdout_fd, POLLIN, 0};
            if (poll(&readable, 1, std::min(left_ms(), 100)) <= 0) continue;
            ssize_t n = read(stdout_fd, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(std::exchange(stdout_fd, -1));
        if (output != nullptr) *output = text;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (left_ms() == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                reaped = true;
                return TIMED_OUT;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
};

}  // namespace vopa::test
