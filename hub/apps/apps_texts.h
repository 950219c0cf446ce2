// The interface texts of the apps library and its page (German sources; the catalogues hold their
// translations). The composing functions answer in the active interface language.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/ui_text.h"
#include "hub/apps/app_record.h"

namespace vopa::apps::texts {

// Page.
inline constexpr UiText APPS_TITLE = VOPA_TEXT("apps", "Deine Apps");
inline constexpr UiText APPS_SUBTITLE = VOPA_TEXT(
    "apps", "Discord, FiveM, BlueStacks und beliebige eigene Programme direkt aus dem Hub starten.");
inline constexpr UiText ADD_APP = VOPA_TEXT("apps", "+ App hinzufügen");
inline constexpr UiText DETECT_APPS = VOPA_TEXT("apps", "Apps erkennen");
// The category button that shows every app.
inline constexpr UiText ALL = VOPA_TEXT("apps", "Alle");
inline constexpr UiText NO_APPS = VOPA_TEXT("apps", "Keine Apps in dieser Kategorie.");
inline constexpr UiText START = VOPA_TEXT("apps", "Starten");
inline constexpr UiText STOP = VOPA_TEXT("apps", "Stop");
inline constexpr UiText FOLDER = VOPA_TEXT("apps", "Ordner");
inline constexpr UiText REMOVE = VOPA_TEXT("apps", "Entfernen");
inline constexpr UiText RUNNING = VOPA_TEXT("apps", "● LÄUFT");
inline constexpr UiText READY = VOPA_TEXT("apps", "● BEREIT");
// A record without a name or source label.
inline constexpr UiText UNNAMED = VOPA_TEXT("apps", "App");

// Questions and pickers.
inline constexpr UiText ASK_SCAN = VOPA_TEXT(
    "apps",
    "Darf der Vopa Game Hub installierte Windows-Apps, Startmenü-Einträge und App-Registrierungen scannen?");
inline constexpr UiText CHOOSE_APP = VOPA_TEXT("apps", "App auswählen");
inline constexpr UiText FILTER_PROGRAMS = VOPA_TEXT("apps", "Windows Programme");
inline constexpr UiText FILTER_ALL_FILES = VOPA_TEXT("apps", "Alle Dateien");
inline constexpr UiText ALREADY_STORED = VOPA_TEXT("apps", "Diese App ist bereits im Hub gespeichert.");
inline constexpr UiText ASK_NAME = VOPA_TEXT("apps", "Wie soll die App im Hub heißen?");
inline std::string ask_remove(const std::string& name) {
    return translated(
        VOPA_TEXT("apps", "%1 aus dem Hub entfernen?\n\nDie App selbst wird NICHT deinstalliert."), {name});
}

// The card actions' boxes: a sentence, and after an empty line the detail (the system's error text or
// a path as it is, or one of the hub's own details below).
inline constexpr UiText PROGRAM_NOT_FOUND = VOPA_TEXT("apps", "Programmdatei wurde nicht gefunden");
inline constexpr UiText START_FAILED = VOPA_TEXT("apps", "App konnte nicht gestartet werden.");
inline constexpr UiText NO_PROCESS_NAME = VOPA_TEXT("apps", "Für diese App wurde kein Prozessname erkannt.");
inline constexpr UiText STOP_FAILED = VOPA_TEXT("apps", "Stoppen fehlgeschlagen.");
inline constexpr UiText FOLDER_FAILED = VOPA_TEXT("apps", "Ordner konnte nicht geöffnet werden.");
inline constexpr UiText NO_TERMINAL =
    VOPA_TEXT("apps",
              "Diese App läuft im Terminal, aber es wurde kein Terminalprogramm gefunden. Setze die "
              "Umgebungsvariable TERMINAL oder installiere eines (z. B. xterm).");
inline constexpr UiText NO_PROCESS_LIST = VOPA_TEXT("apps", "Auf diesem System gibt es keine Prozessliste.");
// A failure that gave no reason.
inline constexpr UiText UNKNOWN_ERROR = VOPA_TEXT("apps", "Unbekannter Fehler");
// The system refused a start without saying why.
inline constexpr UiText UNKNOWN_START_ERROR = VOPA_TEXT("apps", "Unbekannter Fehler beim Start.");
inline std::string with_detail(const UiText& sentence, const std::string& detail) {
    return translated(sentence) + "\n\n" + detail;
}
inline std::string with_detail(const UiText& sentence, const UiText& detail) {
    return with_detail(sentence, translated(detail));
}

// Status line.
inline constexpr UiText SCANNING = VOPA_TEXT("apps", "Apps werden gescannt …");
inline std::string scan_failed(const std::string& error) {
    // The first 100 characters (UTF-8 sequences kept whole).
    std::size_t cut = 0;
    for (std::size_t chars = 0; cut < error.size() && chars < 100; ++chars) {
        ++cut;
        while (cut < error.size() && (static_cast<unsigned char>(error[cut]) & 0xC0) == 0x80)
            ++cut;
    }
    return translated(VOPA_TEXT("apps", "App-Scan fehlgeschlagen: %1"), {error.substr(0, cut)});
}
inline std::string scan_done(std::size_t unique, std::size_t added) {
    return translated_n(VOPA_TEXT_N("apps", "Apps erkannt: %Ln eindeutig, %1 neu hinzugefügt"),
                        static_cast<long long>(unique), {std::to_string(added)});
}
inline std::string added(const std::string& name) {
    return translated(VOPA_TEXT("apps", "App hinzugefügt: %1"), {name});
}
inline std::string removed(const std::string& name) {
    return translated(VOPA_TEXT("apps", "App aus dem Hub entfernt: %1"), {name});
}
inline std::string starting(const std::string& name) {
    return translated(VOPA_TEXT("apps", "Starte %1 …"), {name});
}
inline std::string stopped(const std::string& name) {
    return translated(VOPA_TEXT("apps", "%1 wurde gestoppt"), {name});
}

// A record's source label as a card shows it: the stored labels of the hub's own sources in the
// interface language, any other label as it is stored.
inline std::string source_name(std::string_view stored) {
    if (stored.empty()) return translated(UNNAMED);
    if (stored == SOURCE_MANUAL) return translated(VOPA_TEXT("apps", "Manuell"));
    if (stored == SOURCE_START_MENU) return translated(VOPA_TEXT("apps", "Startmenü"));
    if (stored == SOURCE_INSTALLED) return translated(VOPA_TEXT("apps", "Installierte App"));
    if (stored == SOURCE_STORE) return translated(VOPA_TEXT("apps", "Microsoft Store / Windows"));
    if (stored == SOURCE_APP_PATH) return translated(VOPA_TEXT("apps", "Windows App Path"));
    if (stored == SOURCE_KNOWN) return translated(VOPA_TEXT("apps", "Automatisch erkannt"));
    return std::string(stored);
}

}  // namespace vopa::apps::texts
