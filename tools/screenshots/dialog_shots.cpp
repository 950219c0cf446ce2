// Renders the first-run dialogs to PNG files for the documentation: the wizard and the first scan's
// progress dialog half-way. Usage: vopa-dialog-shots <output folder>
#include <cstdio>

#include <QApplication>
#include <QDir>

#include "hub/foundation/data_folder.h"
#include "hub/games/game_library.h"
#include "hub/games/ui/startup_progress.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/shell/qt_window_queue.h"
#include "hub/shell/setup_dialogs.h"
#include "hub/shell/style.h"

int main(int argc, char** argv) {
    using namespace vopa;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    install_font_fallbacks();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    Palette palette;

    Hook<void(SetupWizard&)> finish;
    SetupWizard wizard(nullptr, Json{{"language", "de"}, {"scan_permission", true}}, "Mia", "de-DE", palette,
                       finish);
    wizard.show();
    QApplication::processEvents();
    bool ok = wizard.grab().save(out.filePath("wizard.png"));

    platform::FakeSecretProtector protector;
    DataFolder folder(QDir::tempPath().toStdString() + "/vopa-dialog-shots", protector);
    platform::Platform platform;
    games::GameLibrary library(folder, platform, QtWindowQueue::create(), {});
    games::StartupProgress progress(nullptr, library, Json::object(), palette);
    progress.show();
    progress.set_progress(48, "Ubisoft Connect wird geprüft …",
                          "Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG und Battle.net");
    QApplication::processEvents();
    ok = progress.grab().save(out.filePath("startup_scan.png")) && ok;
    return ok ? 0 : 1;
}
