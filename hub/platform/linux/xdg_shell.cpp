// Opening files, folders, URIs and web pages through xdg-open.
#include "hub/platform/linux/xdg_shell.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vopa::platform {

namespace {

// How long the caller waits for xdg-open's verdict. It usually hands the target over and exits at once;
// an exit code other than 0 means no program takes the target. Some fallbacks keep xdg-open running
// until the opened program ends, so the wait is bounded and the rest is reaped in the background.
constexpr auto VERDICT_WAIT = std::chrono::milliseconds(700);

// Starts `xdg-open target` without a shell (the target is one argument, never parsed).
void spawn_xdg_open(const std::string& target) {
    if (target.empty()) throw ShellError("Kein Ziel angegeben");
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        throw ShellError("xdg-open: " + std::string(std::strerror(error)));
    }
    const auto deadline = std::chrono::steady_clock::now() + VERDICT_WAIT;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
            throw ShellError("Kein Programm kann dieses Ziel öffnen: " + target);
        }
        if (done < 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

void XdgShell::open(const std::string& target) {
    spawn_xdg_open(target);
}

void XdgShell::open_url(const std::string& url) {
    spawn_xdg_open(url);
}

}  // namespace vopa::platform
