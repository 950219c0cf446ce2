// The German interface texts of the apps library and its page; the interface language's catalogue
// holds their translations.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace vopa::apps::texts {

// Page.
inline constexpr std::string_view APPS_TITLE = "Deine Apps";
inline constexpr std::string_view APPS_SUBTITLE =
    "Discord, FiveM, BlueStacks und beliebige eigene Programme direkt aus dem Hub starten.";
inline constexpr std::string_view ADD_APP = "+ App hinzufügen";
inline constexpr std::string_view DETECT_APPS = "Apps erkennen";
inline constexpr std::string_view ALL = "Alle";
inline constexpr std::string_view NO_APPS = "Keine Apps in dieser Kategorie.";
inline constexpr std::string_view START = "Starten";
inline constexpr std::string_view STOP = "Stop";
inline constexpr std::string_view FOLDER = "Ordner";
inline constexpr std::string_view REMOVE = "Entfernen";
inline constexpr std::string_view RUNNING = "● LÄUFT";
inline constexpr std::string_view READY = "● BEREIT";
// A record without a name or source label.
inline constexpr std::string_view UNNAMED = "App";

// Questions and pickers (German in both interface languages).
inline constexpr std::string_view ASK_SCAN =
    "Darf der Vopa Game Hub installierte Windows-Apps, Startmenü-Einträge und App-Registrierungen scannen?";
inline constexpr std::string_view CHOOSE_APP = "App auswählen";
inline constexpr std::string_view FILTER_PROGRAMS = "Windows Programme";
inline constexpr std::string_view FILTER_ALL_FILES = "Alle Dateien";
inline constexpr std::string_view ALREADY_STORED = "Diese App ist bereits im Hub gespeichert.";
inline constexpr std::string_view ASK_NAME = "Wie soll die App im Hub heißen?";
inline std::string ask_remove(const std::string& name) {
    return name + " aus dem Hub entfernen?\n\nDie App selbst wird NICHT deinstalliert.";
}

// The card actions' boxes, shown in the interface language apart from the system's error texts and the
// paths they carry.
inline constexpr std::string_view PROGRAM_NOT_FOUND = "Programmdatei wurde nicht gefunden";
inline constexpr std::string_view START_FAILED = "App konnte nicht gestartet werden.";
inline constexpr std::string_view NO_PROCESS_NAME = "Für diese App wurde kein Prozessname erkannt.";
inline constexpr std::string_view STOP_FAILED = "Stoppen fehlgeschlagen.";
inline constexpr std::string_view FOLDER_FAILED = "Ordner konnte nicht geöffnet werden.";
inline constexpr std::string_view NO_TERMINAL =
    "Diese App läuft im Terminal, aber es wurde kein Terminalprogramm gefunden. Setze die "
    "Umgebungsvariable TERMINAL oder installiere eines (z. B. xterm).";
// An error box: the sentence, an empty line, the error.
inline std::string with_detail(std::string_view sentence, const std::string& detail) {
    return std::string(sentence) + "\n\n" + detail;
}

// Status line.
inline constexpr std::string_view SCANNING = "Apps werden gescannt …";
inline constexpr std::string_view SCAN_FAILED = "App-Scan fehlgeschlagen: ";
inline std::string scan_failed(const std::string& error) {
    // The first 100 characters (UTF-8 sequences kept whole).
    std::size_t cut = 0;
    for (std::size_t chars = 0; cut < error.size() && chars < 100; ++chars) {
        ++cut;
        while (cut < error.size() && (static_cast<unsigned char>(error[cut]) & 0xC0) == 0x80)
            ++cut;
    }
    return std::string(SCAN_FAILED) + error.substr(0, cut);
}
inline std::string scan_done(std::size_t unique, std::size_t added) {
    return "Apps erkannt: " + std::to_string(unique) + " eindeutig, " + std::to_string(added) + " neu hinzugefügt";
}
inline std::string added(const std::string& name) {
    return "App hinzugefügt: " + name;
}
inline std::string removed(const std::string& name) {
    return "App aus dem Hub entfernt: " + name;
}
inline std::string starting(const std::string& name) {
    return "Starte " + name + " …";
}
inline std::string stopped(const std::string& name) {
    return name + " wurde gestoppt";
}

}  // namespace vopa::apps::texts
