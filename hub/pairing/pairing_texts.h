// The texts of trusted phones and pairing: the answers phones get, the pairing part of their login page,
// the pairing strip and the device list on the desktop page "mobile", its dialogs and status lines.
#pragma once

#include <string>

#include "common/ui_text.h"
#include "hub/phone/phone_page_texts.h"

namespace vopa::pairing::texts {

// Answers to the phone.
inline constexpr UiText TOO_MANY_REQUESTS =
    VOPA_TEXT("pairing", "Zu viele Kopplungsanfragen. Bitte kurz warten.");
inline constexpr UiText PAIRING_EXPIRED = VOPA_TEXT("pairing", "Kopplung abgelaufen");
inline constexpr UiText QR_EXPIRED =
    VOPA_TEXT("pairing", "Der QR-Code ist abgelaufen. Erzeuge am PC einen neuen.");

// The pairing part of the login page and its script.
inline constexpr phone::PageText LOGIN_PART[] = {
    {"pair_button", VOPA_TEXT("pairing", "📱 Code auf diesem Handy anzeigen")},
    {"pair_enter", VOPA_TEXT("pairing", "Gib diesen Code im Vopa Hub am PC ein:")},
    {"pair_waiting", VOPA_TEXT("pairing", "Warte auf Bestätigung am PC …")},
    {"pair_notice", VOPA_TEXT("pairing", "Kopplungscode: %1")},
    {"pair_expired", VOPA_TEXT("pairing", "Code abgelaufen.")},
    {"pair_done", VOPA_TEXT("pairing", "✓ Gekoppelt – öffne Hub …")},
    {"pair_error", VOPA_TEXT("pairing", "Fehler")},
};

// The name of a device whose browser tells nothing about it.
inline constexpr UiText DEFAULT_DEVICE = VOPA_TEXT("pairing", "Handy");

// The pairing strip.
inline std::string strip_label(std::size_t devices) {
    return translated_n(VOPA_TEXT_N("pairing", "📱 HANDY-ANMELDUNG  •  %n vertrauenswürdige Geräte"),
                        static_cast<long long>(devices));
}
inline constexpr UiText STRIP_NOTE = VOPA_TEXT(
    "pairing",
    "Code auf dem Handy anzeigen und am PC bestätigen – oder QR scannen. Gespeicherte Geräte umgehen "
    "später den 6-stelligen Hub-Code.");
inline constexpr UiText ENTER_CODE = VOPA_TEXT("pairing", "Handy-Code eingeben");
inline constexpr UiText SHOW_QR = VOPA_TEXT("pairing", "QR-Code anzeigen");
inline constexpr UiText REVOKE_ALL = VOPA_TEXT("pairing", "Gespeicherte Geräte löschen");

// The device list below the strip.
inline constexpr UiText LIST_TITLE = VOPA_TEXT("pairing", "Vertrauenswürdige Geräte");
inline constexpr UiText LIST_EMPTY = VOPA_TEXT("pairing", "Noch keine Geräte gekoppelt.");
// Both times already in the interface language.
inline std::string device_times(const std::string& paired, const std::string& used) {
    return translated(VOPA_TEXT("pairing", "Gekoppelt: %1  •  Zuletzt verwendet: %2"), {paired, used});
}
inline constexpr UiText NEVER_USED = VOPA_TEXT("pairing", "noch nicht verwendet");
inline constexpr UiText REVOKE_ONE = VOPA_TEXT("pairing", "Widerrufen");
inline constexpr UiText RENAME_ONE = VOPA_TEXT("pairing", "Umbenennen");

// Renaming a device.
inline constexpr UiText RENAME_TITLE = VOPA_TEXT("pairing", "Gerät umbenennen");
inline constexpr UiText RENAME_PROMPT = VOPA_TEXT("pairing", "Neuer Name für dieses Gerät:");
inline constexpr UiText RENAME_EMPTY = VOPA_TEXT("pairing", "Der Name darf nicht leer sein.");
inline constexpr UiText RENAME_TOO_LONG =
    VOPA_TEXT("pairing", "Der Name darf höchstens 64 Zeichen lang sein.");
inline constexpr UiText RENAMED_STATUS = VOPA_TEXT("pairing", "Gerät umbenannt");

// Approval by code.
inline constexpr UiText APPROVE_TITLE = VOPA_TEXT("pairing", "Handy koppeln");
inline constexpr UiText APPROVE_PROMPT =
    VOPA_TEXT("pairing", "Gib den 6-stelligen Code ein, der auf deinem Handy angezeigt wird:");
inline constexpr UiText APPROVE_WRONG =
    VOPA_TEXT("pairing", "Der Handy-Code ist falsch oder bereits abgelaufen.");
inline constexpr UiText APPROVED_STATUS =
    VOPA_TEXT("pairing", "Handy erfolgreich als vertrauenswürdiges Gerät bestätigt");
inline constexpr UiText APPROVED =
    VOPA_TEXT("pairing",
              "Handy bestätigt.\n\nDer Browser meldet sich jetzt automatisch an und bleibt als "
              "vertrauenswürdiges Gerät gespeichert.");

// The QR window.
inline constexpr UiText QR_TITLE = VOPA_TEXT("pairing", "Vopa Handy QR-Anmeldung");
inline constexpr UiText QR_USED_TITLE = VOPA_TEXT("pairing", "Vopa Handy QR-Anmeldung – verwendet");
inline constexpr UiText QR_SCAN = VOPA_TEXT("pairing", "Mit der Handy-Kamera scannen");
inline constexpr UiText QR_NOTE =
    VOPA_TEXT("pairing",
              "Der QR-Code ist 3 Minuten gültig und koppelt genau ein Gerät. Danach bleibt dieses Gerät "
              "gespeichert, bis du es im Hub widerrufst.");
inline constexpr UiText COPY_LINK = VOPA_TEXT("pairing", "Link kopieren");
inline constexpr UiText CLOSE = VOPA_TEXT("pairing", "Schließen");
// The device's name comes from the phone (its own words).
inline std::string qr_used(const std::string& device) {
    return translated(VOPA_TEXT("pairing", "✓ Verwendet – gekoppelt: %1"), {device});
}
// The reason comes from the QR library.
inline std::string qr_unavailable(const std::string& reason) {
    return translated(VOPA_TEXT("pairing", "QR-Modul konnte nicht geladen werden: %1"), {reason});
}

// Revoking.
inline constexpr UiText NO_DEVICES =
    VOPA_TEXT("pairing", "Es sind keine dauerhaft angemeldeten Geräte gespeichert.");
inline constexpr UiText REVOKE_TITLE = VOPA_TEXT("pairing", "Gespeicherte Handys abmelden");
inline std::string revoke_question(std::size_t devices) {
    return translated_n(VOPA_TEXT_N("pairing",
                                    "%n vertrauenswürdige Geräte wirklich löschen?\n\nDiese Geräte müssen "
                                    "danach wieder per Code oder QR gekoppelt werden."),
                        static_cast<long long>(devices));
}
inline constexpr UiText REVOKED_STATUS =
    VOPA_TEXT("pairing", "Gespeicherte Handy-Anmeldungen wurden widerrufen");
inline constexpr UiText REVOKE_ONE_TITLE = VOPA_TEXT("pairing", "Gerät abmelden");
// The device's name stands on its own line below the question.
inline std::string revoke_one_question(const std::string& device) {
    return translated(VOPA_TEXT("pairing", "Dieses Gerät wirklich abmelden?\n\n%1"), {device});
}
inline constexpr UiText REVOKED_ONE_STATUS = VOPA_TEXT("pairing", "Gerät wurde abgemeldet");

}  // namespace vopa::pairing::texts
