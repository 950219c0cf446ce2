// The German texts of trusted phones and pairing: the answers phones get, the pairing strip and the
// device list on the desktop page "mobile", its dialogs and status lines. The desktop texts have their
// English forms in the interface catalogue; the phone's answers and pages stay German.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vopa::pairing::texts {

// Answers to the phone.
inline constexpr std::string_view TOO_MANY_REQUESTS = "Zu viele Kopplungsanfragen. Bitte kurz warten.";
inline constexpr std::string_view PAIRING_EXPIRED = "Kopplung abgelaufen";
inline constexpr std::string_view QR_EXPIRED = "Der QR-Code ist abgelaufen. Erzeuge am PC einen neuen.";

// Device names.
inline constexpr std::string_view DEFAULT_DEVICE = "Handy";

// The pairing strip.
inline constexpr std::string_view STRIP_LABEL = "📱 HANDY-ANMELDUNG  •  ";
inline constexpr std::string_view DEVICE_COUNT = " vertrauenswürdige(s) Gerät(e)";
inline constexpr std::string_view STRIP_NOTE =
    "Code auf dem Handy anzeigen und am PC bestätigen – oder QR scannen. Gespeicherte Geräte umgehen "
    "später den 6-stelligen Hub-Code.";
inline constexpr std::string_view ENTER_CODE = "Handy-Code eingeben";
inline constexpr std::string_view SHOW_QR = "QR-Code anzeigen";
inline constexpr std::string_view REVOKE_ALL = "Gespeicherte Geräte löschen";

// The device list below the strip.
inline constexpr std::string_view LIST_TITLE = "Vertrauenswürdige Geräte";
inline constexpr std::string_view LIST_EMPTY = "Noch keine Geräte gekoppelt.";
inline constexpr std::string_view PAIRED_ON = "Gekoppelt: ";
inline constexpr std::string_view LAST_USED = "Zuletzt verwendet: ";
inline constexpr std::string_view NEVER_USED = "noch nicht verwendet";
inline constexpr std::string_view REVOKE_ONE = "Widerrufen";
inline constexpr std::string_view RENAME_ONE = "Umbenennen";

// Renaming a device.
inline constexpr std::string_view RENAME_TITLE = "Gerät umbenennen";
inline constexpr std::string_view RENAME_PROMPT = "Neuer Name für dieses Gerät:";
inline constexpr std::string_view RENAME_EMPTY = "Der Name darf nicht leer sein.";
inline constexpr std::string_view RENAME_TOO_LONG = "Der Name darf höchstens 64 Zeichen lang sein.";
inline constexpr std::string_view RENAMED_STATUS = "Gerät umbenannt";

// Approval by code.
inline constexpr std::string_view APPROVE_TITLE = "Handy koppeln";
inline constexpr std::string_view APPROVE_PROMPT =
    "Gib den 6-stelligen Code ein, der auf deinem Handy angezeigt wird:";
inline constexpr std::string_view APPROVE_WRONG = "Der Handy-Code ist falsch oder bereits abgelaufen.";
inline constexpr std::string_view APPROVED_STATUS =
    "Handy erfolgreich als vertrauenswürdiges Gerät bestätigt";
inline constexpr std::string_view APPROVED = "Handy bestätigt.";
inline constexpr std::string_view APPROVED_NOTE =
    "Der Browser meldet sich jetzt automatisch an und bleibt als vertrauenswürdiges Gerät gespeichert.";

// The QR window.
inline constexpr std::string_view QR_TITLE = "Vopa Handy QR-Anmeldung";
inline constexpr std::string_view QR_SCAN = "Mit der Handy-Kamera scannen";
inline constexpr std::string_view QR_NOTE =
    "Der QR-Code ist 3 Minuten gültig und koppelt genau ein Gerät. Danach bleibt dieses Gerät gespeichert, "
    "bis du es im Hub widerrufst.";
inline constexpr std::string_view COPY_LINK = "Link kopieren";
inline constexpr std::string_view CLOSE = "Schließen";
inline constexpr std::string_view QR_USED = "✓ Verwendet – gekoppelt: ";
inline constexpr std::string_view QR_USED_TITLE = "verwendet";
inline constexpr std::string_view QR_UNAVAILABLE = "QR-Modul konnte nicht geladen werden: ";

// Revoking.
inline constexpr std::string_view NO_DEVICES = "Es sind keine dauerhaft angemeldeten Geräte gespeichert.";
inline constexpr std::string_view REVOKE_TITLE = "Gespeicherte Handys abmelden";
inline constexpr std::string_view REVOKE_QUESTION = " vertrauenswürdige(s) Gerät(e) wirklich löschen?";
inline constexpr std::string_view REVOKE_NOTE =
    "Diese Geräte müssen danach wieder per Code oder QR gekoppelt werden.";
inline constexpr std::string_view REVOKED_STATUS = "Gespeicherte Handy-Anmeldungen wurden widerrufen";
inline constexpr std::string_view REVOKE_ONE_TITLE = "Gerät abmelden";
inline constexpr std::string_view REVOKE_ONE_QUESTION = "Dieses Gerät wirklich abmelden?";
inline constexpr std::string_view REVOKED_ONE_STATUS = "Gerät wurde abgemeldet";

}  // namespace vopa::pairing::texts
