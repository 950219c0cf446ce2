// vopa-launcher: installs itself per user, keeps the shortcuts, writes the hub's files and runs the hub.
#include <string>
#include <thread>

#include "hub/platform/launcher_platform.h"
#include "hub/platform/self_process.h"
#include "launcher/launcher_run.h"
#include "launcher/launcher_texts.h"
#include "launcher/payload_archive.h"
#include "launcher/relay_autostart.h"
#include "launcher/self_install.h"

namespace {

using namespace vopa;
using namespace vopa::launcher;

// Tests move the local relay off its fixed port, so they never meet a relay of the machine.
std::uint16_t relay_port(const platform::Environment& env) {
    if (auto value = env.get("VOPA_LOCAL_RELAY_PORT")) {
        try {
            const unsigned long port = std::stoul(*value);
            if (port > 0 && port < 65536) return static_cast<std::uint16_t>(port);
        } catch (const std::exception&) {
        }
    }
    return LOCAL_RELAY_PORT;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LauncherPlatform p = platform::make_launcher_platform();
    const std::vector<std::string> args = platform::command_line_arguments(argc, argv);

    InstallContext install;
    install.paths =
        InstallPaths::from(*p.environment, p.fallback_base, p.roaming_fallback_base, p.installed_exe_name);
    install.current_exe = platform::current_executable_path();
    install.current_pid = platform::current_process_id();
    install.desktop = p.system->desktop();
    install.start_menu = p.system->start_menu_programs();
    install.shortcut_file_name = p.shortcut_file_name;
    if (p.shortcut_icon_file != nullptr)
        install.shortcut_icon = install.paths.payload_folder / p.shortcut_icon_file;
    install.case_insensitive_paths = p.case_insensitive_paths;
    install.shortcuts = p.shortcuts.get();
    install.processes = p.processes.get();

    const auto fail = [&](const std::string& text) {
        p.message_box->show_error(std::string(APP_NAME), std::string(START_FAILED) + "\n\n" + text);
        return 1;
    };

    // The downloaded launcher on the Desktop has handed over and is ending: delete it once it has gone,
    // while the hub starts.
    std::thread remover;
    if (auto request = removal_request(install, args))
        remover = std::thread(remove_after_exit, *request, std::chrono::seconds(60));
    struct Join {
        std::thread& thread;
        ~Join() {
            if (thread.joinable()) thread.join();
        }
    } join{remover};

    const BootstrapResult bootstrap = bootstrap_install(install, [&]() -> Failure {
        Payload payload;
        return read_payload(install.current_exe, *p.crypto, payload);
    });
    if (bootstrap.failure) return fail(*bootstrap.failure);
    if (bootstrap.handed_over) return 0;

    RunContext context;
    context.paths = install.paths;
    context.current_exe = install.current_exe;
    context.relay_port = relay_port(*p.environment);
    context.crypto = p.crypto.get();
    context.processes = p.processes.get();
    if (Failure failure = run(context)) return fail(*failure);
    return 0;
}
