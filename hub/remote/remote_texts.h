// The German texts of the remote screen: answers to the phone, the consent dialogs, the sharing strip,
// the badge and the remote-session log; the interface language's catalogue holds their translations.
#pragma once

#include <string_view>

namespace vopa::remote::texts {

// Answers to the phone.
inline constexpr std::string_view SHARING_OFF_FRAME = "Bildschirmfreigabe ist am PC aus";
inline constexpr std::string_view SHARING_OFF_INPUT = "Bildschirmfreigabe ist am PC nicht aktiv.";
inline constexpr std::string_view CONTROL_OFF_INPUT = "Steuerung wurde am PC nicht freigegeben.";
inline constexpr std::string_view NOT_FOR_THIS_LOGIN =
    "Die Bildschirmfreigabe gilt noch nicht für dieses Gerät. Bitte am PC freigeben.";
inline constexpr std::string_view CONTROL_NOT_FOR_THIS_LOGIN =
    "Die Steuerung wurde am PC nicht für dieses Gerät freigegeben.";
inline constexpr std::string_view TOO_MANY_INPUTS = "Zu viele Eingaben.";
inline constexpr std::string_view KEY_NOT_ALLOWED = "Taste nicht erlaubt";
inline constexpr std::string_view UNKNOWN_INPUT = "Unbekannte Eingabe";
inline constexpr std::string_view INPUT_FAILED = "Eingabe fehlgeschlagen: ";
inline constexpr std::string_view INPUT_OK = "OK";

// Capture failures.
inline constexpr std::string_view NO_SCREEN = "Bildschirm konnte nicht geöffnet werden";
inline constexpr std::string_view NO_BUFFER = "Bildpuffer konnte nicht erstellt werden";
inline constexpr std::string_view CAPTURE_FAILED = "Bildschirmaufnahme fehlgeschlagen";
inline constexpr std::string_view READ_FAILED = "Bilddaten konnten nicht gelesen werden";

// Consent dialogs and status line.
inline constexpr std::string_view SHARE_TITLE = "Bildschirm freigeben";
// The dialogs: a paragraph naming the logins (one per line below it), then the other paragraphs, an
// empty line apart.
inline constexpr std::string_view SHARE_FOR =
    "Der aktuell ausgewählte PC-Bildschirm wird für diese angemeldeten Geräte sichtbar:";
inline constexpr std::string_view SHARE_FOR_NOBODY =
    "Zurzeit ist kein Handy angemeldet: Der Bildschirm bleibt unsichtbar, bis du ein Gerät freigibst.";
inline constexpr std::string_view SHARE_QUESTION[] = {
    "Geräte, die sich später anmelden, musst du hier einzeln freigeben.",
    "Die Steuerung bleibt zunächst AUS und muss separat freigegeben werden.", "Bildschirm jetzt freigeben?"};
inline constexpr std::string_view ADD_TITLE = "Bildschirm für weiteres Gerät freigeben";
inline constexpr std::string_view ADD_FOR = "Der PC-Bildschirm wird zusätzlich für dieses Gerät sichtbar:";
inline constexpr std::string_view ADD_QUESTION[] = {
    "Steuern darf es erst, wenn du die Steuerung sperrst und erneut erlaubst.",
    "Bildschirm für dieses Gerät freigeben?"};
inline constexpr std::string_view SHARING_ACTIVE = "Handy-Bildschirmfreigabe ist aktiv";
inline constexpr std::string_view SHARE_FIRST = "Aktiviere zuerst die Bildschirmfreigabe.";
inline constexpr std::string_view CONTROL_LOCKED = "Handy-Steuerung wurde gesperrt";
inline constexpr std::string_view CONTROL_TITLE = "Handy-Steuerung erlauben";
inline constexpr std::string_view CONTROL_FOR =
    "Damit dürfen diese Geräte Maus- und Tastatureingaben an diesen PC senden:";
inline constexpr std::string_view CONTROL_QUESTION[] = {
    "Die Freigabe gilt nur bis du sie stoppst oder den Hub schließt.", "Steuerung erlauben?"};
inline constexpr std::string_view CONTROL_NOBODY =
    "Noch kein Gerät darf den Bildschirm sehen. Gib ihn zuerst für ein Gerät frei.";
inline constexpr std::string_view SOMEONE_WAITS = "Ein Handy wartet auf die Bildschirmfreigabe";
inline constexpr std::string_view CONTROL_ALLOWED = "Handy-Steuerung ist freigegeben";
inline constexpr std::string_view SHARING_STOPPED = "Handy-Bildschirmfreigabe gestoppt";

// The sharing strip on the desktop page "mobile".
inline constexpr std::string_view STRIP_LABEL = "🖥️ HANDY-BILDSCHIRM  ";
inline constexpr std::string_view STATE_CONTROL = "STEUERUNG AKTIV";
inline constexpr std::string_view STATE_SHARING = "BILDSCHIRM AKTIV";
inline constexpr std::string_view STATE_OFF = "AUS";
inline constexpr std::string_view MODE_ALL = "Alle Monitore";
inline constexpr std::string_view MODE_PRIMARY = "Primärer Monitor";
inline constexpr std::string_view STRIP_NOTE =
    " • Nur für die freigegebenen Geräte • Freigabe endet beim Schließen des Hubs";
inline constexpr std::string_view SHARE_BUTTON = "Bildschirm freigeben";
inline constexpr std::string_view LOCK_CONTROL = "Steuerung sperren";
inline constexpr std::string_view ALLOW_CONTROL = "Steuerung erlauben";
inline constexpr std::string_view STOP_SHARING = "Freigabe stoppen";
inline constexpr std::string_view PRIMARY_BUTTON = "Primär";
inline constexpr std::string_view WAITING = "Wartet auf Freigabe: ";
inline constexpr std::string_view ALLOW_WAITING = "Freigeben";

// The badge shown on the PC while a phone watches or controls.
inline constexpr std::string_view PHONE_WATCHES = "Handy sieht zu";
inline constexpr std::string_view PHONE_CONTROLS = "Handy steuert";

// The remote-session log.
inline constexpr std::string_view LOG_TITLE = "Letzte Bildschirmfreigaben";
inline constexpr std::string_view LOG_EMPTY = "Noch keine Bildschirmfreigabe.";
inline constexpr std::string_view LOG_RUNNING = "läuft";
inline constexpr std::string_view LOG_NO_VIEWER = "kein Handy hat zugesehen";
inline constexpr std::string_view LOGIN_CODE = "Anmeldung mit Code";
inline constexpr std::string_view LOGIN_DEVICE = "Vertrautes Gerät";
inline constexpr std::string_view VIA_TUNNEL = "über den Cloud-Tunnel";
inline constexpr std::string_view VIA_HOME = "im Heimnetz";
// A login as the PC user sees it: a trusted device by its name, a code login by its address.
inline constexpr std::string_view CODE_LOGIN = "Code-Login";

}  // namespace vopa::remote::texts
