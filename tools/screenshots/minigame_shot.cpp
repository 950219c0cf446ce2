// Renders one mini-game window of a real main window to a PNG file for the documentation: opens the
// game through its catalogue row, clicks the named buttons in order and takes the picture. The dice are
// seeded, so a shot is the same every time. Usage: vopa-minigame-shot <output file> <game title> <seed>
// [button ...]
//   (data folder from APPDATA)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include <QApplication>
#include <QPushButton>

#include "hub/app/hub_modules.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/settings.h"
#include "hub/minigames/ui/board_games.h"
#include "hub/minigames/ui/minigame_window.h"
#include "hub/minigames/ui/minigames_feature.h"
#include "hub/platform/platform.h"
#include "hub/sessions/play_sessions.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/qt_window_queue.h"
#include "hub/shell/style.h"

namespace {

class SeededRandom final : public vopa::minigames::RandomSource {
  public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double uniform_real(double low, double high) override {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }

  private:
    std::mt19937 engine_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace vopa;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <output file> <game title> <seed> [button ...]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    install_font_fallbacks();
    auto platform = std::make_shared<platform::Platform>(platform::make_platform());
    DataFolder folder(DataFolder::locate(*platform->system), *platform->secrets);
    if (!folder.ensure_exists()) return 1;
    const auto window = QtWindowQueue::create();
    sessions::History history(folder, sessions::system_clock());
    SettingsDefaults defaults;
    Composition composition(defaults);
    register_pages(composition);
    minigames::add_minigame_catalogue(composition);
    auto support = std::make_shared<minigames::MiniGameSupport>(
        history, std::make_unique<SeededRandom>(static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10))));
    minigames::install_minigames_feature(composition, support);
    minigames::install_board_games(composition, support);
    SettingsStore store(folder, defaults, *platform->crypto);
    HubServices services{*platform, folder, store, composition, {}, window, net::ServiceHosts{}};
    auto* hub = new GameHub(services);

    const std::string title = argv[2];
    MiniGameEntry* row = nullptr;
    for (MiniGameEntry& entry : composition.minigames) {
        if (title == entry.title.source && entry.open) row = &entry;
    }
    if (row == nullptr) {
        std::fprintf(stderr, "no mini-game window titled \"%s\"\n", title.c_str());
        return 1;
    }
    row->open(*hub);
    minigames::MiniGameWindow* game = nullptr;
    for (QWidget* widget : hub->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* candidate = dynamic_cast<minigames::MiniGameWindow*>(widget)) game = candidate;
    }
    if (game == nullptr) return 1;
    QApplication::processEvents();
    for (int i = 4; i < argc; ++i) {
        auto* button = game->findChild<QPushButton*>(QString::fromLocal8Bit(argv[i]));
        if (button == nullptr) {
            std::fprintf(stderr, "no button \"%s\"\n", argv[i]);
            return 1;
        }
        button->click();
        QApplication::processEvents();
    }
    const bool saved = game->grab().save(QString::fromLocal8Bit(argv[1]));
    delete hub;  // a destroyed hub takes its game windows without a history entry
    window->close();
    return saved ? 0 : 1;
}
