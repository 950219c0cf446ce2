// The texts of the online feature: the friends page, its dialogs and the connection indicator.
#pragma once

#include <string>
#include <string_view>

#include "common/ui_text.h"

namespace vopa::online::texts {

// The friends page.
inline constexpr UiText FRIENDS_TITLE = VOPA_TEXT("online", "Freunde & Chat");
// Like every UiText in this namespace, this is the German source text keyed under the "online"
// context; the page code passes it through translated() before showing it.
inline constexpr UiText FRIENDS_SUBTITLE =
    VOPA_TEXT("online",
              "Online-Status, globaler/privater Textchat, Blockieren und – wenn ein Spiel einen Join-Link "
              "bereitstellt – direktes Joinen.");
// Shown by create_disabled_notice instead of both columns when online mode is off or the page has
// no relay link yet.
inline constexpr UiText ONLINE_DISABLED =
    VOPA_TEXT("online", "Online-Funktionen sind deaktiviert. Du kannst sie in Einstellungen aktivieren.");
inline constexpr UiText ONLINE_HEADING = VOPA_TEXT("online", "ONLINE");
inline constexpr UiText GLOBAL_CHAT = VOPA_TEXT("online", "Globaler Chat");
inline constexpr UiText GLOBAL_BUTTON = VOPA_TEXT("online", "Global");
inline constexpr UiText SEND = VOPA_TEXT("online", "Senden");
inline constexpr UiText NOBODY_ONLINE = VOPA_TEXT("online", "Niemand sonst online.");
// Not a UiText and never translated: create_user_row puts the dot and its two blanks in front of
// the user's cleaned name as they stand.
inline constexpr std::string_view ONLINE_DOT = "●  ";
inline constexpr UiText IN_HUB = VOPA_TEXT("online", "Im Hub");
inline constexpr UiText CHAT_BUTTON = VOPA_TEXT("online", "Chat");
inline constexpr UiText JOIN_BUTTON = VOPA_TEXT("online", "Join");
inline constexpr UiText BLOCK_BUTTON = VOPA_TEXT("online", "Blockieren");
// update_target_label fills %1 with the partner's name, which is cleaned by display_text when the
// chat is chosen.
inline constexpr UiText PRIVATE_CHAT = VOPA_TEXT("online", "Privat: %1");
// Stands in for the sender's name on every message whose "from" equals the user's own client id,
// so the user never sees their relay name on their own messages.
inline constexpr UiText OWN_NAME = VOPA_TEXT("online", "Du");
// The name of a user or sender the relay names no one.
inline constexpr UiText DEFAULT_NAME = VOPA_TEXT("online", "Spieler");

// Dialogs.
inline constexpr UiText JOIN_INVALID = VOPA_TEXT("online", "Der Join-Link dieses Spiels ist ungültig.");
// A plain text with no placeholders, unlike the join texts below, which are built from the link at
// the moment they are needed.
inline constexpr UiText JOIN_FAILED = VOPA_TEXT("online", "Join konnte nicht gestartet werden.");
// The scheme goes in without its colon because the text adds one after %1; for a link "foo:bar"
// the scheme "foo" reads as "foo:".
inline std::string join_refused(std::string_view scheme) {
    return translated(VOPA_TEXT("online",
                                "Dieser Join-Link wurde nicht geöffnet: Links mit \"%1:\" können Programme "
                                "starten oder fremde Dateien laden."),
                      {scheme});
}
// %1 is the offering user's name, %2 the link's scheme and %3 the whole link; the result is a
// yes/no question, so its last sentence asks for consent.
inline std::string join_confirm(std::string_view name, std::string_view scheme, std::string_view link) {
    return translated(VOPA_TEXT("online",
                                "%1 bietet einen Join-Link an.\n\nArt: %2\nLink: %3\n\nMit dem Programm "
                                "öffnen, das dafür eingerichtet ist?"),
                      {name, scheme, link});
}
// block_user passes a name already cleaned by display_text, and the dialog shows it as plain text,
// so relay data cannot turn into markup in the question.
inline std::string block_question(std::string_view name) {
    return translated(
        VOPA_TEXT("online", "%1 blockieren?\nDanach werden Nachrichten dieser Person nicht mehr angezeigt."),
        {name});
}

// The connection to the relay: on the friends page, and short in the indicator beside the status line.
inline constexpr UiText CONNECTING = VOPA_TEXT("online", "Verbindung zum Relay-Server wird aufgebaut …");
// CONNECTING and CONNECTED have no placeholder; of the connection texts, only the two refusal
// texts below take %1, the HTTP status.
inline constexpr UiText CONNECTED = VOPA_TEXT("online", "Mit dem Relay-Server verbunden");
inline constexpr UiText NOT_CONNECTED_NO_RELAY =
    VOPA_TEXT("online", "Nicht verbunden: kein Relay-Server eingestellt");
inline constexpr UiText NOT_CONNECTED_UNREACHABLE =
    VOPA_TEXT("online", "Nicht verbunden: Relay-Server nicht erreichbar");
inline constexpr UiText NOT_CONNECTED_TIMED_OUT =
    VOPA_TEXT("online", "Nicht verbunden: Der Relay-Server hat nicht rechtzeitig geantwortet");
inline constexpr UiText NOT_CONNECTED_FAILED =
    VOPA_TEXT("online", "Nicht verbunden: Die Verbindung zum Relay-Server ist fehlgeschlagen");
// %1: the HTTP status.
inline constexpr UiText NOT_CONNECTED_REFUSED =
    VOPA_TEXT("online", "Nicht verbunden: Der Relay-Server lehnt diese Anmeldung ab (HTTP %1)");
inline constexpr UiText NOT_CONNECTED_REJECTED =
    VOPA_TEXT("online", "Nicht verbunden: Der Relay-Server meldet einen Fehler (HTTP %1)");
inline constexpr UiText NOT_CONNECTED_BAD_ANSWER =
    VOPA_TEXT("online", "Nicht verbunden: ungültige Antwort des Relay-Servers");
// Also the placeholder of an empty online list in render_online_users whenever the state is
// neither CONNECTED nor CONNECTING.
inline constexpr UiText NOT_CONNECTED = VOPA_TEXT("online", "Nicht verbunden.");
// The badges carry their own dot; show_connection sets one as the indicator text and colours it
// yellow, green or red by state, and sets no badge at all while online mode is off.
inline constexpr UiText BADGE_CONNECTING = VOPA_TEXT("online", "● Verbinde …");
inline constexpr UiText BADGE_CONNECTED = VOPA_TEXT("online", "● Verbunden");
inline constexpr UiText BADGE_NOT_CONNECTED = VOPA_TEXT("online", "● Nicht verbunden");

// Chat: a message that could not be sent stays in the field.
inline constexpr UiText NOT_SENT_NO_RELAY =
    VOPA_TEXT("online", "Nicht gesendet: kein Relay-Server eingestellt. Die Nachricht bleibt im Feld.");
inline constexpr UiText NOT_SENT_UNREACHABLE =
    VOPA_TEXT("online", "Nicht gesendet: Relay-Server nicht erreichbar. Die Nachricht bleibt im Feld.");
inline constexpr UiText NOT_SENT_TIMED_OUT =
    VOPA_TEXT("online",
              "Nicht gesendet: Der Relay-Server hat nicht rechtzeitig geantwortet. Die Nachricht bleibt im "
              "Feld.");
inline constexpr UiText NOT_SENT_FAILED =
    VOPA_TEXT("online",
              "Nicht gesendet: Die Verbindung zum Relay-Server ist fehlgeschlagen. Die Nachricht bleibt im "
              "Feld.");
// %1: the HTTP status.
inline constexpr UiText NOT_SENT_REFUSED =
    VOPA_TEXT("online",
              "Nicht gesendet: Der Relay-Server hat die Nachricht abgelehnt (HTTP %1). Die Nachricht bleibt "
              "im Feld.");
inline constexpr UiText NOT_SENT_BAD_ANSWER =
    VOPA_TEXT("online", "Nicht gesendet: ungültige Antwort des Relay-Servers. Die Nachricht bleibt im Feld.");

// Unread private messages: a letter and their count, the same in every language.
inline std::string unread_badge(int count) {
    // The count has no upper limit: show_unread passes the sum over all senders to the page badge,
    // and create_user_row passes each sender's own count; 3 and 2 unread give "✉ 5" on the page.
    return "✉ " + std::to_string(count);
}

// Blocked users.
inline constexpr UiText BLOCKED_HEADING = VOPA_TEXT("online", "BLOCKIERT");
// Labels the button of each row under BLOCKED_HEADING; a click unblocks without asking, unlike
// blocking.
inline constexpr UiText UNBLOCK_BUTTON = VOPA_TEXT("online", "Entsperren");
// set_blocked shows this or UNBLOCK_FAILED in the status line when the relay call did not go
// through; the stored block list then stays as it was, and the HTTP status is not shown.
inline constexpr UiText BLOCK_FAILED = VOPA_TEXT(
    "online", "Blockieren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.");
inline constexpr UiText UNBLOCK_FAILED = VOPA_TEXT(
    "online", "Entsperren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.");

}  // namespace vopa::online::texts
