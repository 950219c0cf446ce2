// The interface texts of the web library, its pages and the full-screen player (German sources; the
// catalogues hold their translations). The composing functions answer in the active interface language.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/ui_text.h"

namespace vopa::web::texts {

// Names kept in the history as the session's launcher; stored, the same in every language.
inline constexpr std::string_view PLAYER_NAME = "Vopa Online Player";
// Unlike the UiText entries below, these names are plain strings and are never passed through
// translated.
inline constexpr std::string_view PORTAL_LAUNCHER_NAME = "CrazyGames Launcher";
// The portal's own name.
inline constexpr std::string_view PORTAL_NAME = "CrazyGames";

// Save prompt.
inline constexpr UiText SAVE_TITLE = VOPA_TEXT("web", "Im Hub speichern?");
// The four media kinds are the ones saved_media_sites lists; any other kind, an empty one
// included, gets the web-game question. The name fills %1 on its own line above the question.
inline std::string save_question(const std::string& name, const std::string& kind) {
    const bool media = kind == "movie" || kind == "video" || kind == "anime" || kind == "media";
    return media
               ? translated(VOPA_TEXT("web", "%1\nMöchtest du diese Seite als Medienseite im Hub speichern?"),
                            {name})
               : translated(VOPA_TEXT("web", "%1\nMöchtest du diese Seite als Web-Spiel im Hub speichern?"),
                            {name});
}
// Button texts of the save prompt, one per answer the user can pick.
inline constexpr UiText SAVE_YES = VOPA_TEXT("web", "Ja");
inline constexpr UiText SAVE_NO = VOPA_TEXT("web", "Nein");
inline constexpr UiText SAVE_LATER = VOPA_TEXT("web", "Vielleicht später");
// The name of a visited page that has none.
inline constexpr UiText DEFAULT_VISIT_NAME = VOPA_TEXT("web", "Web-Seite");

// Kiosk player.
inline constexpr UiText DEFAULT_GAME_NAME = VOPA_TEXT("web", "Online Game");
inline constexpr UiText DEFAULT_PORTAL_GAME_NAME = VOPA_TEXT("web", "CrazyGames Spiel");
// Two paragraphs separated by an empty line; the whole text is one catalogue entry.
inline constexpr UiText NO_BROWSER =
    VOPA_TEXT("web",
              "Für den Vopa Fullscreen Player wurde weder Microsoft Edge noch Google Chrome gefunden.\n\n"
              "Installiere einen der beiden Browser und starte den Hub erneut.");
inline std::string already_running(const std::string& name) {
    // Without a name a sentence with no placeholder is used, so the message never starts with an
    // empty %1.
    if (name.empty())
        return translated(VOPA_TEXT("web", "Ein Online Game läuft bereits im Vopa Fullscreen Player."));
    return translated(VOPA_TEXT("web", "%1 läuft bereits im Vopa Fullscreen Player."), {name});
}
inline std::string player_starting(const std::string& name) {
    return translated(VOPA_TEXT("web", "Vopa Fullscreen Player startet: %1"), {name});
}
inline std::string portal_starting(const std::string& name) {
    return translated(VOPA_TEXT("web", "CrazyGames Fullscreen Launcher startet: %1"), {name});
}
// `duration` arrives already formatted; %1 takes the name and %2 the duration, in that order.
inline std::string back_from(const std::string& name, const std::string& duration) {
    return translated(VOPA_TEXT("web", "Zurück aus %1 • %2 gespielt"), {name, duration});
}
inline std::string program_not_started(const std::string& program) {
    return translated(VOPA_TEXT("web", "Das Programm ließ sich nicht starten: %1"), {program});
}
// Unlike with_error, the empty line before the error is written even when `error` is empty.
inline std::string player_failed(const std::string& error) {
    return translated(
        VOPA_TEXT("web", "Online Game konnte nicht im Vopa Fullscreen Player gestartet werden.\n\n%1"),
        {error});
}
// Same layout as player_failed: the error text after an empty line, whatever its length.
inline std::string portal_failed(const std::string& error) {
    return translated(VOPA_TEXT("web", "CrazyGames konnte nicht gestartet werden.\n\n%1"), {error});
}

// Pages in the default browser.
inline std::string browser_opened(const std::string& name) {
    return translated(VOPA_TEXT("web", "Browser geöffnet: %1"), {name});
}
inline std::string page_not_opened(const std::string& error) {
    return translated(VOPA_TEXT("web", "Seite konnte nicht geöffnet werden.\n\n%1"), {error});
}

// Recognition.
inline constexpr UiText NOT_A_LINK = VOPA_TEXT("web", "Kein gültiger http- oder https-Link.");
inline constexpr UiText NOT_A_GAME = VOPA_TEXT("web", "Kein Online-Spiel erkannt.");
// What a recognised entry gets where its page gives nothing (stored with the entry).
inline constexpr UiText DEFAULT_SOURCE = VOPA_TEXT("web", "Online");
inline constexpr UiText DEFAULT_MEDIA_TITLE = VOPA_TEXT("web", "Streaming-Seite");
inline constexpr UiText DEFAULT_MEDIA_DESCRIPTION =
    VOPA_TEXT("web", "Eigene Streaming-/Medienseite, im Vopa Game Hub gespeichert.");
inline constexpr UiText DEFAULT_GAME_DESCRIPTION =
    VOPA_TEXT("web", "Online-Spiel von %1, direkt im Vopa Fullscreen Player.");
// The same entry DEFAULT_GAME_DESCRIPTION holds, translated and filled with the provider name.
inline std::string default_game_description(const std::string& source) {
    return translated(DEFAULT_GAME_DESCRIPTION, {source});
}
// An online game's stored description as a card shows it: the default one, stored in German, in the
// interface language; any other as it is.
inline std::string shown_game_description(const std::string& stored, const std::string& source) {
    // The stored text is compared with the German source filled with the same `source`, so only a
    // description written from that untranslated source is replaced. Example: source "Poki",
    // stored "Online-Spiel von Poki, direkt im Vopa Fullscreen Player." matches and is shown
    // translated; if the entry's source changed since it was stored, the comparison fails and the
    // German text is shown as stored.
    return stored == fill_args(DEFAULT_GAME_DESCRIPTION.source, {source}) ? default_game_description(source)
                                                                          : stored;
}

// The library's answers to a save.
inline constexpr UiText GAME_NOT_SAVED = VOPA_TEXT("web", "Online-Spiel konnte nicht gespeichert werden");
inline std::string game_already_there(const std::string& name) {
    return translated(VOPA_TEXT("web", "%1 ist bereits als Online Game vorhanden"), {name});
}
inline std::string game_saved(bool updated, const std::string& name, const std::string& source) {
    // `updated` picks the "updated" wording over the "saved" one; both fill %1 with the name and
    // %2 with the provider.
    return updated ? translated(VOPA_TEXT("web", "Online Game aktualisiert: %1 • %2"), {name, source})
                   : translated(VOPA_TEXT("web", "Online Game gespeichert: %1 • %2"), {name, source});
}

// Discover page.
inline constexpr UiText DISCOVER_TITLE = VOPA_TEXT("web", "Entdecken");
// The discover page's heading and the sentence under it.
inline constexpr UiText DISCOVER_SUBTITLE =
    VOPA_TEXT("web",
              "Online-Spiel-Link einfügen: Der Hub erkennt Spiel, Name, Anbieter und Cover automatisch und "
              "speichert es als Online Game.");
// The emoji and the ▶ signs below are part of the translatable text, so a translation carries them
// too.
inline constexpr UiText LAUNCHER_CARD_TITLE = VOPA_TEXT("web", "🎮  CrazyGames Launcher");
inline constexpr UiText LAUNCHER_CARD_BADGE = VOPA_TEXT("web", "STANDARD ONLINE-LAUNCHER • FULLSCREEN");
inline constexpr UiText LAUNCHER_CARD_TEXT =
    VOPA_TEXT("web",
              "CrazyGames komplett im Vopa-Vollbild öffnen. Externe Seiten/Popups werden gesperrt; bekannte "
              "Werbe- und Tracking-Hosts werden bestmöglich reduziert.");
inline constexpr UiText LAUNCHER_CARD_BUTTON = VOPA_TEXT("web", "▶ CrazyGames starten");
inline constexpr UiText LINK_CARD_TITLE = VOPA_TEXT("web", "Online-Spiel per Link hinzufügen");
inline constexpr UiText LINK_CARD_TEXT = VOPA_TEXT(
    "web",
    "Füge z. B. einen CrazyGames-, Poki-, itch.io- oder SpielAffe-Spiel-Link ein. Nach dem Einfügen "
    "wird er automatisch geprüft und – wenn es ein Spiel ist – sofort gespeichert.");
// Labels of the link field's two buttons; DETECTING is shown while a recognition runs.
inline constexpr UiText PASTE = VOPA_TEXT("web", "Einfügen");
inline constexpr UiText DETECT_AND_SAVE = VOPA_TEXT("web", "Erkennen & speichern");
inline constexpr UiText DETECTING = VOPA_TEXT("web", "Erkenne …");
// Two different complaints: the clipboard held no link at all, or what was pasted is not an http
// or https link.
inline constexpr UiText CLIPBOARD_NO_LINK = VOPA_TEXT("web", "Zwischenablage enthält keinen Link");
inline constexpr UiText PASTED_NO_WEB_LINK =
    VOPA_TEXT("web", "Das Eingefügte ist kein http/https-Link – nur solche Links können erkannt werden.");
inline constexpr UiText ONLINE_GAMES_HEADING = VOPA_TEXT("web", "Online Games");
inline constexpr UiText ONLINE_GAMES_TEXT = VOPA_TEXT(
    "web",
    "Erkannte Online Games werden immer über den Vopa Fullscreen Player gestartet. ALT+F4 beendet das "
    "Spiel und bringt dich zurück zum Hub.");
inline constexpr UiText FULLSCREEN_BADGE = VOPA_TEXT("web", "VOPA FULLSCREEN");
inline constexpr UiText START_FULLSCREEN = VOPA_TEXT("web", "▶ Vollbild starten");
inline constexpr UiText REMOVE = VOPA_TEXT("web", "Entfernen");
inline constexpr UiText LOCAL_GAMES_HEADING = VOPA_TEXT("web", "Lokale Hub Games");
inline std::string local_games_text(std::size_t count) {
    // translated_n chooses the plural form from `count`, which is widened to long long for it; %n
    // is filled with the number.
    return translated_n(
        VOPA_TEXT_N("web",
                    "%n kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein "
                    "Internet nötig."),
        static_cast<long long>(count));
}
inline constexpr UiText START = VOPA_TEXT("web", "Starten");
inline constexpr UiText PORTALS_HEADING = VOPA_TEXT("web", "Weitere Browser-Spiele");
inline constexpr UiText SAVED_PAGES_HEADING = VOPA_TEXT("web", "Gespeicherte Seiten");
inline constexpr UiText NO_SAVED_PAGES = VOPA_TEXT("web", "Noch keine normalen Webseiten gespeichert.");
inline constexpr UiText DEFAULT_PAGE_NAME = VOPA_TEXT("web", "Web-Spiel");
inline constexpr UiText OPEN = VOPA_TEXT("web", "Öffnen");
inline constexpr UiText INVALID_GAME_LINK =
    VOPA_TEXT("web", "Bitte einen gültigen http/https-Link einfügen.");
inline constexpr UiText GAME_NOT_RECOGNISED =
    VOPA_TEXT("web",
              "Dieser Link wurde nicht eindeutig als Online-Spiel erkannt. Normale Webseiten werden nicht "
              "automatisch als Spiel gespeichert.");
// A page that could not be loaded, instead of the verdict on it.
inline std::string page_status_failure(long status) {
    // The status is written in decimal, e.g. 404 → "Seite nicht geladen: HTTP 404".
    return translated(VOPA_TEXT("web", "Seite nicht geladen: HTTP %1"), {std::to_string(status)});
}
// Failure texts without a status: an unreachable server, a timeout, and PAGE_NOT_LOADED, which
// gives no reason at all.
inline constexpr UiText PAGE_UNREACHABLE = VOPA_TEXT("web", "Seite nicht geladen: Server nicht erreichbar");
inline constexpr UiText PAGE_TIMED_OUT =
    VOPA_TEXT("web", "Seite nicht geladen: keine Antwort innerhalb der Zeitgrenze");
inline constexpr UiText PAGE_NOT_LOADED = VOPA_TEXT("web", "Seite nicht geladen");
inline std::string detecting_game(const std::string& url) {
    // The link is shown as passed, without shortening.
    return translated(VOPA_TEXT("web", "Online-Spiel wird erkannt: %1"), {url});
}
inline std::string ask_remove_game(const std::string& name) {
    // Confirmation question before an online game is taken out of the library; game_removed
    // reports it afterwards.
    return translated(VOPA_TEXT("web", "%1 aus den Online Games entfernen?"), {name});
}
inline std::string game_removed(const std::string& name) {
    return translated(VOPA_TEXT("web", "Online Game entfernt: %1"), {name});
}

// Media page.
inline constexpr UiText MEDIA_TITLE = VOPA_TEXT("web", "Filme, Videos & Anime");
// The media page's heading and subtitle, followed by the texts of its add form.
inline constexpr UiText MEDIA_SUBTITLE = VOPA_TEXT(
    "web",
    "Offizielle und eigene Streaming-, Video- und Anime-Seiten direkt aus dem Hub öffnen. Du kannst "
    "jede normale http/https-Seite ergänzen.");
inline constexpr UiText MEDIA_ADD_TITLE = VOPA_TEXT("web", "Eigene Streaming-Seite hinzufügen");
inline constexpr UiText MEDIA_ADD_TEXT = VOPA_TEXT(
    "web",
    "Link einfügen – der Hub versucht Name, Anbieter, Beschreibung und Bild automatisch zu erkennen. "
    "Name und Kategorie kannst du jederzeit vorgeben.");
// Field labels of the media add form.
inline constexpr UiText WEBSITE_LABEL = VOPA_TEXT("web", "Webseite");
inline constexpr UiText NAME_LABEL = VOPA_TEXT("web", "Name");
inline constexpr UiText CATEGORY_LABEL = VOPA_TEXT("web", "Kategorie");
inline constexpr UiText SAVED_MEDIA_HEADING = VOPA_TEXT("web", "Gespeicherte Medienseiten");
inline constexpr UiText NO_SAVED_MEDIA = VOPA_TEXT(
    "web", "Noch keine Medienseiten gespeichert. Du kannst oben jede Streaming-Webseite hinzufügen.");
// Fallback texts of the media page; DEFAULT_ORIGIN is the last choice media_origin falls back to.
inline constexpr UiText DEFAULT_MEDIA_NAME = VOPA_TEXT("web", "Medienseite");
inline constexpr UiText DEFAULT_ORIGIN = VOPA_TEXT("web", "Webseite");
inline constexpr UiText INVALID_MEDIA_LINK =
    VOPA_TEXT("web", "Bitte einen gültigen http/https-Link zu einer Streaming- oder Medienseite einfügen.");
inline constexpr UiText MEDIA_NOT_SAVED = VOPA_TEXT("web", "Die Webseite konnte nicht gespeichert werden.");
inline std::string detecting_media(const std::string& url) {
    return translated(VOPA_TEXT("web", "Streaming-Seite wird erkannt: %1"), {url});
}
inline std::string media_saved(bool updated, const std::string& name) {
    // `updated` picks the "updated" wording; only the name is filled in.
    return updated ? translated(VOPA_TEXT("web", "Streaming-Seite aktualisiert: %1"), {name})
                   : translated(VOPA_TEXT("web", "Streaming-Seite gespeichert: %1"), {name});
}
inline std::string ask_remove_media(const std::string& name) {
    // Confirmation question before a saved media site is removed; media_removed reports it
    // afterwards.
    return translated(VOPA_TEXT("web", "%1 aus den gespeicherten Medienseiten entfernen?"), {name});
}
inline std::string media_removed(const std::string& name) {
    return translated(VOPA_TEXT("web", "Medienseite entfernt: %1"), {name});
}
// A failure that gave no reason.
inline constexpr UiText UNKNOWN_ERROR = VOPA_TEXT("web", "Unbekannter Fehler");
// A failure message followed by the error text, when there is one, after an empty line.
inline std::string with_error(const UiText& message, const std::string& error) {
    // An empty error gives the translated message alone; otherwise the message, an empty line and
    // the error text as it came, untranslated: "Seite nicht geladen" + "\n\n" + "timeout".
    return error.empty() ? translated(message) : translated(message) + "\n\n" + error;
}

}  // namespace vopa::web::texts
