// The interface texts of the window shell: the sidebar's base pages, the footer, the notices and the
// first-run wizard.
#pragma once

#include "common/ui_text.h"

namespace vopa::texts {

// Sidebar entries of the base pages.
inline constexpr UiText PAGE_GAMES = VOPA_TEXT("shell", "Spiele");
inline constexpr UiText PAGE_APPS = VOPA_TEXT("shell", "Apps");
inline constexpr UiText PAGE_DISCOVER = VOPA_TEXT("shell", "Entdecken");
inline constexpr UiText PAGE_MEDIA = VOPA_TEXT("shell", "Filme, Videos & Anime");
inline constexpr UiText PAGE_HISTORY = VOPA_TEXT("shell", "Verlauf");
inline constexpr UiText PAGE_TROPHIES = VOPA_TEXT("shell", "Trophäen");
inline constexpr UiText PAGE_FRIENDS = VOPA_TEXT("shell", "Freunde & Chat");
inline constexpr UiText PAGE_SETTINGS = VOPA_TEXT("shell", "Einstellungen");

// Tooltips of the title bar's window button.
inline constexpr UiText MAXIMIZE_WINDOW = VOPA_TEXT("shell", "Maximieren");
inline constexpr UiText RESTORE_WINDOW = VOPA_TEXT("shell", "Wiederherstellen");

// The status line before anything else was reported.
inline constexpr UiText READY = VOPA_TEXT("shell", "Bereit");
// Shown on a page whose feature is not part of this hub yet.
inline constexpr UiText EMPTY_PAGE = VOPA_TEXT("shell", "Hier gibt es noch nichts.");
inline constexpr UiText CLOSE_NOTICE = VOPA_TEXT("shell", "Schließen");

// The first-run wizard.
inline constexpr UiText WIZARD_TITLE = VOPA_TEXT("shell", "Ersteinrichtung");
inline constexpr UiText WIZARD_WELCOME = VOPA_TEXT("shell", "Willkommen im Vopa Game Hub");
inline constexpr UiText WIZARD_INTRO = VOPA_TEXT("shell",
                                                 "Richte deinen Hub einmal ein. Erst danach werden – nur mit "
                                                 "deiner Erlaubnis – lokale Launcher und Spiele gesucht.");
inline constexpr UiText WIZARD_NAME = VOPA_TEXT("shell", "Anzeigename");
inline constexpr UiText WIZARD_LANGUAGE = VOPA_TEXT("shell", "Sprache");
// %1: the language the system's locale names, by its own name ("Deutsch", "English").
inline constexpr UiText WIZARD_SYSTEM_LANGUAGE = VOPA_TEXT("shell", "Systemsprache: %1");
inline constexpr UiText WIZARD_SCAN =
    VOPA_TEXT("shell", "Ja, lokale Launcher- und Spieleordner automatisch erkennen");
inline constexpr UiText WIZARD_SCAN_NOTE =
    VOPA_TEXT("shell", "Gelesen werden nur lokale Installationsdaten. Keine Passwörter oder Login-Tokens.");
inline constexpr UiText WIZARD_ONLINE =
    VOPA_TEXT("shell", "Online-Funktionen aktivieren (Freunde, Präsenz und Chat)");
inline constexpr UiText WIZARD_ONLINE_NOTE =
    VOPA_TEXT("shell", "Kann später jederzeit in den Einstellungen geändert werden.");
inline constexpr UiText WIZARD_START = VOPA_TEXT("shell", "Speichern & starten");
inline constexpr UiText WIZARD_NAME_MISSING = VOPA_TEXT("shell", "Bitte einen Anzeigenamen eingeben.");

// The hub could not start (main.cpp); %1: the error report's file.
inline constexpr UiText START_FAILED = VOPA_TEXT(
    "shell", "Vopa Game Hub konnte nicht gestartet werden.\n\nEin Fehlerbericht wurde unter %1 gespeichert.");

}  // namespace vopa::texts
