// The built-in module: the mini-game catalogue with its thirteen rows and the number guessing game.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/minigames/ui/minigames_feature.h"

namespace vopa::units {

void apply_base_minigames(Composition& hub) {
    // Display order of the discover page. Each row gets its window from the unit that brings the game.
    hub.minigames = {
        {"🍏", "Vopa Clicker", "Klicken und Highscore jagen.", {}},
        {"🔢", "Zahlenjagd", "Errate die Zahl von 1 bis 100.", {}},
        {"⚡", "Reaktionstest", "Wie schnell reagierst du auf Grün?", {}},
        {"🎯", "Aim Training", "Waffen wählen, Ballons & bewegte Ziele treffen.", {}},
        {"✕", "Tic Tac Toe", "Klassiker gegen den Computer.", {}},
        {"🧠", "Memory", "Finde alle Kartenpaare.", {}},
        {"🐍", "Vopa Snake", "Snake mit den Pfeiltasten.", {}},
        {"💣", "Minenfeld", "8×8 Minesweeper mit 10 Minen.", {}},
        {"2048", "2048", "Zahlen zusammenführen mit Pfeiltasten.", {}},
        {"🎵", "Simon", "Merke dir immer längere Folgen.", {}},
        {"🎨", "Farbblitz", "Farbe und Wort blitzschnell vergleichen.", {}},
        {"➗", "Mathe Blitz", "45 Sekunden Kopfrechnen.", {}},
        {"🍏", "Vopa Fangen", "Fange den Vopa in 30 Sekunden.", {}},
    };
    if (hub.parts != nullptr) {
        minigames::install_minigames_feature(hub, minigames::make_minigame_support(hub.parts->process_watch.history()));
    }
}

}  // namespace vopa::units
