/*
 * Registers the seven board and puzzle games with the hub. Each catalogue row is keyed by its
 * title's source text and gets an opener for its window class.
 */
#include "hub/minigames/ui/board_games.h"

#include "hub/extensions/composition.h"
#include "hub/minigames/board_game_texts.h"
#include "hub/minigames/ui/game_2048.h"
#include "hub/minigames/ui/memory_game.h"
#include "hub/minigames/ui/minesweeper_game.h"
#include "hub/minigames/ui/quiz_games.h"
#include "hub/minigames/ui/simon_game.h"
#include "hub/minigames/ui/tic_tac_toe_game.h"

namespace vopa::minigames {

void install_board_games(Composition& composition, std::shared_ptr<MiniGameSupport> support) {
    composition.set_minigame_window(texts::TIC_TAC_TOE_TITLE.source, window_opener<TicTacToeGame>(support));
    composition.set_minigame_window(texts::MEMORY_TITLE.source, window_opener<MemoryGame>(support));
    composition.set_minigame_window(texts::MINES_TITLE.source, window_opener<MinesweeperGame>(support));
    composition.set_minigame_window(texts::TILES_TITLE.source, window_opener<Game2048>(support));
    composition.set_minigame_window(texts::SIMON_TITLE.source, window_opener<SimonGame>(support));
    composition.set_minigame_window(texts::COLOUR_MATCH_TITLE.source, window_opener<ColorMatchGame>(support));
    // `support` is copied into the first six openers and moved only into the last, so every opener
    // shares the same support.
    composition.set_minigame_window(texts::MATH_TITLE.source,
                                    window_opener<MathBlitzGame>(std::move(support)));
}

}  // namespace vopa::minigames
