// The mini-game modules.
#include "hub/minigames/ui/minigames_module.h"

#include "hub/minigames/minigame_settings.h"
#include "hub/minigames/ui/action_games.h"
#include "hub/minigames/ui/aim_trainer_feature.h"
#include "hub/minigames/ui/board_games.h"
#include "hub/minigames/ui/clicker_feature.h"
#include "hub/minigames/ui/minigames_feature.h"
#include "hub/minigames/ui/trophies_page.h"
#include "hub/sessions/play_sessions.h"
#include "hub/shell/shell_texts.h"

namespace vopa::minigames {

namespace {

// The one dependency declared by MINIGAMES_MODULE and MINIGAME_WINDOWS_MODULE;
// links.need<sessions::History>() in their install functions relies on it.
constexpr const std::type_info* NEEDS[] = {&typeid(sessions::History)};
// The clicker also asks for SteamGames, and install_clicker passes it on.
constexpr const std::type_info* CLICKER_NEEDS[] = {&typeid(sessions::History), &typeid(SteamGames)};
constexpr PageDeclaration CLICKER_PAGES[] = {{TROPHIES_PAGE, "🏆", vopa::texts::PAGE_TROPHIES}};

// Each install function makes its own support, so the catalogue, the other windows and the clicker
// share only the history, and each has its own random source.
void install(Composition& composition, ModuleLinks& links) {
    add_minigame_catalogue(composition);
    install_minigames_feature(composition, make_minigame_support(links.need<sessions::History>()));
}

void install_windows(Composition& composition, ModuleLinks& links) {
    const auto support = make_minigame_support(links.need<sessions::History>());
    install_board_games(composition, support);
    install_aim_trainer(composition, support);
    install_action_games(composition, support);
}

void install_clicker(Composition& composition, ModuleLinks& links) {
    install_clicker_feature(composition, make_minigame_support(links.need<sessions::History>()),
                            links.need<SteamGames>());
}

}  // namespace

const FeatureModule MINIGAMES_MODULE{.needs = NEEDS, .install = &install};
const FeatureModule MINIGAME_WINDOWS_MODULE{
    .settings = AIM_TRAINER_SETTINGS, .needs = NEEDS, .install = &install_windows};
const FeatureModule CLICKER_MODULE{
    .pages = CLICKER_PAGES, .needs = CLICKER_NEEDS, .install = &install_clicker};

}  // namespace vopa::minigames
