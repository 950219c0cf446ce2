// The interface texts of the game library and its pages (context "games"); the language catalogues
// hold their translations. A game's title is always an argument (%1), never part of a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/ui_text.h"
#include "hub/games/launcher_names.h"

namespace vopa::games::texts {

// Pages.
inline constexpr UiText GAMES_TITLE = VOPA_TEXT("games", "Deine Spiele");
// What the filter buttons of the stored launcher names "Alle" and "Manuell" show; cards show the
// second for games of folders the user added.
inline constexpr UiText FILTER_ALL = VOPA_TEXT("games", "Alle");
// Never compared against directly: launcher_label below swaps the stored MANUAL name for this
// text, so the stored name stays the same whatever the interface language.
inline constexpr UiText MANUAL_LAUNCHER = VOPA_TEXT("games", "Manuell");
// A stored launcher name as shown: "Manuell" in the interface language, the launchers' own names as
// they are.
inline std::string launcher_label(std::string_view stored) {
    // Only an exact match with MANUAL is translated. Every other stored name, including one that
    // differs only in case, is copied unchanged; that is why launcher names never appear in the
    // catalogues.
    return stored == MANUAL ? translated(MANUAL_LAUNCHER) : std::string(stored);
}
inline constexpr UiText PLAY = VOPA_TEXT("games", "Spielen");
inline constexpr UiText STOP = VOPA_TEXT("games", "Stop");
inline constexpr UiText UPDATE = VOPA_TEXT("games", "Update");
inline constexpr UiText FOLDER = VOPA_TEXT("games", "Ordner");
inline constexpr UiText EXE = VOPA_TEXT("games", "EXE");
// The dot is part of the text itself, so each translation carries it and the card needs no
// separate glyph.
inline constexpr UiText RUNNING = VOPA_TEXT("games", "● LÄUFT");
inline constexpr UiText READY = VOPA_TEXT("games", "● BEREIT");
inline constexpr UiText NO_GAMES = VOPA_TEXT("games", "Keine Spiele gefunden.");
// The longer variant of NO_GAMES: it also points the user to the two ways of getting games when
// the automatic scan is not allowed.
inline constexpr UiText NO_GAMES_NO_PERMISSION = VOPA_TEXT(
    "games", "Keine Spiele gefunden. Erlaube den Scan in den Einstellungen oder füge einen Ordner hinzu.");
// The count line: "1 Spiel", "0 Spiele"; the number written the language's way ("1.234").
inline constexpr UiText GAME_COUNT = VOPA_TEXT_N("games", "%Ln Spiele");
// The view toggle: the card list or the cover grid.
inline constexpr UiText VIEW_LIST = VOPA_TEXT("games", "Liste");
// The second state of the view toggle; VIEW_LIST is the first.
inline constexpr UiText VIEW_GRID = VOPA_TEXT("games", "Raster");
// A card's play line.
inline constexpr UiText NEVER_PLAYED = VOPA_TEXT("games", "Noch nie gespielt");
// Both play lines keep their values as arguments, so a translation may reorder them or reword
// around them.
inline constexpr UiText PLAYED = VOPA_TEXT("games", "%1 gespielt");
// The two-space bullet separator matches the one in LAUNCHER_WITH_ID below, so the card's lines
// look alike.
inline constexpr UiText PLAYED_LAST = VOPA_TEXT("games", "%1 gespielt  •  zuletzt %2");
// A card's launcher line with the game's id in its launcher.
inline constexpr UiText LAUNCHER_WITH_ID = VOPA_TEXT("games", "%1  •  ID %2");

// Status line.
inline constexpr UiText SCAN_NOT_PERMITTED =
    VOPA_TEXT("games", "Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.");
// SCAN_FAILED takes its reason as %1. INVALID_SCAN_RESULT and UNKNOWN_ERROR below are plain texts
// with no arguments of their own.
inline constexpr UiText SCAN_DENIED = VOPA_TEXT("games", "Scan abgebrochen – keine Berechtigung.");
inline constexpr UiText SCANNING = VOPA_TEXT("games", "Scanne lokale Launcher und Spiele …");
inline constexpr UiText SCAN_FAILED = VOPA_TEXT("games", "Scan fehlgeschlagen: %1");
inline constexpr UiText INVALID_SCAN_RESULT = VOPA_TEXT("games", "ungültiges Ergebnis");
inline constexpr UiText UNKNOWN_ERROR = VOPA_TEXT("games", "unbekannter Fehler");

// The scan's closing status, with the number of folders it could not read when there were any.
inline std::string scan_done(std::size_t games, std::size_t unreadable_folders = 0) {
    // Each count is widened from size_t to long long for translated_n, which picks the singular or
    // plural form from that number.
    std::string status =
        translated_n(VOPA_TEXT_N("games", "Scan fertig: %n Spiele erkannt"), static_cast<long long>(games));
    // With games 5 and unreadable_folders 2, the line is the first text for 5, then " • ", then
    // the second text for 2. With 0 unreadable folders, the separator and second part are left
    // out. The separator is joined in code and is not translated.
    if (unreadable_folders > 0)
        status += " • " + translated_n(VOPA_TEXT_N("games", "%n Ordner nicht lesbar"),
                                       static_cast<long long>(unreadable_folders));
    return status;
}
inline std::string folder_unreadable(const std::string& folder) {
    // The folder path is an argument, so it is shown exactly as given and never passes through the
    // catalogue.
    return translated(VOPA_TEXT("games", "Ordner nicht lesbar: %1"), {folder});
}

// Outcomes of the card actions.
inline std::string starting(const std::string& title) {
    // Like every outcome text here, the title goes in as %1, so translations can place it anywhere
    // in the sentence.
    return translated(VOPA_TEXT("games", "Starte %1 …"), {title});
}
inline std::string not_started(const std::string& title) {
    return translated(VOPA_TEXT("games", "%1 konnte nicht gestartet werden."), {title});
}
inline constexpr UiText NO_START_TARGET = VOPA_TEXT("games", "Kein Startziel gefunden");
// Kept apart from starting and not_started so that a second start of a running game reads as its
// own outcome, not a failure.
inline std::string already_running(const std::string& title) {
    return translated(VOPA_TEXT("games", "%1 läuft bereits"), {title});
}
inline std::string stopped(const std::string& title) {
    return translated(VOPA_TEXT("games", "%1 wurde gestoppt"), {title});
}
inline std::string was_not_running(const std::string& title) {
    return translated(VOPA_TEXT("games", "%1 lief nicht"), {title});
}
inline std::string could_not_stop(const std::string& title) {
    return translated(VOPA_TEXT("games", "%1 konnte nicht beendet werden."), {title});
}
// Names the case where no playing time is recorded for the title.
inline std::string not_recognised(const std::string& title) {
    return translated(VOPA_TEXT("games", "%1 wurde nicht erkannt – keine Spielzeit erfasst"), {title});
}
// Counts are formed with translated_n, so the number chooses the plural form; the text itself
// carries no title.
inline std::string still_running(std::size_t processes) {
    return translated_n(VOPA_TEXT_N("games", "Prozesse laufen noch: %n"), static_cast<long long>(processes));
}
// A fixed text with no arguments, unlike the title-based outcomes around it.
inline constexpr UiText NO_UNIQUE_EXE =
    VOPA_TEXT("games", "Für dieses Spiel wurde keine eindeutige EXE erkannt.");
inline constexpr UiText NO_PROCESS_LIST = VOPA_TEXT("games", "Keine Prozessliste verfügbar");
inline constexpr UiText STOP_FAILED = VOPA_TEXT("games", "Stoppen fehlgeschlagen.");
inline constexpr UiText LAUNCHER_NOT_DETECTED = VOPA_TEXT("games", "Launcher nicht erkannt");
inline constexpr UiText LAUNCHER_NOT_OPENED = VOPA_TEXT("games", "Launcher konnte nicht geöffnet werden.");
// The title is the only argument; the text itself says "Update/Launcher" in one string.
inline std::string update_opened(const std::string& title) {
    return translated(VOPA_TEXT("games", "Update/Launcher für %1 geöffnet"), {title});
}
inline constexpr UiText FOLDER_NOT_FOUND = VOPA_TEXT("games", "Ordner nicht gefunden.");
inline constexpr UiText FOLDER_NOT_OPENED = VOPA_TEXT("games", "Ordner konnte nicht geöffnet werden.");
inline constexpr UiText NO_EXE = VOPA_TEXT("games", "Keine EXE erkannt");
inline constexpr UiText EXE_NOT_STARTED = VOPA_TEXT("games", "EXE konnte nicht gestartet werden.");
// %1 is the file passed in, inserted as given.
inline std::string exe_started(const std::string& file) {
    return translated(VOPA_TEXT("games", "EXE gestartet: %1"), {file});
}

// Questions and dialogs.
inline constexpr UiText ASK_SCAN =
    VOPA_TEXT("games", "Darf der Vopa Game Hub lokale Launcher- und Spieleordner durchsuchen?");
// Worded for the case where folder scans have not been allowed; it asks about the one chosen
// folder only.
inline constexpr UiText ASK_READ_FOLDER =
    VOPA_TEXT("games", "Du hast Ordner-Scans noch nicht erlaubt. Diesen ausgewählten Spieleordner lesen?");
inline constexpr UiText CHOOSE_FOLDER = VOPA_TEXT("games", "Spieleordner auswählen");

// The scan's steps.
inline constexpr UiText LAUNCHERS_DETECTED = VOPA_TEXT("games", "Launcher erkannt – Spiele werden gesucht …");
// Each CHECKING_ text names one group of launchers; CHECKING_OTHERS covers several in one line.
inline constexpr UiText CHECKING_STEAM = VOPA_TEXT("games", "Steam-Bibliotheken werden geprüft …");
inline constexpr UiText CHECKING_EPIC = VOPA_TEXT("games", "Epic Games wird geprüft …");
inline constexpr UiText CHECKING_UBISOFT = VOPA_TEXT("games", "Ubisoft Connect wird geprüft …");
inline constexpr UiText CHECKING_OTHERS =
    VOPA_TEXT("games", "EA, Rockstar, GOG und weitere Installationen werden geprüft …");
inline constexpr UiText CHECKING_FOLDERS = VOPA_TEXT("games", "Eigene Spieleordner werden geprüft …");
inline constexpr UiText MERGING = VOPA_TEXT("games", "Gefundene Spiele werden zusammengeführt …");
// Count-based like scan_done, so the plural form follows the number of games.
inline std::string found_preparing(std::size_t games) {
    return translated_n(VOPA_TEXT_N("games", "%n Spiele erkannt – Bibliothek wird vorbereitet …"),
                        static_cast<long long>(games));
}

// The first-run scan dialog.
inline constexpr UiText PREPARING_START = VOPA_TEXT("games", "VOPA GAME HUB  •  Start wird vorbereitet");
inline constexpr UiText PREPARING_GAMES = VOPA_TEXT("games", "Deine Spiele werden vorbereitet");
inline constexpr UiText PREPARING_EXPLAINED =
    VOPA_TEXT("games",
              "Der Hub erkennt jetzt die erlaubten Launcher und installierten Spiele. Das Fenster "
              "öffnet sich automatisch, sobald alles bereit ist.");
inline constexpr UiText PREPARING = VOPA_TEXT("games", "Vorbereitung …");
inline constexpr UiText PLEASE_WAIT = VOPA_TEXT("games", "Bitte kurz warten …");
inline constexpr UiText DETECTING_LAUNCHERS = VOPA_TEXT("games", "Launcher werden erkannt …");
// A fixed list of launcher names, kept in one text so a translation can change the surrounding
// words.
inline constexpr UiText KNOWN_LAUNCHERS =
    VOPA_TEXT("games", "Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG und Battle.net");
inline constexpr UiText SAVING_LIBRARY = VOPA_TEXT("games", "Bibliothek wird gespeichert …");
// games_found and games_ready both take the game count through translated_n; they differ only in
// wording.
inline std::string games_found(std::size_t games) {
    return translated_n(VOPA_TEXT_N("games", "%n Spiele wurden erkannt."), static_cast<long long>(games));
}
inline constexpr UiText DONE_STARTING = VOPA_TEXT("games", "Fertig – Vopa Game Hub startet jetzt …");
inline std::string games_ready(std::size_t games) {
    return translated_n(VOPA_TEXT_N("games", "%n Spiele bereit"), static_cast<long long>(games));
}
// A fixed text with no arguments; first_scan_failed below carries an error text as %1.
inline constexpr UiText SCAN_INCOMPLETE =
    VOPA_TEXT("games", "Scan konnte nicht vollständig abgeschlossen werden");
// The error text is passed in as given and placed as %1, untranslated.
inline std::string first_scan_failed(const std::string& error) {
    return translated(VOPA_TEXT("games", "Start-Scan fehlgeschlagen: %1"), {error});
}

}  // namespace vopa::games::texts
