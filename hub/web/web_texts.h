// The texts of the web library and the full-screen player: status lines and message boxes (German).
#pragma once

#include <string>
#include <string_view>

namespace vopa::web::texts {

// Save prompt.
inline constexpr std::string_view SAVE_TITLE = "Im Hub speichern?";

// Kiosk player.
inline constexpr std::string_view PLAYER_NAME = "Vopa Online Player";
inline constexpr std::string_view PORTAL_LAUNCHER_NAME = "CrazyGames Launcher";
inline constexpr std::string_view DEFAULT_GAME_NAME = "Online Game";
inline constexpr std::string_view DEFAULT_PORTAL_GAME_NAME = "CrazyGames Spiel";
inline constexpr std::string_view PORTAL_NAME = "CrazyGames";
inline constexpr std::string_view RUNNING_UNNAMED = "Ein Online Game";
inline constexpr std::string_view NO_BROWSER =
    "Für den Vopa Fullscreen Player wurde weder Microsoft Edge noch Google Chrome gefunden.\n\n"
    "Installiere einen der beiden Browser und starte den Hub erneut.";
inline std::string already_running(const std::string& name) {
    return (name.empty() ? std::string(RUNNING_UNNAMED) : name) + " läuft bereits im Vopa Fullscreen Player.";
}
inline std::string player_starting(const std::string& name) {
    return "Vopa Fullscreen Player startet: " + name;
}
inline std::string portal_starting(const std::string& name) {
    return "CrazyGames Fullscreen Launcher startet: " + name;
}
inline std::string back_from(const std::string& name, const std::string& duration) {
    return "Zurück aus " + name + " • " + duration + " gespielt";
}
inline std::string program_not_started(const std::string& program) {
    return "Das Programm ließ sich nicht starten: " + program;
}
inline std::string player_failed(const std::string& error) {
    return "Online Game konnte nicht im Vopa Fullscreen Player gestartet werden.\n\n" + error;
}
inline std::string portal_failed(const std::string& error) {
    return "CrazyGames konnte nicht gestartet werden.\n\n" + error;
}

// Pages in the default browser and the save prompt.
inline std::string browser_opened(const std::string& name) {
    return "Browser geöffnet: " + name;
}
inline std::string page_not_opened(const std::string& error) {
    return "Seite konnte nicht geöffnet werden.\n\n" + error;
}
inline std::string save_question(const std::string& name, const std::string& kind) {
    const bool media = kind == "movie" || kind == "video" || kind == "anime" || kind == "media";
    return name + "\nMöchtest du diese Seite als " + (media ? "Medienseite" : "Web-Spiel") +
           " im Hub speichern?";
}
inline constexpr std::string_view SAVE_YES = "Ja";
inline constexpr std::string_view SAVE_NO = "Nein";
inline constexpr std::string_view SAVE_LATER = "Vielleicht später";

// Recognition command.
inline constexpr std::string_view NOT_A_LINK = "Kein gültiger http- oder https-Link.";
inline constexpr std::string_view NOT_A_GAME = "Kein Online-Spiel erkannt.";

}  // namespace vopa::web::texts
