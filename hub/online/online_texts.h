// The texts of the online feature: the friends page, its dialogs and the online status line. The
// status line and the dialogs read the same in both languages.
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

// Status line.
inline constexpr std::string_view ONLINE_STATUS = "Online: ";
inline constexpr std::string_view NO_RELAY = "Kein Relay-Server eingestellt";
inline constexpr std::string_view BAD_ANSWER = "ungültige Antwort des Relay-Servers";

}  // namespace vopa::online::texts
