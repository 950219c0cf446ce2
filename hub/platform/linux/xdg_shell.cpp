// Opening files, folders, URIs and web pages through xdg-open.
#include "hub/platform/linux/xdg_shell.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

extern char** environ;

namespace vopa::platform {

namespace {

// How long the caller waits for xdg-open's verdict. It usually hands the target over and exits at once;
// an exit code other than 0 means no program takes the target, and a handler that fails takes a moment
// to say so. Some fallbacks keep xdg-open running until the opened program ends, so the wait is
// bounded and the rest is reaped in the background.
constexpr auto VERDICT_WAIT = std::chrono::milliseconds(3000);

// The URI scheme of a target ("steam" for "steam://run/1", "lutris" for "lutris:rungameid/5"); "" for
// paths and for the web, which the browser takes.
std::string launcher_scheme(const std::string& target) {
    const auto colon = target.find(':');
    if (colon == std::string::npos || colon < 2) return {};  // a path, or a drive letter
    const std::string scheme = target.substr(0, colon);
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    if (scheme == "http" || scheme == "https" || scheme == "file") return {};
    return scheme;
}

// The desktop file registered for a URI scheme, from `xdg-mime query default`; nothing when that
// tool is missing or fails (the check is then left to xdg-open).
std::optional<std::string> scheme_handler(const std::string& scheme) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string program = "xdg-mime", query = "query", kind = "default", mime = "x-scheme-handler/" + scheme;
    char* argv[] = {program.data(), query.data(), kind.data(), mime.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string answer;
    if (error == 0) {
        char buffer[512];
        for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(out[0]);
    if (error != 0) return std::nullopt;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    while (!answer.empty() && std::isspace(static_cast<unsigned char>(answer.back())))
        answer.pop_back();
    return answer;
}

// Starts `xdg-open target` without a shell (the target is one argument, never parsed).
void spawn_xdg_open(const std::string& target) {
    if (target.empty()) throw ShellError("Kein Ziel angegeben");
    if (const std::string scheme = launcher_scheme(target); !scheme.empty()) {
        // Asked up front, a missing handler is told at once rather than after xdg-open gives up.
        if (std::optional<std::string> handler = scheme_handler(scheme); handler && handler->empty())
            throw ShellError("Kein Programm für " + scheme + ":-Adressen eingerichtet: " + target);
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        if (error == ENOENT)
            throw ShellError("Kein Programm zum Öffnen gefunden: xdg-open fehlt (Paket xdg-utils installieren)");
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
