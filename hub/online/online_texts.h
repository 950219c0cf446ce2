// The texts of the online feature: the friends page, its dialogs and the connection indicator. The
// dialogs read the same in both languages.
#pragma once

#include <string>
#include <string_view>

namespace vopa::online::texts {

// The friends page.
inline constexpr std::string_view FRIENDS_TITLE = "Freunde & Chat";
inline constexpr std::string_view FRIENDS_SUBTITLE =
    "Online-Status, globaler/privater Textchat, Blockieren und – wenn ein Spiel einen Join-Link "
    "bereitstellt – direktes Joinen.";
inline constexpr std::string_view ONLINE_DISABLED =
    "Online-Funktionen sind deaktiviert. Du kannst sie in Einstellungen aktivieren.";
inline constexpr std::string_view ONLINE_HEADING = "ONLINE";
inline constexpr std::string_view GLOBAL_CHAT = "Globaler Chat";
inline constexpr std::string_view GLOBAL_BUTTON = "Global";
inline constexpr std::string_view SEND = "Senden";
inline constexpr std::string_view NOBODY_ONLINE = "Niemand sonst online.";
inline constexpr std::string_view ONLINE_DOT = "●  ";
inline constexpr std::string_view IN_HUB = "Im Hub";
inline constexpr std::string_view CHAT_BUTTON = "Chat";
inline constexpr std::string_view JOIN_BUTTON = "Join";
inline constexpr std::string_view BLOCK_BUTTON = "Block";
inline constexpr std::string_view PRIVATE_PREFIX = "Privat: ";
inline constexpr std::string_view OWN_NAME = "Du";
// The name of a user or sender the relay names no one.
inline constexpr std::string_view DEFAULT_NAME = "Spieler";

// Dialogs.
inline constexpr std::string_view JOIN_INVALID = "Der Join-Link dieses Spiels ist ungültig.";
inline constexpr std::string_view JOIN_FAILED = "Join konnte nicht gestartet werden.";
inline std::string join_refused(std::string_view scheme) {
    return "Dieser Join-Link wurde nicht geöffnet: Links mit \"" + std::string(scheme) +
           ":\" können Programme starten oder fremde Dateien laden.";
}
inline std::string join_confirm(std::string_view name, std::string_view scheme, std::string_view link) {
    return std::string(name) + " bietet einen Join-Link an.\n\nArt: " + std::string(scheme) +
           "\nLink: " + std::string(link) + "\n\nMit dem Programm öffnen, das dafür eingerichtet ist?";
}
inline std::string block_question(std::string_view name) {
    return std::string(name) + " blockieren?\nDanach werden Nachrichten dieser Person nicht mehr angezeigt.";
}

// The connection to the relay: on the friends page, and short in the indicator beside the status line.
inline constexpr std::string_view CONNECTING = "Verbindung zum Relay-Server wird aufgebaut …";
inline constexpr std::string_view CONNECTED = "Mit dem Relay-Server verbunden";
inline constexpr std::string_view NOT_CONNECTED_NO_RELAY = "Nicht verbunden: kein Relay-Server eingestellt";
inline constexpr std::string_view NOT_CONNECTED_UNREACHABLE =
    "Nicht verbunden: Relay-Server nicht erreichbar";
inline constexpr std::string_view NOT_CONNECTED_REFUSED =
    "Nicht verbunden: Der Relay-Server lehnt diese Anmeldung ab";
inline constexpr std::string_view NOT_CONNECTED_REJECTED =
    "Nicht verbunden: Der Relay-Server meldet einen Fehler";
inline constexpr std::string_view NOT_CONNECTED_BAD_ANSWER =
    "Nicht verbunden: ungültige Antwort des Relay-Servers";
inline constexpr std::string_view NOT_CONNECTED = "Nicht verbunden.";
inline constexpr std::string_view BADGE_CONNECTING = "● Verbinde …";
inline constexpr std::string_view BADGE_CONNECTED = "● Verbunden";
inline constexpr std::string_view BADGE_NOT_CONNECTED = "● Nicht verbunden";

// Chat: a message that could not be sent stays in the field.
inline constexpr std::string_view NOT_SENT_NO_RELAY =
    "Nicht gesendet: kein Relay-Server eingestellt. Die Nachricht bleibt im Feld.";
inline constexpr std::string_view NOT_SENT_UNREACHABLE =
    "Nicht gesendet: Relay-Server nicht erreichbar. Die Nachricht bleibt im Feld.";
inline constexpr std::string_view NOT_SENT_REFUSED =
    "Nicht gesendet: Der Relay-Server hat die Nachricht abgelehnt. Die Nachricht bleibt im Feld.";
inline constexpr std::string_view NOT_SENT_BAD_ANSWER =
    "Nicht gesendet: ungültige Antwort des Relay-Servers. Die Nachricht bleibt im Feld.";

// Unread private messages: a letter and their count, the same in every language.
inline std::string unread_badge(int count) {
    return "✉ " + std::to_string(count);
}

// Blocked users.
inline constexpr std::string_view BLOCKED_HEADING = "BLOCKIERT";
inline constexpr std::string_view UNBLOCK_BUTTON = "Entsperren";
inline constexpr std::string_view BLOCK_FAILED =
    "Blockieren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.";
inline constexpr std::string_view UNBLOCK_FAILED =
    "Entsperren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.";

}  // namespace vopa::online::texts
