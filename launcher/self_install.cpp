// Installing the launcher into the local application-data folder, its shortcuts, and the hand-over to
// the installed copy.
#include "launcher/self_install.h"

#include <cerrno>
#include <fstream>
#include <thread>

#include "hub/platform/self_process.h"
#include "launcher/launcher_texts.h"

namespace vopa::launcher {

namespace fs = std::filesystem;

namespace {

std::string start_error(const platform::ProcessLauncher& processes, const fs::path& program) {
    std::string why = processes.last_start_error();
    return why.empty() ? utf8_of(program) : why;
}

}  // namespace

Failure copy_executable(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return utf8_of(target.parent_path()) + ": " + error.message();
    std::ifstream in(source, std::ios::binary);
    if (!in) return utf8_of(source) + ": " + std::generic_category().message(errno);
    fs::path fresh = target;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        if (!out) return utf8_of(fresh) + ": " + std::generic_category().message(errno);
        out << in.rdbuf();
        out.close();
        if (in.bad() || !out) {
            fs::remove(fresh, error);
            return utf8_of(fresh) + ": " + std::generic_category().message(errno ? errno : EIO);
        }
    }
    fs::permissions(fresh,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
    // The rename replaces the old copy in one step where the system allows it (Linux, and Windows for a
    // file that is not running); a running copy on Windows refuses, and stays as it was.
    fs::rename(fresh, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        return utf8_of(target) + ": " + error.message();
    }
    return std::nullopt;
}

Failure ensure_shortcuts(const InstallContext& context, const fs::path& target) {
    platform::Shortcut shortcut;
    shortcut.target = target;
    shortcut.working_dir = target.parent_path();
    shortcut.icon = context.shortcut_icon.empty() ? target : context.shortcut_icon;
    shortcut.description = std::string(APP_NAME);
    const fs::path name = path_from_utf8(context.shortcut_file_name);
    for (const fs::path& folder : {context.desktop, context.start_menu}) {
        if (folder.empty()) continue;
        std::error_code error;
        fs::create_directories(folder, error);
        const fs::path link = folder / name;
        if (!context.shortcuts->write(link, shortcut))
            return std::string(SHORTCUT_WRITE_FAILED) + utf8_of(link);
    }
    return std::nullopt;
}

bool launched_from_desktop(const InstallContext& context, const fs::path& executable) {
    if (context.desktop.empty() || executable.empty()) return false;
    return same_path(executable.parent_path(), context.desktop, context.case_insensitive_paths);
}

std::vector<std::string> handover_arguments(const InstallContext& context) {
    std::vector<std::string> args{std::string(INSTALLED_ARGUMENT)};
    if (launched_from_desktop(context, context.current_exe)) {
        args.push_back(std::string(REMOVE_ARGUMENT));
        args.push_back(std::to_string(context.current_pid));
        args.push_back(utf8_of(context.current_exe));
    }
    return args;
}

BootstrapResult bootstrap_install(const InstallContext& context,
                                  const std::function<Failure()>& check_payload) {
    const fs::path& exe = context.current_exe;
    if (exe.empty()) return {};
    const fs::path& target = context.paths.installed_exe;
    if (same_path(exe, target, context.case_insensitive_paths)) {
        ensure_shortcuts(context, target);  // a failure here must not keep the hub from running
        return {};
    }
    // A damaged download must not replace a working installed copy: check before anything is written.
    if (Failure failure = check_payload()) return {false, failure};
    if (Failure failure = copy_executable(exe, target)) return {false, wrap(INSTALL_FAILED, *failure)};
    if (Failure failure = ensure_shortcuts(context, target)) return {false, wrap(SHORTCUT_FAILED, *failure)};
    platform::ProcessRequest launch;
    launch.program = target;
    launch.arguments = handover_arguments(context);
    launch.working_dir = target.parent_path();
    launch.hidden = true;
    if (!context.processes->start(launch))
        return {false, wrap(HANDOVER_FAILED, start_error(*context.processes, target))};
    return {true, std::nullopt};
}

std::optional<RemovalRequest> removal_request(const InstallContext& context,
                                              const std::vector<std::string>& args) {
    for (std::size_t i = 0; i + 2 < args.size(); ++i) {
        if (args[i] != REMOVE_ARGUMENT) continue;
        RemovalRequest request;
        try {
            request.pid = static_cast<std::uint32_t>(std::stoul(args[i + 1]));
        } catch (const std::exception&) {
            return std::nullopt;
        }
        request.file = path_from_utf8(args[i + 2]);
        // Only the downloaded launcher itself: a file directly on the Desktop, never the installed copy.
        if (!launched_from_desktop(context, request.file) ||
            same_path(request.file, context.paths.installed_exe, context.case_insensitive_paths)) {
            return std::nullopt;
        }
        return request;
    }
    return std::nullopt;
}

void remove_after_exit(const RemovalRequest& request, std::chrono::milliseconds limit) {
    if (!platform::wait_for_process_end(request.pid, limit)) return;
    // Windows may hold an ended program's file for a moment; a few short retries cover that.
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::error_code error;
        fs::remove(request.file, error);
        if (!error) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace vopa::launcher
