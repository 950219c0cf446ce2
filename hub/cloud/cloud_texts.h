// The cloud tunnel's texts. The boxes on the desktop page "mobile" stay German in both interface
// languages, as the rest of that page does; the dialogs and the status line are translated.
#pragma once

#include <string>
#include <string_view>

namespace vopa::cloud::texts {

// Confirmation before the first activation.
inline constexpr std::string_view CONFIRM_TITLE = "Vopa Cloud aktivieren";
inline constexpr std::string_view CONFIRM_REACH =
    "Der Handy Web Hub wird über eine temporäre HTTPS-Cloud-Adresse aus dem Internet erreichbar.";
inline constexpr std::string_view CONFIRM_CODE =
    "Zugriff auf den Hub ist erst nach Eingabe des 6-stelligen Verbindungscodes möglich. Ein neuer "
    "Cloud-Start erzeugt einen neuen Code und eine neue Cloud-Adresse.";
inline constexpr std::string_view CONFIRM_QUESTION = "Vopa Cloud jetzt aktivieren?";

// Progress of a start, also shown in the status line.
inline constexpr std::string_view PREPARING = "Vopa Cloud wird vorbereitet …";
inline constexpr std::string_view LOADING = "Cloud-Komponente wird geladen …";
inline std::string loading_percent(long long percent) {
    return std::string(LOADING) + " " + std::to_string(percent) + " %";
}
inline constexpr std::string_view CONNECTING = "Sichere Cloud-Verbindung wird aufgebaut …";
inline constexpr std::string_view ONLINE = "Vopa Cloud ist online";
inline constexpr std::string_view STOPPED = "Vopa Cloud gestoppt";
inline constexpr std::string_view START_FAILED_PREFIX = "Cloud konnte nicht gestartet werden: ";
inline std::string start_failed(const std::string& reason) {
    return std::string(START_FAILED_PREFIX) + reason;
}

// Reasons a start fails.
inline constexpr std::string_view DOWNLOAD_SHORT = "Cloud-Komponente wurde unvollständig geladen.";
inline constexpr std::string_view DOWNLOAD_INVALID = "Ungültige Cloud-Komponente empfangen.";
inline constexpr std::string_view NO_RELEASE_FOR_MACHINE =
    "Für dieses System gibt es keine geprüfte Cloud-Komponente.";
inline constexpr std::string_view PHONE_SERVER_FAILED = "Der Handy Web Hub konnte nicht gestartet werden.";
inline constexpr std::string_view NO_ADDRESS =
    "Cloud-Adresse konnte nicht erstellt werden. Bitte Internetverbindung prüfen.";
inline constexpr std::string_view TOOL_NOT_STARTED = "Cloud-Komponente konnte nicht gestartet werden.";

// The error dialog (titled with the hub's name).
inline constexpr std::string_view ERROR_HEADLINE = "Vopa Cloud konnte nicht gestartet werden.";

// The cloud box.
inline constexpr std::string_view BOX_TITLE = "☁ VOPA CLOUD ";
inline constexpr std::string_view STATE_ONLINE = "ONLINE";
inline constexpr std::string_view STATE_STARTING = "VERBINDET …";
inline constexpr std::string_view STATE_OFF = "AUS";
inline constexpr std::string_view BOX_INTRO =
    "Damit erreichst du deinen Hub auch über mobile Daten oder ein anderes WLAN. Der PC-Hub muss dafür "
    "geöffnet bleiben.";
inline constexpr std::string_view PROGRESS_UNKNOWN = "Cloud wird vorbereitet …";
inline constexpr std::string_view ACTIVATE = "☁ Cloud-Netzwerk aktivieren";
inline constexpr std::string_view ACTIVATE_NOTE =
    "Beim ersten Aktivieren lädt der Hub die offizielle Cloudflare-Tunnel-Komponente einmalig in seinen "
    "AppData-Ordner. Es wird kein Port am Router geöffnet.";
inline constexpr std::string_view ADDRESS_LABEL = "Cloud-Adresse";
inline constexpr std::string_view COPY_LINK = "Link kopieren";
inline constexpr std::string_view CODE_LABEL = "Verbindungscode";
inline constexpr std::string_view NEW_CODE = "Neuer Code";
inline constexpr std::string_view TEST_CLOUD = "Cloud testen";
inline constexpr std::string_view STOP_CLOUD = "Cloud stoppen";
inline constexpr std::string_view ONLINE_NOTE =
    "🔐 Jede neue Cloud-Aktivierung erzeugt eine neue Adresse und einen neuen 6-stelligen Code. Alte "
    "Browser-Sitzungen werden ungültig, sobald du den Code erneuerst oder die Cloud stoppst.";

// The box "Cloud-Schutz".
inline constexpr std::string_view PROTECTION_TITLE = "Cloud-Schutz";
inline constexpr std::string_view PROTECTION_LINES[] = {
    "🔢 Zugriff erst nach richtigem 6-stelligen Verbindungscode",
    "🛡️ Rate-Limit gegen wiederholtes Code-Raten",
    "🔁 Neuer Code meldet bestehende Handy-Sitzungen ab",
    "🚫 Keine Router-Portfreigabe nötig – Verbindung wird vom PC nach außen aufgebaut",
    "🔒 Öffentliche Cloud-Verbindung läuft über HTTPS",
};
inline constexpr std::string_view PROTECTION_NOTE =
    "Hinweis: Der kostenlose Quick-Tunnel ist eine temporäre Cloud-Adresse und kann sich bei jedem Start "
    "ändern. Für eine feste eigene Domain kann später ein eigener Cloudflare-Tunnel hinterlegt werden.";

}  // namespace vopa::cloud::texts
