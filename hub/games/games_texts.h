// The texts of the game library and its pages, German and English. The status line and the messages
// of the library read the same in both languages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hub/foundation/i18n.h"

namespace vopa::games::texts {

// Pages.
inline constexpr UiText GAMES_TITLE{"Deine Spiele", "Your Games"};
inline constexpr UiText FILTER_ALL{"Alle", "All"};
inline constexpr UiText FILTER_MANUAL{"Manuell", "Manual"};
inline constexpr UiText PLAY{"Spielen", "Play"};
inline constexpr UiText STOP{"Stop", "Stop"};
inline constexpr UiText UPDATE{"Update", "Update"};
inline constexpr UiText FOLDER{"Ordner", "Folder"};
inline constexpr UiText EXE{"EXE", "EXE"};
inline constexpr UiText RUNNING{"● LÄUFT", "● RUNNING"};
inline constexpr UiText READY{"● BEREIT", "● READY"};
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
