// Opening files, folders, URIs and web pages through xdg-open.
#include "hub/platform/linux/xdg_shell.h"

#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vopa::platform {

namespace {

// Starts `xdg-open target` without a shell (the target is one argument, never parsed) and reaps it
// in the background so no zombie stays behind.
void spawn_xdg_open(const std::string& target) {
    if (target.empty()) throw ShellError("Kein Ziel angegeben");
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        throw ShellError("xdg-open: " + std::string(std::strerror(error)));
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
