// The phone companion's texts: the server's answers, the action messages and the desktop page "mobile"
// (which stays German in both interface languages, as the phone pages do).
#pragma once

#include <string>
#include <string_view>

namespace vopa::phone::texts {

// Refusals of the server.
inline constexpr std::string_view PEER_REFUSED = "Zugriff nicht erlaubt";
inline constexpr std::string_view LAN_ONLY = "Nur lokales Netzwerk erlaubt";
inline constexpr std::string_view NOT_LOGGED_IN = "Nicht angemeldet";
inline constexpr std::string_view NOT_FOUND = "Nicht gefunden";
inline constexpr std::string_view WRONG_HOST = "Unbekannter Hostname";
inline constexpr std::string_view JSON_ONLY = "Nur JSON-Anfragen";
inline constexpr std::string_view FOREIGN_PAGE = "Anfrage einer fremden Seite abgelehnt";
inline constexpr std::string_view ICON_MISSING = "Icon nicht verfügbar";
inline constexpr std::string_view TOO_MANY_ATTEMPTS = "Zu viele Code-Versuche. Bitte später erneut versuchen.";
inline constexpr std::string_view TUNNEL_LOGIN_LOCKED =
    "Anmeldungen mit Code über das Internet sind nach zu vielen falschen Codes gesperrt. Am PC können sie "
    "wieder erlaubt werden.";
// Page "mobile": code logins through the tunnel were stopped.
inline constexpr std::string_view TUNNEL_LOCKED_NOTE =
    "Über das Internet wurden zu viele falsche Codes eingegeben. Anmeldungen mit Code über das Internet sind "
    "gesperrt; Handys im Heimnetz und gekoppelte Handys sind nicht betroffen.";
inline constexpr std::string_view TUNNEL_ALLOW = "Anmeldung über das Internet wieder erlauben";
inline constexpr std::string_view WRONG_CODE = "Verbindungscode ist falsch.";

// Actions.
inline constexpr std::string_view GAME_STARTING = "Spiel wird auf dem PC gestartet";
inline constexpr std::string_view GAME_STOPPING = "Spiel wird auf dem PC gestoppt";
inline constexpr std::string_view GAME_NOT_FOUND = "Spiel nicht gefunden";
inline constexpr std::string_view APP_STARTING = "App wird auf dem PC gestartet";
inline constexpr std::string_view APP_STOPPING = "App wird auf dem PC gestoppt";
inline constexpr std::string_view APP_NOT_FOUND = "App nicht gefunden";
inline constexpr std::string_view ONLINE_STARTING = "Online-Spiel wird auf dem PC gestartet";
inline constexpr std::string_view ONLINE_NOT_FOUND = "Online-Spiel nicht gefunden";
inline constexpr std::string_view PORTAL_STARTING = "CrazyGames wird auf dem PC gestartet";
inline constexpr std::string_view ACTION_UNSUPPORTED = "Aktion wird nicht unterstützt";
inline constexpr std::string_view PORTAL_NAME = "CrazyGames";
inline constexpr std::string_view UNNAMED = "Eintrag";
// The desktop's reason when a game has no target, launcher or program to start it with.
inline constexpr std::string_view NO_START_TARGET = "Kein Startziel gefunden";
inline std::string started(const std::string& name) {
    return name + " wurde auf dem PC gestartet";
}
inline std::string stopped(const std::string& name) {
    return name + " wurde auf dem PC gestoppt";
}
inline std::string already_running(const std::string& name) {
    return name + " läuft bereits";
}
inline std::string not_running(const std::string& name) {
    return name + " läuft nicht";
}
// As the desktop's error box words it: the sentence, then the reason.
inline std::string cannot_start(const std::string& name, std::string_view reason) {
    std::string text = name + " konnte nicht gestartet werden.";
    if (!reason.empty()) text += "\n\n" + std::string(reason);
    return text;
}
inline std::string cannot_stop(const std::string& name) {
    return name + " konnte nicht gestoppt werden.";
}

// Status line and start failure.
inline std::string server_running(const std::string& url) { return "Handy Web Hub läuft: " + url; }
inline constexpr std::string_view SERVER_STOPPED = "Handy Web Hub gestoppt";
inline constexpr std::string_view NEW_CODE_MADE = "Neuer Handy-Verbindungscode erstellt";
inline constexpr std::string_view CODE_REPLACED_AFTER_GUESSES =
    "Zu viele falsche Handy-Codes: ein neuer Verbindungscode wurde erstellt";
inline constexpr std::string_view START_FAILED = "Handy Web Hub konnte nicht gestartet werden.";
inline constexpr std::string_view COPIED = "In Zwischenablage kopiert";

// The desktop page "mobile".
inline constexpr std::string_view SIDEBAR_ICON = "📱";
inline constexpr std::string_view SIDEBAR_LABEL = "Handy Web Hub";
inline constexpr std::string_view PAGE_TITLE = "📱 Handy & Cloud Hub";
inline constexpr std::string_view PAGE_SUBTITLE =
    "Nutze den Vopa Hub im Heimnetz oder öffne bei Bedarf ein temporäres, codegeschütztes "
    "Cloud-Netzwerk für den Zugriff von unterwegs.";
inline constexpr std::string_view HOME_TITLE = "🏠 HEIMNETZ ";
inline constexpr std::string_view HOME_ACTIVE = "AKTIV";
inline constexpr std::string_view HOME_OFF = "AUS";
inline constexpr std::string_view HOME_HINT =
    "Für Handy im gleichen Router-Netz. PC darf per LAN und das Handy per WLAN verbunden sein.";
inline constexpr std::string_view HOME_START = "🏠 Heimnetz-Hub starten";
inline constexpr std::string_view COPY = "Kopieren";
inline constexpr std::string_view CODE_LABEL = "Verbindungscode";
inline constexpr std::string_view OTHER_ADDRESSES = "Auch erreichbar unter: ";
inline constexpr std::string_view NEW_CODE = "Neuer Code";
inline constexpr std::string_view CODE_REPLACED_NOTE =
    "Nach zu vielen falschen Code-Versuchen wurde der Code erneuert.";

}  // namespace vopa::phone::texts
