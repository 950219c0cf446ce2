// Piped child processes through fork and exec: the child in its own process group, standard input from
// /dev/null, standard output and standard error into one pipe, SIGTERM when the hub ends.
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hub/platform/piped_process.h"

namespace vopa::platform {

namespace {

std::runtime_error start_error(int error, const std::string& program) {
    return std::runtime_error(program + ": " + std::system_category().message(error));
}

class PosixPipedProcess final : public PipedProcess {
  public:
    PosixPipedProcess(pid_t pid, int output) : pid_(pid), output_(output) {}

    ~PosixPipedProcess() override {
        stop(std::chrono::milliseconds(0));
        ::close(output_);
    }

    PipeRead read(std::string& out, std::chrono::milliseconds timeout) override {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            const int polled = ::poll(&ready, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
            if (polled < 0 && errno == EINTR) continue;
            if (polled < 0) return PipeRead::ENDED;
            if (polled == 0) return PipeRead::TIMEOUT;
            char buffer[4096];
            const ssize_t got = ::read(output_, buffer, sizeof buffer);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) return PipeRead::ENDED;
            out.append(buffer, static_cast<std::size_t>(got));
            return PipeRead::DATA;
        }
    }

    bool running() override {
        std::lock_guard guard(mutex_);
        return !collect(false);
    }

    void stop(std::chrono::milliseconds grace) override {
        std::lock_guard guard(mutex_);
        if (collect(false)) return;
        // The whole group: helpers the tool started end with it. The pid is ours until collected.
        if (grace.count() > 0) {
            ::kill(-pid_, SIGTERM);
            const auto deadline = std::chrono::steady_clock::now() + grace;
            while (std::chrono::steady_clock::now() < deadline) {
                if (collect(false)) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        ::kill(-pid_, SIGKILL);
        collect(true);
    }

    std::uint32_t pid() const override { return static_cast<std::uint32_t>(pid_); }

  private:
    // True once the child has ended and was collected.
    bool collect(bool block) {
        if (collected_) return true;
        int status = 0;
        pid_t done;
        do {
            done = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        if (done == pid_ || done < 0) collected_ = true;
        return collected_;
    }

    std::mutex mutex_;
    const pid_t pid_;
    const int output_;
    bool collected_ = false;
};

}  // namespace

std::unique_ptr<PipedProcess> start_piped_process(const PipedRequest& request) {
    const std::string program = request.program.string();
    if (program.empty()) throw std::runtime_error("no program");
    // Everything the child needs is prepared before fork: between fork and exec only async-signal-safe
    // calls are allowed.
    std::vector<std::string> strings{program};
    strings.insert(strings.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    for (std::string& text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    const int null_input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null_input < 0) throw start_error(errno, program);
    int output[2];
    int report[2];  // the exec error travels back through it; end of file means exec succeeded
    if (::pipe2(output, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(null_input);
        throw start_error(error, program);
    }
    if (::pipe2(report, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(null_input);
        ::close(output[0]);
        ::close(output[1]);
        throw start_error(error, program);
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        int error = 0;
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) error = ECHILD;
        if (error == 0 && ::setpgid(0, 0) != 0) error = errno;
        // dup2 clears close-on-exec on the copies, so exactly these three reach the program.
        if (error == 0 && (::dup2(null_input, STDIN_FILENO) < 0 || ::dup2(output[1], STDOUT_FILENO) < 0 ||
                           ::dup2(output[1], STDERR_FILENO) < 0))
            error = errno;
        if (error == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execv(program.c_str(), argv.data());
            error = errno;
        }
        [[maybe_unused]] ssize_t ignored = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    const int fork_error = errno;
    ::close(null_input);
    ::close(output[1]);
    ::close(report[1]);
    if (pid < 0) {
        ::close(output[0]);
        ::close(report[0]);
        throw start_error(fork_error, program);
    }
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got > 0) {
        ::close(output[0]);
        ::waitpid(pid, nullptr, 0);
        throw start_error(error, program);
    }
    return std::make_unique<PosixPipedProcess>(pid, output[0]);
}

}  // namespace vopa::platform
