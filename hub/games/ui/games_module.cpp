// The games module.
#include "hub/games/ui/games_module.h"

#include "hub/games/game_library.h"
#include "hub/games/game_player.h"
#include "hub/games/ui/games_feature.h"
#include "hub/sessions/process_watch.h"
#include "hub/shell/shell_texts.h"

namespace vopa::games {

namespace {

// Each type listed here is fetched through links.need in install below, so this list and those
// three calls name the same types.
constexpr const std::type_info* NEEDS[] = {&typeid(GameLibrary), &typeid(sessions::ProcessWatch),
                                           &typeid(GamePlayer)};

constexpr PageDeclaration PAGES[] = {{GAMES_PAGE, "🎮", vopa::texts::PAGE_GAMES}};

// Fetches the library, the process watch and the player from the links, then hands them to
// install_games_feature.
void install(Composition& composition, ModuleLinks& links) {
    // The page it returns is dropped here; the feature ties the page's life to the composition's
    // hooks.
    install_games_feature(composition, links.need<GameLibrary>(), links.need<sessions::ProcessWatch>(),
                          links.need<GamePlayer>());
}

}  // namespace

// The hub reads this module's page table, its needs and its install step from here.
const FeatureModule GAMES_MODULE{.pages = PAGES, .needs = NEEDS, .install = &install};

}  // namespace vopa::games
