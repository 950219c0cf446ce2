// What the card buttons Start, Stop and Folder do.
#include "hub/apps/app_actions.h"

#include <filesystem>

#include "common/text.h"
#include "hub/apps/apps_texts.h"
#include "hub/apps/terminal_launch.h"
#include "hub/foundation/paths.h"

namespace vopa::apps {

namespace {

std::string shown_name(const AppRecord& app) {
    return app.name.empty() ? translated(texts::UNNAMED) : app.name;
}

std::string start_error(platform::ProcessLauncher& launcher) {
    const std::string reason = launcher.last_start_error();
    return reason.empty() ? translated(texts::UNKNOWN_START_ERROR) : reason;
}

AppOutcome said(std::string status) {
    AppOutcome outcome;
    outcome.status = std::move(status);
    return outcome;
}

AppOutcome started(const AppRecord& app) {
    AppOutcome outcome = said(texts::starting(shown_name(app)));
    outcome.refresh_soon = true;
    return outcome;
}

AppOutcome failed(std::string error, bool warning = false) {
    AppOutcome outcome;
    outcome.error = std::move(error);
    outcome.warning = warning;
    return outcome;
}

}  // namespace

std::string AppActions::image_name(const AppRecord& app) {
    if (app.is_store() || is_store_address(app.exe_path)) return {};
    std::string name(trim(app.process_name));
    if (name.empty()) name = std::string(trim(file_name_of(app.exe_path)));
    return name;
}

platform::ProcessRequest AppActions::launch_request(const AppRecord& app) {
    const std::string& target = app.target();
    platform::ProcessRequest request;
    request.program = path_from_utf8(target);
    request.working_dir = request.program.parent_path();
    // Apps show their own windows; only a console window of their own is not wanted.
    request.hidden = false;
    // The hub never waits for an app: the launcher reaps it when it ends.
    request.detached = true;
    std::vector<std::string> args;
    for (const std::string& arg : app.args) {
        if (!arg.empty()) args.push_back(arg);
    }
    // A shortcut's argument string is one element with its own quoting: it is passed on unchanged.
    if (args.size() == 1 && args.front().find(' ') != std::string::npos) {
        request.verbatim_arguments = args.front();
    } else {
        request.arguments = std::move(args);
    }
    return request;
}

AppOutcome AppActions::launch(const AppRecord& app) const {
    const std::string& target = app.target();
    if (is_store_address(target)) {
        platform::ProcessRequest request;
        request.program = "explorer.exe";
        request.arguments = {std::string(trim(target))};
        request.hidden = false;
        request.detached = true;
        if (!launcher_.start(request))
            return failed(texts::with_detail(texts::START_FAILED, start_error(launcher_)));
        return started(app);
    }
    std::error_code error;
    if (target.empty() || !std::filesystem::exists(path_from_utf8(target), error))
        return failed(texts::with_detail(texts::START_FAILED, texts::PROGRAM_NOT_FOUND));
    platform::ProcessRequest request = launch_request(app);
    if (app.terminal) {
        // Started on its own it would run unseen, with no terminal to show it.
        const std::optional<TerminalEmulator> terminal = find_terminal(env_);
        if (!terminal) return failed(texts::with_detail(texts::START_FAILED, texts::NO_TERMINAL));
        request = in_terminal(*terminal, request);
        // As a desktop's own menu does: the shell-like program starts at home, not beside its binary.
        if (const auto home = env_.get("HOME"); home && !home->empty())
            request.working_dir = path_from_utf8(*home);
    }
    if (!launcher_.start(request))
        return failed(texts::with_detail(texts::START_FAILED, start_error(launcher_)));
    return started(app);
}

AppOutcome AppActions::stop(const AppRecord& app) const {
    const std::string image = image_name(app);
    if (image.empty()) return failed(translated(texts::NO_PROCESS_NAME), true);
    if (processes_ == nullptr) return failed(texts::with_detail(texts::STOP_FAILED, texts::NO_PROCESS_LIST));
    try {
        processes_->kill_image(image);
    } catch (const std::exception& failure) {
        return failed(texts::with_detail(texts::STOP_FAILED, failure.what()));
    }
    AppOutcome outcome = said(texts::stopped(shown_name(app)));
    outcome.refresh_soon = true;
    return outcome;
}

AppOutcome AppActions::open_folder(const AppRecord& app) const {
    const std::string& target = app.target();
    try {
        if (is_store_address(target)) {
            platform::ProcessRequest request;
            request.program = "explorer.exe";
            request.arguments = {"shell:AppsFolder"};
            request.hidden = false;
            request.detached = true;
            if (!launcher_.start(request))
                return failed(texts::with_detail(texts::FOLDER_FAILED, start_error(launcher_)));
            return {};
        }
        const std::string folder = folder_of(target);
        std::error_code error;
        if (folder.empty() || !std::filesystem::is_directory(path_from_utf8(folder), error))
            return failed(texts::with_detail(texts::FOLDER_FAILED, folder.empty() ? target : folder));
        shell_.open(folder);
    } catch (const std::exception& failure) {
        return failed(texts::with_detail(texts::FOLDER_FAILED, failure.what()));
    }
    return {};
}

}  // namespace vopa::apps
