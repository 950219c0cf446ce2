// The German interface texts of the game library and its pages; the interface language's catalogue
// holds their translations.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vopa::games::texts {

// Pages.
inline constexpr std::string_view GAMES_TITLE = "Deine Spiele";
inline constexpr std::string_view FILTER_ALL = "Alle";
inline constexpr std::string_view FILTER_MANUAL = "Manuell";
inline constexpr std::string_view PLAY = "Spielen";
inline constexpr std::string_view STOP = "Stop";
inline constexpr std::string_view UPDATE = "Update";
inline constexpr std::string_view FOLDER = "Ordner";
inline constexpr std::string_view EXE = "EXE";
inline constexpr std::string_view RUNNING = "● LÄUFT";
inline constexpr std::string_view READY = "● BEREIT";
inline constexpr std::string_view NO_GAMES = "Keine Spiele gefunden.";
inline constexpr std::string_view NO_GAMES_NO_PERMISSION =
    "Keine Spiele gefunden. Erlaube den Scan in den Einstellungen oder füge einen Ordner hinzu.";

// Status line.
inline constexpr std::string_view READY_STATUS = "Bereit: ";
inline constexpr std::string_view SCAN_NOT_PERMITTED =
    "Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.";
inline constexpr std::string_view SCAN_DENIED = "Scan abgebrochen – keine Berechtigung.";
inline constexpr std::string_view SCANNING = "Scanne lokale Launcher und Spiele …";
inline constexpr std::string_view SCAN_FAILED = "Scan fehlgeschlagen: ";
inline constexpr std::string_view INVALID_SCAN_RESULT = "ungültiges Ergebnis";
inline constexpr std::string_view UNKNOWN_ERROR = "unbekannter Fehler";
inline std::string scan_done(std::size_t games) {
    return "Scan fertig: " + std::to_string(games) + " Spiele erkannt";
}
// The list's order chooser: the prefix before each order's name.
inline constexpr std::string_view ORDER_PREFIX = "Sortierung: ";
// The view toggle: the card list or the cover grid.
inline constexpr std::string_view VIEW_LIST = "Liste";
inline constexpr std::string_view VIEW_GRID = "Raster";

// Appended to the scan's closing status.
inline std::string unreadable_folders(std::size_t folders) {
    return " • " + std::to_string(folders) + " Ordner nicht lesbar";
}
inline std::string folder_unreadable(const std::string& folder) {
    return "Ordner nicht lesbar: " + folder;
}
inline std::string ready(std::size_t games) {
    return std::string(READY_STATUS) + std::to_string(games) + " Spiele";
}

// Outcomes of the card actions.
inline std::string already_running(const std::string& title) {
    return title + " läuft bereits";
}
inline std::string stopped(const std::string& title) {
    return title + " wurde gestoppt";
}
inline std::string was_not_running(const std::string& title) {
    return title + " lief nicht";
}
inline std::string could_not_stop(const std::string& title) {
    return title + " konnte nicht beendet werden.";
}
inline std::string not_recognised(const std::string& title) {
    return title + " wurde nicht erkannt – keine Spielzeit erfasst";
}
inline constexpr std::string_view STILL_RUNNING_DETAIL = "Prozesse laufen noch: ";
inline constexpr std::string_view FOLDER_NOT_FOUND = "Ordner nicht gefunden.";
inline constexpr std::string_view FOLDER_NOT_OPENED = "Ordner konnte nicht geöffnet werden.";
inline constexpr std::string_view EXE_NOT_STARTED = "EXE konnte nicht gestartet werden.";

// Questions and dialogs.
inline constexpr std::string_view ASK_SCAN =
    "Darf der Vopa Game Hub lokale Launcher- und Spieleordner durchsuchen?";
inline constexpr std::string_view ASK_READ_FOLDER =
    "Du hast Ordner-Scans noch nicht erlaubt. Diesen ausgewählten Spieleordner lesen?";
inline constexpr std::string_view CHOOSE_FOLDER = "Spieleordner auswählen";

// The first-run scan.
inline constexpr std::string_view LAUNCHERS_DETECTED = "Launcher erkannt – Spiele werden gesucht …";
inline constexpr std::string_view FIRST_SCAN_FAILED = "Start-Scan fehlgeschlagen: ";

}  // namespace vopa::games::texts
