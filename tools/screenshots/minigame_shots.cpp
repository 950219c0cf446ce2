// Renders the clicker, the trophies page (with a made-up Steam answer) and the aim trainer in a
// running run to PNG files for the documentation. Usage: vopa-minigame-shots <output folder>
// (data folder from APPDATA; scripts/screenshots runs it under a virtual display).
#include <cstdio>
#include <string>

#include <QApplication>
#include <QElapsedTimer>

#include "hub/app/hub_modules.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/settings.h"
#include "hub/minigames/ui/aim_trainer_feature.h"
#include "hub/minigames/ui/aim_trainer_game.h"
#include "hub/minigames/ui/clicker_feature.h"
#include "hub/minigames/ui/clicker_game.h"
#include "hub/minigames/ui/minigames_feature.h"
#include "hub/minigames/ui/minigames_module.h"
#include "hub/platform/platform.h"
#include "hub/sessions/process_watch.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/qt_window_queue.h"
#include "hub/shell/style.h"

namespace {

// Pumps the Qt event loop for at least ms milliseconds, handing out up to 20 ms per pass, so
// timers, layouts and paints run before a widget is grabbed; a plain sleep would leave the window
// unpainted.
void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vopa;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QApplication app(argc, argv);
    install_font_fallbacks();
    auto platform = std::make_shared<platform::Platform>(platform::make_platform());
    DataFolder folder(DataFolder::locate(*platform->system), *platform->secrets);
    if (!folder.ensure_exists()) return 1;
    // Writes the clicker's saved state before the hub and the game are built, so the clicker
    // window opens with these counters rather than a fresh run.
    write_store(folder.path(CLICKER_FILE), Json{{"score", 1240}, {"total", 5830}, {"manual", 812}, {"cps", 9},
                                                {"power", 3}, {"starter", true}, {"auto", 3}, {"farm", 1},
                                                {"power_lvl", 2}});
    const auto window = QtWindowQueue::create();
    sessions::History history(folder, sessions::system_clock());
    SettingsDefaults defaults;
    Composition composition(defaults);
    register_pages(composition);
    // Replaces the catalogue with just these two rows, whose open actions are left empty.
    composition.minigames = {{"🍏", {"minigames", "Vopa Clicker"}, {"minigames", ""}, {}},
                             {"🎯", {"minigames", "Aim Training"}, {"minigames", ""}, {}}};
    const auto support = minigames::make_minigame_support(history);
    // The lambda stands in for the Steam game list, so the trophies page gets its one game without
    // any network answer.
    const auto trophies = minigames::install_clicker_feature(composition, support, [] {
        return std::vector<minigames::SteamGameChoice>{{"Frostpeak", "410330", std::string(40, 'f')}};
    });
    minigames::install_aim_trainer(composition, support);
    SettingsStore store(folder, defaults, *platform->crypto);
    HubServices services{*platform, folder, store, composition, {}, window, net::ServiceHosts{}};
    auto* hub = new GameHub(services);
    // A failed start ends the tool with 1 before any picture is written.
    if (!hub->start()) return 1;
    hub->show();
    bool saved = true;

    auto* clicker = new minigames::ClickerGame(*hub, support);
    clicker->show();
    settle(400);
    // Each save is ANDed into saved, so a failed file still lets the later shots be tried but
    // turns the exit code into 1.
    saved = clicker->grab().save(out + "/clicker.png") && saved;
    clicker->finish();

    hub->show_page(minigames::TROPHIES_PAGE);
    // Feeds a fixed stats answer with two achieved and two open entries straight into the page, as
    // if Steam had replied for the chosen game.
    trophies->render_achievements({"Frostpeak", "410330", std::string(40, 'f')},
                                  Json::parse(R"({"playerstats": {"achievements": [
                                      {"apiname": "ACH_FIRST_SUMMIT", "achieved": 1},
                                      {"apiname": "ACH_AVALANCHE_ESCAPE", "achieved": 1},
                                      {"apiname": "ACH_NIGHT_CLIMB", "achieved": 0},
                                      {"apiname": "ACH_ALL_PEAKS", "achieved": 0}]}})"));
    settle(400);
    saved = hub->grab().save(out + "/trophies_page.png") && saved;

    auto* aim = new minigames::AimTrainerGame(*hub, support);
    // Sounds go to a sink that ignores them, so nothing plays while the shots are taken.
    aim->set_sound_output([](std::string_view) {});
    aim->show();
    aim->start_round();
    // Six shots, each after 200 ms so a target can appear; shot 3 is aimed 80 pixels right of the
    // target's x, and a pass with no target fires nothing.
    for (int shot = 0; shot < 6; ++shot) {
        settle(200);
        const auto& target = aim->trainer().target();
        if (target) aim->shoot(target->x + (shot == 3 ? 80 : 0), target->y);
    }
    // A short settle so the last shot is painted before the grab.
    settle(60);
    saved = aim->grab().save(out + "/aim_trainer.png") && saved;
    aim->finish();

    // Shuts the hub down through its close handler before the window queue is closed.
    hub->on_close();
    window->close();
    return saved ? 0 : 1;
}
