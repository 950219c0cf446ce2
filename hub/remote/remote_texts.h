// The texts of the remote screen: answers to the phone, the phone page's screen section, the consent
// dialogs, the sharing strip, the badge and the remote-session log.
#pragma once

#include <string>

#include "common/ui_text.h"
#include "hub/phone/phone_page_texts.h"

namespace vopa::remote::texts {

// Answers to the phone.
inline constexpr UiText SHARING_OFF_FRAME = VOPA_TEXT("remote", "Bildschirmfreigabe ist am PC aus");
// The input-route wording of "sharing is off", as a full sentence; the frame wording above is what
// watch_refusal sends with 423.
inline constexpr UiText SHARING_OFF_INPUT = VOPA_TEXT("remote", "Bildschirmfreigabe ist am PC nicht aktiv.");
inline constexpr UiText CONTROL_OFF_INPUT = VOPA_TEXT("remote", "Steuerung wurde am PC nicht freigegeben.");
// watch_refusal sends this with 403 when sharing is on but this login is not a watcher. It asks
// the user to grant access on the PC.
inline constexpr UiText NOT_FOR_THIS_LOGIN =
    VOPA_TEXT("remote", "Die Bildschirmfreigabe gilt noch nicht für dieses Gerät. Bitte am PC freigeben.");
// The control counterpart: sharing reaches this device, but control was not granted to it.
inline constexpr UiText CONTROL_NOT_FOR_THIS_LOGIN =
    VOPA_TEXT("remote", "Die Steuerung wurde am PC nicht für dieses Gerät freigegeben.");
inline constexpr UiText TOO_MANY_INPUTS = VOPA_TEXT("remote", "Zu viele Eingaben.");
inline constexpr UiText KEY_NOT_ALLOWED = VOPA_TEXT("remote", "Taste nicht erlaubt");
inline constexpr UiText UNKNOWN_INPUT = VOPA_TEXT("remote", "Unbekannte Eingabe");
// The reason comes from the system's input call.
inline std::string input_failed(const std::string& reason) {
    // translated puts reason in place of %1.
    return translated(VOPA_TEXT("remote", "Eingabe fehlgeschlagen: %1"), {reason});
}
// A plain string_view rather than a UiText.
inline constexpr std::string_view INPUT_OK = "OK";

// Capture failures.
inline constexpr UiText NO_SCREEN = VOPA_TEXT("remote", "Bildschirm konnte nicht geöffnet werden");
// capture_error_text in screen_share.cpp maps the four CaptureError values to these texts.
// CAPTURE_FAILED also stands for an unlisted value and for a thrown exception.
inline constexpr UiText NO_BUFFER = VOPA_TEXT("remote", "Bildpuffer konnte nicht erstellt werden");
inline constexpr UiText CAPTURE_FAILED = VOPA_TEXT("remote", "Bildschirmaufnahme fehlgeschlagen");
inline constexpr UiText READ_FAILED = VOPA_TEXT("remote", "Bilddaten konnten nicht gelesen werden");

// The phone page's screen section (assets/screen.js).
inline constexpr phone::PageText SCREEN_SECTION[] = {
    {"off_note",
     VOPA_TEXT("remote", "Die Bildschirmfreigabe muss zuerst im Vopa Hub auf dem PC aktiviert werden.")},
    {"waiting_note",
     VOPA_TEXT("remote",
               "Der PC teilt seinen Bildschirm, aber noch nicht mit diesem Gerät. Bitte am PC "
               "unter „Handy Web Hub“ freigeben.")},
    {"screen_checking", VOPA_TEXT("remote", "Bildschirm: prüfe …")},
    {"control_checking", VOPA_TEXT("remote", "Steuerung: prüfe …")},
    {"screen_on", VOPA_TEXT("remote", "Bildschirm: AN")},
    {"screen_waiting", VOPA_TEXT("remote", "Bildschirm: WARTET")},
    {"screen_off", VOPA_TEXT("remote", "Bildschirm: AUS")},
    {"control_allowed", VOPA_TEXT("remote", "Steuerung: ERLAUBT")},
    {"control_locked", VOPA_TEXT("remote", "Steuerung: GESPERRT")},
    {"all_monitors", VOPA_TEXT("remote", "Alle Monitore")},
    {"primary_monitor", VOPA_TEXT("remote", "Primärer Monitor")},
    {"zoom_reset", VOPA_TEXT("remote", "Zoom zurücksetzen")},
    {"full_exit", VOPA_TEXT("remote", "Vollbild verlassen")},
    {"full_screen", VOPA_TEXT("remote", "Vollbild")},
    {"stream_preparing", VOPA_TEXT("remote", "Live-Stream wird vorbereitet …")},
    {"stream_connecting", VOPA_TEXT("remote", "Live-Stream verbindet …")},
    {"stream_reconnecting", VOPA_TEXT("remote", "Stream verbindet neu …")},
    {"screen_connecting", VOPA_TEXT("remote", "Live-Bildschirm wird verbunden …")},
    {"pc_reconnecting", VOPA_TEXT("remote", "Verbindung zum PC wird wiederhergestellt …")},
    {"text_placeholder", VOPA_TEXT("remote", "Text auf dem PC eingeben …")},
    {"send", VOPA_TEXT("remote", "Senden")},
    {"key_ctrl", VOPA_TEXT("remote", "Strg")},
    {"key_shift", VOPA_TEXT("remote", "Umschalt")},
    {"key_left", VOPA_TEXT("remote", "Pfeil links")},
    {"key_up", VOPA_TEXT("remote", "Pfeil hoch")},
    {"key_down", VOPA_TEXT("remote", "Pfeil runter")},
    {"key_right", VOPA_TEXT("remote", "Pfeil rechts")},
    {"key_backspace", VOPA_TEXT("remote", "Rücktaste")},
    {"drag", VOPA_TEXT("remote", "Ziehen")},
    {"control_refused", VOPA_TEXT("remote", "Steuerung gesperrt")},
    {"help",
     VOPA_TEXT("remote",
               "Tippen = Linksklick • lange drücken = Rechtsklick • Ziehen = Drag & Drop/Maus bewegen • "
               "zwei Finger auseinander = Zoom, zwei Finger hoch/runter = Scrollen • im Zoom verschiebt "
               "ein Finger das Bild, mit „Ziehen“ zieht er am PC; „1:1“ setzt den Zoom zurück • Strg, "
               "Alt, ⇧ und Win gelten für die nächste Taste oder den nächsten Tipp (Win zweimal = "
               "Startmenü) • Enter im Textfeld tippt den Text am PC, Enter im leeren Feld drückt Enter. "
               "Die Steuerung funktioniert nur, wenn sie am PC ausdrücklich freigegeben wurde. "
               "UAC-/Windows-Sicherheitsbildschirme werden nicht fernbedient.")},
};

// Consent dialogs and status line. A dialog: its opening paragraph, one line per login below it, then
// its closing paragraphs.
inline constexpr UiText SHARE_TITLE = VOPA_TEXT("remote", "Bildschirm freigeben");
// The opening paragraph of the share dialog; the logins follow it one per line.
inline constexpr UiText SHARE_FOR =
    VOPA_TEXT("remote", "Der aktuell ausgewählte PC-Bildschirm wird für diese angemeldeten Geräte sichtbar:");
// Used when no login exists. With an empty watcher list, may_watch is false for every login, so
// the screen indeed stays hidden.
inline constexpr UiText SHARE_FOR_NOBODY = VOPA_TEXT(
    "remote",
    "Zurzeit ist kein Handy angemeldet: Der Bildschirm bleibt unsichtbar, bis du ein Gerät freigibst.");
// The closing paragraphs match ScreenShare: start_sharing clears control_, and later logins need
// allow_watcher one by one.
inline constexpr UiText SHARE_QUESTION =
    VOPA_TEXT("remote",
              "Geräte, die sich später anmelden, musst du hier einzeln freigeben.\n\nDie Steuerung bleibt "
              "zunächst AUS und muss separat freigegeben werden.\n\nBildschirm jetzt freigeben?");
// The dialog for adding a single device while sharing is already on.
inline constexpr UiText ADD_TITLE = VOPA_TEXT("remote", "Bildschirm für weiteres Gerät freigeben");
inline constexpr UiText ADD_FOR =
    VOPA_TEXT("remote", "Der PC-Bildschirm wird zusätzlich für dieses Gerät sichtbar:");
// This holds because set_control builds controllers_ only from the watchers present at that
// moment, so a watcher added later is no controller until control is set again.
inline constexpr UiText ADD_QUESTION =
    VOPA_TEXT("remote",
              "Steuern darf es erst, wenn du die Steuerung sperrst und erneut erlaubst.\n\nBildschirm für "
              "dieses Gerät freigeben?");
inline constexpr UiText SHARING_ACTIVE = VOPA_TEXT("remote", "Handy-Bildschirmfreigabe ist aktiv");
inline constexpr UiText SHARE_FIRST = VOPA_TEXT("remote", "Aktiviere zuerst die Bildschirmfreigabe.");
inline constexpr UiText CONTROL_LOCKED = VOPA_TEXT("remote", "Handy-Steuerung wurde gesperrt");
inline constexpr UiText CONTROL_TITLE = VOPA_TEXT("remote", "Handy-Steuerung erlauben");
inline constexpr UiText CONTROL_FOR =
    VOPA_TEXT("remote", "Damit dürfen diese Geräte Maus- und Tastatureingaben an diesen PC senden:");
// The question states that the grant ends on stop or when the hub closes.
inline constexpr UiText CONTROL_QUESTION = VOPA_TEXT(
    "remote", "Die Freigabe gilt nur bis du sie stoppst oder den Hub schließt.\n\nSteuerung erlauben?");
// set_control keeps only ids that are watchers, so with no watcher there is nobody to grant
// control to.
inline constexpr UiText CONTROL_NOBODY =
    VOPA_TEXT("remote", "Noch kein Gerät darf den Bildschirm sehen. Gib ihn zuerst für ein Gerät frei.");
// The wording for a login that asked for the screen without consent.
inline constexpr UiText SOMEONE_WAITS = VOPA_TEXT("remote", "Ein Handy wartet auf die Bildschirmfreigabe");
inline constexpr UiText CONTROL_ALLOWED = VOPA_TEXT("remote", "Handy-Steuerung ist freigegeben");
inline constexpr UiText SHARING_STOPPED = VOPA_TEXT("remote", "Handy-Bildschirmfreigabe gestoppt");

// The sharing strip on the desktop page "mobile".
inline constexpr UiText STRIP_LABEL = VOPA_TEXT("remote", "🖥️ HANDY-BILDSCHIRM  ");
// The strip's three states, from control active down to off.
inline constexpr UiText STATE_CONTROL = VOPA_TEXT("remote", "STEUERUNG AKTIV");
inline constexpr UiText STATE_SHARING = VOPA_TEXT("remote", "BILDSCHIRM AKTIV");
inline constexpr UiText STATE_OFF = VOPA_TEXT("remote", "AUS");
inline constexpr UiText MODE_ALL = VOPA_TEXT("remote", "Alle Monitore");
// The note promises that sharing ends when the hub closes, which RemoteScreen::shut_down does by
// stopping sharing.
inline constexpr UiText STRIP_NOTE_ALL = VOPA_TEXT(
    "remote", "Alle Monitore • Nur für die freigegebenen Geräte • Freigabe endet beim Schließen des Hubs");
inline constexpr UiText STRIP_NOTE_PRIMARY = VOPA_TEXT(
    "remote", "Primärer Monitor • Nur für die freigegebenen Geräte • Freigabe endet beim Schließen des Hubs");
inline constexpr UiText SHARE_BUTTON = VOPA_TEXT("remote", "Bildschirm freigeben");
inline constexpr UiText LOCK_CONTROL = VOPA_TEXT("remote", "Steuerung sperren");
inline constexpr UiText ALLOW_CONTROL = VOPA_TEXT("remote", "Steuerung erlauben");
inline constexpr UiText STOP_SHARING = VOPA_TEXT("remote", "Freigabe stoppen");
inline constexpr UiText PRIMARY_BUTTON = VOPA_TEXT("remote", "Primär");
// The login as login_name() words it.
inline std::string waiting(const std::string& login) {
    // %1 receives the login's display text.
    return translated(VOPA_TEXT("remote", "Wartet auf Freigabe: %1"), {login});
}
inline constexpr UiText ALLOW_WAITING = VOPA_TEXT("remote", "Freigeben");

// The badge shown on the PC while a phone watches or controls; the names are the logins' (login_name).
inline constexpr UiText PHONE_WATCHES = VOPA_TEXT("remote", "Handy sieht zu");
inline constexpr UiText PHONE_CONTROLS = VOPA_TEXT("remote", "Handy steuert");
inline std::string phone_watches(const std::string& names) {
    // names is one text already joined by the caller and goes in place of %1.
    return translated(VOPA_TEXT("remote", "Handy sieht zu: %1"), {names});
}
inline std::string phone_controls(const std::string& names) {
    return translated(VOPA_TEXT("remote", "Handy steuert: %1"), {names});
}

// The remote-session log.
inline constexpr UiText LOG_TITLE = VOPA_TEXT("remote", "Letzte Bildschirmfreigaben");
inline constexpr UiText LOG_EMPTY = VOPA_TEXT("remote", "Noch keine Bildschirmfreigabe.");
inline constexpr UiText LOG_RUNNING = VOPA_TEXT("remote", "läuft");
inline constexpr UiText LOG_NO_VIEWER = VOPA_TEXT("remote", "kein Handy hat zugesehen");
// A trusted device by its name (the phone's own words), a code login by its address (may be empty).
inline std::string log_device(const std::string& name, bool tunnel) {
    // The tunnel flag picks the wording; the device name goes inside the quotation marks.
    return tunnel ? translated(VOPA_TEXT("remote", "Vertrautes Gerät „%1“ über den Cloud-Tunnel"), {name})
                  : translated(VOPA_TEXT("remote", "Vertrautes Gerät „%1“ im Heimnetz"), {name});
}
inline std::string log_code_login(const std::string& address, bool tunnel) {
    // An empty address gives the wording without any address.
    if (address.empty())
        return translated(tunnel ? VOPA_TEXT("remote", "Anmeldung mit Code über den Cloud-Tunnel")
                                 : VOPA_TEXT("remote", "Anmeldung mit Code im Heimnetz"));
    // Otherwise the address fills %1.
    return tunnel ? translated(VOPA_TEXT("remote", "Anmeldung mit Code %1 über den Cloud-Tunnel"), {address})
                  : translated(VOPA_TEXT("remote", "Anmeldung mit Code %1 im Heimnetz"), {address});
}

// A login as the PC user sees it: a trusted device by its name, a code login by its address; with
// where it came from when `via`.
inline std::string device_login(const std::string& name) {
    // The device name is only wrapped in quotation marks.
    return translated(VOPA_TEXT("remote", "„%1“"), {name});
}
inline constexpr UiText CODE_LOGIN = VOPA_TEXT("remote", "Code-Login");
inline std::string code_login(const std::string& address) {
    // The address follows the label after a bullet.
    return translated(VOPA_TEXT("remote", "Code-Login • %1"), {address});
}
inline std::string via_tunnel(const std::string& login) {
    // The via_* wrappers add the origin to a text already built by device_login or code_login.
    return translated(VOPA_TEXT("remote", "%1 (über den Cloud-Tunnel)"), {login});
}
inline std::string via_home(const std::string& login) {
    return translated(VOPA_TEXT("remote", "%1 (im Heimnetz)"), {login});
}

}  // namespace vopa::remote::texts
