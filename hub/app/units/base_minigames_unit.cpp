// The built-in module: the mini-game catalogue with its thirteen rows and the number guessing game.
#include "hub/app/hub_parts.h"
#include "hub/app/units/units.h"
#include "hub/minigames/ui/minigames_feature.h"

namespace vopa::units {

void apply_base_minigames(Composition& hub) {
    // Display order of the discover page. Each row gets its window from the unit that brings the game.
    hub.minigames = {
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
    if (hub.parts != nullptr) {
        minigames::install_minigames_feature(hub, minigames::make_minigame_support(hub.parts->process_watch.history()));
    }
}

}  // namespace vopa::units
