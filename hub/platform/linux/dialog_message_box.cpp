// Error boxes on Linux: zenity or kdialog when one is installed and a display is there, else standard error.
#include "hub/platform/linux/dialog_message_box.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vopa::platform {

namespace {

// Runs the dialog program and waits until the user has closed it; false when it could not run.
bool run_dialog(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // 127: the program was found but could not start its display; 0 or 1: the box was shown and closed.
    return WIFEXITED(status) && WEXITSTATUS(status) != 127 && WEXITSTATUS(status) <= 1;
}

}  // namespace

void DialogMessageBox::show_error(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    auto set = [&](const char* name) {
        auto value = env_.get(name);
        return value && !value->empty();
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return;
    // --no-markup: an error text with "<" or "&" (a path, a system message) is shown as it stands.
    if (run_dialog({"zenity", "--error", "--no-markup", "--title", title, "--text", text})) return;
    run_dialog({"kdialog", "--title", title, "--error", text});
}

}  // namespace vopa::platform
