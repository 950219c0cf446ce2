// Entry point of the hub: support commands without a window, or the data folder, the feature units
// and the main window; exit codes 0 (normal end, cancelled setup), 1 (no data folder), 2 (start failed).
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include <QMessageBox>
#include <QPointer>

#include "hub/app/hub_application.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/settings.h"
#include "hub/platform/files.h"
#include "hub/platform/platform.h"
#include "hub/shell/base_pages.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/termination_signals.h"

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
    }
    try {
        QMessageBox::critical(nullptr, qstr(APP_NAME),
                              QStringLiteral("Vopa Game Hub konnte nicht gestartet werden.\n\n"
                                             "Ein Fehlerbericht wurde unter "
                                             "%APPDATA%\\VopaGameHub\\startup_error.log gespeichert."));
    } catch (...) {
    }
}

int run_hub(HubApplication& app, platform::Platform& platform, DataFolder& folder) {
    SettingsDefaults defaults;
    Composition composition(defaults);
    register_base_pages(composition);
    SettingsStore store(folder, defaults, *platform.crypto);
    HubServices services{
        platform, folder, store, composition, path_from_utf8(app.applicationDirPath().toStdString()), {}, {}};

    install_font_fallbacks();
    QPointer<GameHub> hub = new GameHub(services);
    on_termination_request(&app, [hub] {
        if (hub) hub->on_close();
    });
    QObject::connect(hub, &QObject::destroyed, &app, &QCoreApplication::quit);
    if (!hub->start()) {
        delete hub;
        return 0;  // setup cancelled
    }
    HubApplication::exec();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (has_flag(argc, argv, "--version")) {
        std::cout << APP_NAME << " " << APP_VERSION << "\n";
        return 0;
    }

    platform::Platform platform = platform::make_platform();
    DataFolder folder(DataFolder::locate(*platform.system), *platform.secrets);
    if (!folder.ensure_exists()) return 1;

    HubApplication app(argc, argv);
    HubApplication::setApplicationName(qstr(APP_NAME));
    HubApplication::setQuitOnLastWindowClosed(false);  // the close sequence decides when the hub ends
    try {
        return run_hub(app, platform, folder);
    } catch (const std::exception& error) {
        report_start_failure(folder, std::string("Start failed: ") + error.what());
    } catch (...) {
        report_start_failure(folder, "Start failed: unknown error");
    }
    return 2;
}
