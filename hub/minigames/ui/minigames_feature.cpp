/*
 * Sets up the mini-game side of the composition: a support object made from the play history and a
 * system random source, the thirteen catalogue rows in display order, and the guessing game's
 * window. Every row is written with an empty fourth member. A row gains a window only through
 * set_minigame_window, which receives a title source and an opener. Here only GuessGame's title is
 * registered, through window_opener, which builds, shows and activates a new GuessGame on each
 * call.
 */
#include "hub/minigames/ui/minigames_feature.h"

#include "hub/extensions/composition.h"
#include "hub/minigames/minigame_texts.h"
#include "hub/minigames/ui/guess_game.h"

namespace vopa::minigames {

// Each call makes a new support with its own random source. Every opener and open window holds the
// shared_ptr, so the support lives as long as any of them.
std::shared_ptr<MiniGameSupport> make_minigame_support(sessions::History& history) {
    return std::make_shared<MiniGameSupport>(history, make_system_random());
}

// Assigns rather than appends, so any rows already in composition.minigames are replaced. In the
// module's install this runs before the window is registered.
void add_minigame_catalogue(Composition& composition) {
    // Display order of the discover page. Each row gets its window from the module that brings the game.
    composition.minigames = {
        {"🍏",
         VOPA_TEXT("minigames", "Vopa Clicker"),
         VOPA_TEXT("minigames", "Klicken und Highscore jagen."),
         {}},
        {"🔢",
         VOPA_TEXT("minigames", "Zahlenjagd"),
         VOPA_TEXT("minigames", "Errate die Zahl von 1 bis 100."),
         {}},
        {"⚡",
         VOPA_TEXT("minigames", "Reaktionstest"),
         VOPA_TEXT("minigames", "Wie schnell reagierst du auf Grün?"),
         {}},
        {"🎯",
         VOPA_TEXT("minigames", "Aim Training"),
         VOPA_TEXT("minigames", "Waffen wählen, Ballons & bewegte Ziele treffen."),
         {}},
        {"✕",
         VOPA_TEXT("minigames", "Tic Tac Toe"),
         VOPA_TEXT("minigames", "Klassiker gegen den Computer."),
         {}},
        {"🧠", VOPA_TEXT("minigames", "Memory"), VOPA_TEXT("minigames", "Finde alle Kartenpaare."), {}},
        {"🐍", VOPA_TEXT("minigames", "Vopa Snake"), VOPA_TEXT("minigames", "Snake mit den Pfeiltasten."), {}},
        {"💣",
         VOPA_TEXT("minigames", "Minenfeld"),
         VOPA_TEXT("minigames", "8×8 Minesweeper mit 10 Minen."),
         {}},
        {"2048",
         VOPA_TEXT("minigames", "2048"),
         VOPA_TEXT("minigames", "Zahlen zusammenführen mit Pfeiltasten."),
         {}},
        {"🎵", VOPA_TEXT("minigames", "Simon"), VOPA_TEXT("minigames", "Merke dir immer längere Folgen."), {}},
        {"🎨",
         VOPA_TEXT("minigames", "Farbblitz"),
         VOPA_TEXT("minigames", "Farbe und Wort blitzschnell vergleichen."),
         {}},
        {"➗", VOPA_TEXT("minigames", "Mathe Blitz"), VOPA_TEXT("minigames", "45 Sekunden Kopfrechnen."), {}},
        {"🍏",
         VOPA_TEXT("minigames", "Vopa Fangen"),
         VOPA_TEXT("minigames", "Fange den Vopa in 30 Sekunden."),
         {}},
    };
}

void install_minigames_feature(Composition& composition, std::shared_ptr<MiniGameSupport> support) {
    // The support is moved into the opener's capture, so every GuessGame opened from this row
    // shares it.
    composition.set_minigame_window(texts::GUESS_TITLE.source, window_opener<GuessGame>(std::move(support)));
}

}  // namespace vopa::minigames
