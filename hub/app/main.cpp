// Entry point of the hub: support commands without a window, or the data folder, the feature units
// and the main window; exit codes 0 (normal end, cancelled setup, handed over to the hub already
// running on the data folder), 1 (no data folder), 2 (start failed), 3 (the running hub did not answer).
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

#include "common/log.h"
#include "hub/app/hub_application.h"
#include "hub/app/hub_modules.h"
#include "hub/app/hub_parts.h"
#include "hub/app/single_instance.h"
#include "hub/apps/scan_apps_command.h"
#include "hub/extensions/composition.h"
#include "hub/extensions/load_chain.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/settings.h"
#include "hub/foundation/store_texts.h"
#include "hub/games/scan_command.h"
#include "hub/i18n/translator.h"
#include "hub/net/service_hosts.h"
#include "hub/platform/files.h"
#include "hub/platform/platform.h"
#include "hub/platform/process_identity.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/qt_window_queue.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/shell_texts.h"
#include "hub/shell/style.h"
#include "hub/shell/termination_signals.h"
#include "hub/web/recognize_command.h"

namespace {

using namespace vopa;

bool has_flag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) return true;
    }
    return false;
}

// Writes the failure into "startup_error.log" and tells the user where it is. Failures while
// reporting are ignored: the exit code is 2 either way.
void report_start_failure(const DataFolder& folder, const std::string& trace) {
    try {
        const auto log = folder.path(STARTUP_ERROR_LOG);
        platform::replace_file_atomically(log, log.string() + ".tmp", trace + "\n");
    } catch (...) {
        log::error("start", "startup_error.log not written: " + log::current_exception_text());
    }
    log::error("start", trace);
    try {
        QMessageBox::critical(
            nullptr, qstr(APP_NAME),
            i18n::translated_q(texts::START_FAILED, {path_to_utf8(folder.path(STARTUP_ERROR_LOG))}));
    } catch (...) {
        log::error("start", "the start failure could not be shown: " + log::current_exception_text());
    }
}

// The hub cannot keep anything without its data folder: says so on stderr and in a box, naming it.
void report_unusable_folder(const DataFolder& folder, const std::string& reason) {
    const std::string text = texts::data_folder_unusable(path_to_utf8(folder.root()), reason);
    std::cerr << text << '\n';
    // On the offscreen platform nobody could see or close the box; it would only keep the hub alive.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    QMessageBox::critical(nullptr, qstr(APP_NAME), qstr(text));
}

// The messages before the window exists speak the stored interface language, or the system's on a
// first start.
void set_start_language(const DataFolder& folder, platform::Platform& platform) {
    const Json stored = load_json(folder.path(SETTINGS_FILE), Json::object());
    const Json language = stored_value(stored, LANGUAGE);
    i18n::set_active_language(language.is_string() ? language.get<std::string>()
                                                   : detected_language(platform.system->locale_name()));
}

// Another hub holds the data folder but did not bring its window to the front.
void report_hub_not_answering(const DataFolder& folder) {
    const std::string text = texts::hub_not_answering(path_to_utf8(folder.root()));
    std::cerr << text << '\n';
    log::warning("start", text);
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    QMessageBox::warning(nullptr, qstr(APP_NAME), qstr(text));
}

std::filesystem::path program_folder(const QCoreApplication& app) {
    return path_from_utf8(app.applicationDirPath().toStdString());
}

int run_hub(HubApplication& app, const std::shared_ptr<platform::Platform>& shared, DataFolder& folder) {
    platform::Platform& platform = *shared;
    QPointer<GameHub> hub;
    // Before any store is read: two hubs on one folder would overwrite each other's history.
    SingleInstance instance(folder.root());
    switch (instance.claim([&hub] {
        if (hub) hub->bring_to_front();
    })) {
        case SingleInstance::Claim::FIRST:
            break;
        case SingleInstance::Claim::HANDED_OVER:
            std::cout << texts::hub_handed_over() << '\n';
            return 0;
        case SingleInstance::Claim::NO_ANSWER:
            report_hub_not_answering(folder);
            return 3;
    }
    // Installed first, so an early termination request still ends the hub through its close sequence.
    on_termination_request(&app, [&hub] {
        if (hub) {
            hub->on_close();
        } else {
            QCoreApplication::exit(0);
        }
    });
    const std::shared_ptr<QtWindowQueue> window = QtWindowQueue::create();
    // Tasks still queued when the hub ends are dropped before the pieces they use are gone.
    const std::unique_ptr<QtWindowQueue, void (*)(QtWindowQueue*)> close_window(
        window.get(), [](QtWindowQueue* queue) { queue->close(); });

    // The shared pieces of the features.
    sessions::History history(folder, sessions::system_clock());
    history.load();
    sessions::ProcessWatch process_watch(history, platform.processes.get(), window, sessions::system_clock());
    process_watch.recover_unfinished();  // sessions a crash or kill left open
    games::GameLibrary game_library(folder, platform, window, games::make_scan_job(shared));
    apps::AppLibrary app_library(folder, platform, window, process_watch, apps::make_app_scan_job(shared));
    games::GamePlayer game_player(game_library, process_watch, platform);
    HubParts parts{process_watch, game_library, app_library, game_player};
    ModuleLinks links;
    offer_hub_parts(parts, links);

    SettingsDefaults defaults;
    Composition composition(defaults);
    register_pages(composition);
    load_extension_chain(program_folder(app), composition, unit_table(), &links);
    SettingsStore store(folder, defaults, *platform.crypto);
    std::vector<std::string> host_problems;
    net::ServiceHosts hosts = net::ServiceHosts::from_environment(*platform.environment, host_problems);
    for (const std::string& problem : host_problems) {
        std::cerr << problem << '\n';
        log::warning("start", problem);
    }
    HubServices services{platform, folder, store, composition, program_folder(app), window, std::move(hosts)};

    install_font_fallbacks();
    hub = new GameHub(services);
    QObject::connect(hub, &QObject::destroyed, &app, &QCoreApplication::quit);
    if (hub->start()) {
        // A store that was not valid JSON was kept aside and salvaged: a notice says which until the
        // user closes it.
        folder.on_set_aside([window, &hub](const DataFolder::SetAside& moved) {
            std::cerr << texts::store_set_aside(moved.file, moved.kept_as, moved.recovered) << '\n';
            window->post([moved, &hub] {
                if (hub)
                    hub->add_notice([moved] {
                        return texts::store_set_aside(moved.file, moved.kept_as, moved.recovered);
                    });
            });
        });
        HubApplication::exec();
        folder.on_set_aside({});
    }
    delete hub.data();  // before the pieces it uses; null when the close sequence ended it
    return 0;
}

// The argument after `flag`, or nothing.
const char* flag_value(int argc, char** argv, const char* flag) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) return argv[i + 1];
    }
    return nullptr;
}

bool is_recognize_command(int argc, char** argv) {
    return has_flag(argc, argv, "--recognize") || has_flag(argc, argv, "--recognize-media");
}

// --recognize <link> / --recognize-media <link>: the web item a pasted link gives, as JSON.
int run_recognize(int argc, char** argv, platform::Platform& platform) {
    const bool media = has_flag(argc, argv, "--recognize-media");
    const char* link = flag_value(argc, argv, media ? "--recognize-media" : "--recognize");
    if (link == nullptr) {
        std::cerr << "usage: vopa-hub --recognize <link> | --recognize-media <link>\n";
        return 1;
    }
    std::vector<std::string> host_problems;
    const net::ServiceHosts hosts = net::ServiceHosts::from_environment(*platform.environment, host_problems);
    for (const std::string& problem : host_problems)
        std::cerr << problem << '\n';
    return web::run_recognize_command(platform, hosts, link, media, std::cout);
}

// Support commands that answer on standard output without opening a window.
int run_command(int argc, char** argv, platform::Platform& platform, DataFolder& folder) {
    if (is_recognize_command(argc, argv)) return run_recognize(argc, argv, platform);
    if (has_flag(argc, argv, "--version")) {
        QCoreApplication app(argc, argv);
        SettingsDefaults defaults;
        Composition composition(defaults);
        print_load_report(load_extension_chain(program_folder(app), composition, unit_table()), std::cout);
        return 0;
    }
    // --scan-apps: the full app detection of this machine.
    if (has_flag(argc, argv, "--scan-apps")) return apps::run_scan_apps_command(platform, std::cout, std::cerr);
    // --scan: launcher detection and a full scan with this data folder's settings.
    SettingsDefaults defaults;
    SettingsStore store(folder, defaults, *platform.crypto);
    return games::run_scan_command(platform, store.load(), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    auto shared = std::make_shared<platform::Platform>(platform::make_platform());
    platform::Platform& platform = *shared;
    DataFolder folder(DataFolder::locate(*platform.system), *platform.secrets);
    if (has_flag(argc, argv, "--version") || has_flag(argc, argv, "--scan") || has_flag(argc, argv, "--scan-apps") ||
        is_recognize_command(argc, argv)) {
        platform::attach_parent_console();
        return run_command(argc, argv, platform, folder);
    }
    // Before any window exists: the taskbar groups the hub under its own identity (failures are ignored).
    platform::set_app_user_model_id("Vopa.GameHub");
    platform::enable_dpi_awareness();
    HubApplication app(argc, argv);
    HubApplication::setApplicationName(qstr(APP_NAME));
    set_start_language(folder, platform);
    if (std::optional<std::string> problem = folder.check_writable()) {
        report_unusable_folder(folder, *problem);
        return 1;
    }
    log::open_file(folder.path(HUB_LOG_FILE));
    HubApplication::setQuitOnLastWindowClosed(false);  // the close sequence decides when the hub ends
    try {
        return run_hub(app, shared, folder);
    } catch (const std::exception& error) {
        report_start_failure(folder, std::string("Start failed: ") + error.what());
    } catch (...) {
        report_start_failure(folder, "Start failed: unknown error");
    }
    return 2;
}
