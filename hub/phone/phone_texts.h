// The phone companion's texts: the server's answers, the action messages, the desktop page "mobile" and
// the phone's own pages (served in the hub's interface language).
#pragma once

#include <string>
#include <string_view>

#include "common/ui_text.h"

namespace vopa::phone::texts {

// Refusals of the server.
inline constexpr UiText PEER_REFUSED = VOPA_TEXT("phone", "Zugriff nicht erlaubt");
inline constexpr UiText LAN_ONLY = VOPA_TEXT("phone", "Nur lokales Netzwerk erlaubt");
inline constexpr UiText NOT_LOGGED_IN = VOPA_TEXT("phone", "Nicht angemeldet");
inline constexpr UiText NOT_FOUND = VOPA_TEXT("phone", "Nicht gefunden");
inline constexpr UiText WRONG_HOST = VOPA_TEXT("phone", "Unbekannter Hostname");
inline constexpr UiText JSON_ONLY = VOPA_TEXT("phone", "Nur JSON-Anfragen");
inline constexpr UiText FOREIGN_PAGE = VOPA_TEXT("phone", "Anfrage einer fremden Seite abgelehnt");
inline constexpr UiText ICON_MISSING = VOPA_TEXT("phone", "Icon nicht verfügbar");
inline constexpr UiText TOO_MANY_ATTEMPTS =
    VOPA_TEXT("phone", "Zu viele Code-Versuche. Bitte später erneut versuchen.");
// Worded for the person on the phone, pointing to the PC, where TUNNEL_ALLOW on the desktop page
// offers to lift the lock.
inline constexpr UiText TUNNEL_LOGIN_LOCKED =
    VOPA_TEXT("phone",
              "Anmeldungen mit Code über das Internet sind nach zu vielen falschen Codes gesperrt. Am PC "
              "können sie wieder erlaubt werden.");
// Page "mobile": code logins through the tunnel were stopped.
inline constexpr UiText TUNNEL_LOCKED_NOTE =
    VOPA_TEXT("phone",
              "Über das Internet wurden zu viele falsche Codes eingegeben. Anmeldungen mit Code über das "
              "Internet sind gesperrt; Handys im Heimnetz und gekoppelte Handys sind nicht betroffen.");
inline constexpr UiText TUNNEL_ALLOW = VOPA_TEXT("phone", "Anmeldung über das Internet wieder erlauben");
inline constexpr UiText WRONG_CODE = VOPA_TEXT("phone", "Verbindungscode ist falsch.");

// Actions.
inline constexpr UiText GAME_STARTING = VOPA_TEXT("phone", "Spiel wird auf dem PC gestartet");
inline constexpr UiText GAME_STOPPING = VOPA_TEXT("phone", "Spiel wird auf dem PC gestoppt");
inline constexpr UiText GAME_NOT_FOUND = VOPA_TEXT("phone", "Spiel nicht gefunden");
inline constexpr UiText APP_STARTING = VOPA_TEXT("phone", "App wird auf dem PC gestartet");
inline constexpr UiText APP_STOPPING = VOPA_TEXT("phone", "App wird auf dem PC gestoppt");
inline constexpr UiText APP_NOT_FOUND = VOPA_TEXT("phone", "App nicht gefunden");
inline constexpr UiText ONLINE_STARTING = VOPA_TEXT("phone", "Online-Spiel wird auf dem PC gestartet");
inline constexpr UiText ONLINE_NOT_FOUND = VOPA_TEXT("phone", "Online-Spiel nicht gefunden");
inline constexpr UiText PORTAL_STARTING = VOPA_TEXT("phone", "CrazyGames wird auf dem PC gestartet");
inline constexpr UiText ACTION_UNSUPPORTED = VOPA_TEXT("phone", "Aktion wird nicht unterstützt");
// A plain string_view, not a UiText, so the name is never translated; PORTAL_STARTING spells the
// same name into its sentence.
inline constexpr std::string_view PORTAL_NAME = "CrazyGames";
inline constexpr UiText UNNAMED = VOPA_TEXT("phone", "Eintrag");
// The desktop's reason when a game has no target, launcher or program to start it with.
inline constexpr UiText NO_START_TARGET = VOPA_TEXT("phone", "Kein Startziel gefunden");
// The entry's name (user content) is an argument, never translated.
inline std::string started(const std::string& name) {
    // Only the template is translated; the name fills %1 as given, so a game called "Doom" stays
    // "Doom" in every language.
    return translated(VOPA_TEXT("phone", "%1 wurde auf dem PC gestartet"), {name});
}
inline std::string stopped(const std::string& name) {
    return translated(VOPA_TEXT("phone", "%1 wurde auf dem PC gestoppt"), {name});
}
inline std::string already_running(const std::string& name) {
    return translated(VOPA_TEXT("phone", "%1 läuft bereits"), {name});
}
inline std::string not_running(const std::string& name) {
    return translated(VOPA_TEXT("phone", "%1 läuft nicht"), {name});
}
// As the desktop's error box words it: the sentence, then the reason (already in the interface language).
inline std::string cannot_start(const std::string& name, std::string_view reason) {
    // With the reason NO_START_TARGET, the result is the sentence, a blank line, then the reason;
    // with an empty reason it is the sentence alone, with no trailing blank line.
    std::string text = translated(VOPA_TEXT("phone", "%1 konnte nicht gestartet werden."), {name});
    if (!reason.empty()) text += "\n\n" + std::string(reason);
    return text;
}
inline std::string cannot_stop(const std::string& name) {
    return translated(VOPA_TEXT("phone", "%1 konnte nicht gestoppt werden."), {name});
}

// Status line and start failure.
inline std::string server_running(const std::string& url) {
    // The address fills %1 verbatim.
    return translated(VOPA_TEXT("phone", "Handy Web Hub läuft: %1"), {url});
}
inline constexpr UiText SERVER_STOPPED = VOPA_TEXT("phone", "Handy Web Hub gestoppt");
inline constexpr UiText NEW_CODE_MADE = VOPA_TEXT("phone", "Neuer Handy-Verbindungscode erstellt");
inline constexpr UiText CODE_REPLACED_AFTER_GUESSES =
    VOPA_TEXT("phone", "Zu viele falsche Handy-Codes: ein neuer Verbindungscode wurde erstellt");
inline std::string start_failed(const std::string& reason) {
    // Here the blank line is part of the template, so unlike cannot_start the separator stays even
    // when the reason is empty.
    return translated(VOPA_TEXT("phone", "Handy Web Hub konnte nicht gestartet werden.\n\n%1"), {reason});
}
inline constexpr UiText COPIED = VOPA_TEXT("phone", "In Zwischenablage kopiert");

// The desktop page "mobile".
inline constexpr std::string_view SIDEBAR_ICON = "📱";
inline constexpr UiText SIDEBAR_LABEL = VOPA_TEXT("phone", "Handy Web Hub");
inline constexpr UiText PAGE_TITLE = VOPA_TEXT("phone", "📱 Handy & Cloud Hub");
inline constexpr UiText PAGE_SUBTITLE =
    VOPA_TEXT("phone",
              "Nutze den Vopa Hub im Heimnetz oder öffne bei Bedarf ein temporäres, codegeschütztes "
              "Cloud-Netzwerk für den Zugriff von unterwegs.");
// The text ends in a space, which anything placed right after it relies on; a translation has to
// keep it.
inline constexpr UiText HOME_TITLE = VOPA_TEXT("phone", "🏠 HEIMNETZ ");
inline constexpr UiText HOME_ACTIVE = VOPA_TEXT("phone", "AKTIV");
inline constexpr UiText HOME_OFF = VOPA_TEXT("phone", "AUS");
inline constexpr UiText HOME_HINT = VOPA_TEXT(
    "phone", "Für Handy im gleichen Router-Netz. PC darf per LAN und das Handy per WLAN verbunden sein.");
inline constexpr UiText HOME_START = VOPA_TEXT("phone", "🏠 Heimnetz-Hub starten");
inline constexpr UiText COPY = VOPA_TEXT("phone", "Kopieren");
inline constexpr UiText CODE_LABEL = VOPA_TEXT("phone", "Verbindungscode:");
// Has %1 but no helper here, so the caller fills it through translated with an argument list, as
// the helpers above do.
inline constexpr UiText OTHER_ADDRESSES = VOPA_TEXT("phone", "Auch erreichbar unter: %1");
inline constexpr UiText NEW_CODE = VOPA_TEXT("phone", "Neuer Code");
// The desktop page's note for the same event that CODE_REPLACED_AFTER_GUESSES reports in the
// status line.
inline constexpr UiText CODE_REPLACED_NOTE =
    VOPA_TEXT("phone", "Nach zu vielen falschen Code-Versuchen wurde der Code erneuert.");

}  // namespace vopa::phone::texts
