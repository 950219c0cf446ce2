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

// Discover page.
inline constexpr std::string_view DISCOVER_TITLE = "Entdecken";
inline constexpr std::string_view DISCOVER_SUBTITLE =
    "Online-Spiel-Link einfügen: Der Hub erkennt Spiel, Name, Anbieter und Cover automatisch und "
    "speichert es als Online Game.";
inline constexpr std::string_view LAUNCHER_CARD_TITLE = "🎮  CrazyGames Launcher";
inline constexpr std::string_view LAUNCHER_CARD_BADGE = "STANDARD ONLINE-LAUNCHER • FULLSCREEN";
inline constexpr std::string_view LAUNCHER_CARD_TEXT =
    "CrazyGames komplett im Vopa-Vollbild öffnen. Externe Seiten/Popups werden gesperrt; bekannte "
    "Werbe- und Tracking-Hosts werden bestmöglich reduziert.";
inline constexpr std::string_view LAUNCHER_CARD_BUTTON = "▶ CrazyGames starten";
inline constexpr std::string_view LINK_CARD_TITLE = "Online-Spiel per Link hinzufügen";
inline constexpr std::string_view LINK_CARD_TEXT =
    "Füge z. B. einen CrazyGames-, Poki-, itch.io- oder SpielAffe-Spiel-Link ein. Nach dem Einfügen wird "
    "er automatisch geprüft und – wenn es ein Spiel ist – sofort gespeichert.";
inline constexpr std::string_view PASTE = "Einfügen";
inline constexpr std::string_view DETECT_AND_SAVE = "Erkennen & speichern";
inline constexpr std::string_view DETECTING = "Erkenne …";
inline constexpr std::string_view CLIPBOARD_NO_LINK = "Zwischenablage enthält keinen Link";
inline constexpr std::string_view ONLINE_GAMES_HEADING = "Online Games";
inline constexpr std::string_view ONLINE_GAMES_TEXT =
    "Erkannte Online Games werden immer über den Vopa Fullscreen Player gestartet. ALT+F4 beendet das "
    "Spiel und bringt dich zurück zum Hub.";
inline constexpr std::string_view FULLSCREEN_BADGE = "VOPA FULLSCREEN";
inline constexpr std::string_view DEFAULT_SOURCE = "Online";
inline constexpr std::string_view START_FULLSCREEN = "▶ Vollbild starten";
inline constexpr std::string_view REMOVE = "Entfernen";
inline constexpr std::string_view LOCAL_GAMES_HEADING = "Lokale Hub Games";
inline constexpr std::string_view LOCAL_GAMES_TEXT =
    "13 kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.";
inline constexpr std::string_view START = "Starten";
inline constexpr std::string_view PORTALS_HEADING = "Weitere Browser-Spiele";
inline constexpr std::string_view SAVED_PAGES_HEADING = "Gespeicherte Seiten";
inline constexpr std::string_view NO_SAVED_PAGES = "Noch keine normalen Webseiten gespeichert.";
inline constexpr std::string_view DEFAULT_PAGE_NAME = "Web-Spiel";
inline constexpr std::string_view OPEN = "Öffnen";
inline constexpr std::string_view INVALID_GAME_LINK = "Bitte einen gültigen http/https-Link einfügen.";
inline constexpr std::string_view GAME_NOT_RECOGNISED =
    "Dieser Link wurde nicht eindeutig als Online-Spiel erkannt. Normale Webseiten werden nicht "
    "automatisch als Spiel gespeichert.";
inline std::string detecting_game(const std::string& url) {
    return "Online-Spiel wird erkannt: " + url;
}
inline std::string ask_remove_game(const std::string& name) {
    return name + " aus den Online Games entfernen?";
}
inline std::string game_removed(const std::string& name) {
    return "Online Game entfernt: " + name;
}

// Media page.
inline constexpr std::string_view MEDIA_TITLE = "Filme, Videos & Anime";
inline constexpr std::string_view MEDIA_SUBTITLE =
    "Offizielle und eigene Streaming-, Video- und Anime-Seiten direkt aus dem Hub öffnen. Du kannst jede "
    "normale http/https-Seite ergänzen.";
inline constexpr std::string_view MEDIA_ADD_TITLE = "Eigene Streaming-Seite hinzufügen";
inline constexpr std::string_view MEDIA_ADD_TEXT =
    "Link einfügen – der Hub versucht Name, Anbieter, Beschreibung und Bild automatisch zu erkennen. "
    "Name und Kategorie kannst du jederzeit vorgeben.";
inline constexpr std::string_view WEBSITE_LABEL = "Webseite";
inline constexpr std::string_view NAME_LABEL = "Name";
inline constexpr std::string_view CATEGORY_LABEL = "Kategorie";
inline constexpr std::string_view SAVED_MEDIA_HEADING = "Gespeicherte Medienseiten";
inline constexpr std::string_view NO_SAVED_MEDIA =
    "Noch keine Medienseiten gespeichert. Du kannst oben jede Streaming-Webseite hinzufügen.";
inline constexpr std::string_view DEFAULT_MEDIA_NAME = "Medienseite";
inline constexpr std::string_view DEFAULT_ORIGIN = "Webseite";
inline constexpr std::string_view INVALID_MEDIA_LINK =
    "Bitte einen gültigen http/https-Link zu einer Streaming- oder Medienseite einfügen.";
inline constexpr std::string_view MEDIA_NOT_SAVED = "Die Webseite konnte nicht gespeichert werden.";
inline std::string detecting_media(const std::string& url) {
    return "Streaming-Seite wird erkannt: " + url;
}
inline std::string media_saved(const std::string& verb, const std::string& name) {
    return "Streaming-Seite " + verb + ": " + name;
}
inline std::string ask_remove_media(const std::string& name) {
    return name + " aus den gespeicherten Medienseiten entfernen?";
}
inline std::string media_removed(const std::string& name) {
    return "Medienseite entfernt: " + name;
}
// A failure message followed by the error text, when there is one, after an empty line.
inline std::string with_error(std::string_view message, const std::string& error) {
    return error.empty() ? std::string(message) : std::string(message) + "\n\n" + error;
}

}  // namespace vopa::web::texts
