// Entry point of the hub: prepares the data folder and the settings, then opens the main window.
#include <cstdio>
#include <string>

#include <QApplication>
#include <QLabel>

#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/palette.h"
#include "hub/foundation/settings.h"
#include "hub/platform/platform.h"

int main(int argc, char** argv) {
    using namespace vopa;
    platform::Platform platform = platform::make_platform();
    DataFolder folder(DataFolder::locate(*platform.system), *platform.secrets);
    if (!folder.ensure_exists()) {
        std::fprintf(stderr, "%s: data folder %s cannot be created\n", std::string(APP_NAME).c_str(),
                     folder.root().c_str());
        return 1;
    }
    SettingsDefaults defaults;
    SettingsStore store(folder, defaults, *platform.crypto);
    LiveSettings settings(store, store.load());
    settings.save();  // a first start leaves a complete settings file and the generated identity

    QApplication app(argc, argv);
    Palette palette;
    QLabel window(QString::fromUtf8(std::string(APP_NAME).c_str()));
    window.setWindowTitle(QString::fromUtf8(std::string(APP_NAME).c_str()));
    window.setAlignment(Qt::AlignCenter);
    window.setStyleSheet(QString("background:%1;color:%2;font-size:28px;")
                             .arg(palette[Colour::BG].c_str(), palette[Colour::ACCENT].c_str()));
    window.resize(1440, 860);
    window.show();
    return QApplication::exec();
}
