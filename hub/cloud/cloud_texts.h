// The cloud tunnel's texts: the confirmation, the progress in the status line, the reasons a start
// fails, and the cloud boxes on the desktop page "mobile".
#pragma once

#include <string>

#include "common/ui_text.h"

namespace vopa::cloud::texts {

// Confirmation before the first activation.
inline constexpr UiText CONFIRM_TITLE = VOPA_TEXT("cloud", "Vopa Cloud aktivieren");
inline constexpr UiText CONFIRM_REACH = VOPA_TEXT(
    "cloud", "Der Handy Web Hub wird über eine temporäre HTTPS-Cloud-Adresse aus dem Internet erreichbar.");
inline constexpr UiText CONFIRM_CODE =
    VOPA_TEXT("cloud",
              "Zugriff auf den Hub ist erst nach Eingabe des 6-stelligen Verbindungscodes möglich. Ein neuer "
              "Cloud-Start erzeugt einen neuen Code und eine neue Cloud-Adresse.");
inline constexpr UiText CONFIRM_QUESTION = VOPA_TEXT("cloud", "Vopa Cloud jetzt aktivieren?");

// Progress of a start, also shown in the status line.
inline constexpr UiText PREPARING = VOPA_TEXT("cloud", "Vopa Cloud wird vorbereitet …");
inline constexpr UiText LOADING = VOPA_TEXT("cloud", "Cloud-Komponente wird geladen …");
// %1: the share loaded so far, in percent.
inline constexpr UiText LOADING_PERCENT = VOPA_TEXT("cloud", "Cloud-Komponente wird geladen … %1 %");
inline constexpr UiText CONNECTING = VOPA_TEXT("cloud", "Sichere Cloud-Verbindung wird aufgebaut …");
inline constexpr UiText ONLINE = VOPA_TEXT("cloud", "Vopa Cloud ist online");
inline constexpr UiText STOPPED = VOPA_TEXT("cloud", "Vopa Cloud gestoppt");
// %1: the reason.
inline constexpr UiText START_FAILED = VOPA_TEXT("cloud", "Cloud konnte nicht gestartet werden: %1");

// Reasons a start fails.
inline constexpr UiText DOWNLOAD_SHORT = VOPA_TEXT("cloud", "Cloud-Komponente wurde unvollständig geladen.");
inline constexpr UiText DOWNLOAD_INVALID = VOPA_TEXT("cloud", "Ungültige Cloud-Komponente empfangen.");
inline constexpr UiText DOWNLOAD_UNREACHABLE = VOPA_TEXT(
    "cloud",
    "Cloud-Komponente konnte nicht geladen werden: Server nicht erreichbar. Bitte Internetverbindung "
    "prüfen.");
inline constexpr UiText DOWNLOAD_TIMED_OUT = VOPA_TEXT(
    "cloud", "Cloud-Komponente konnte nicht geladen werden: Der Server hat nicht rechtzeitig geantwortet.");
// %1: the HTTP status.
inline constexpr UiText DOWNLOAD_REFUSED =
    VOPA_TEXT("cloud", "Cloud-Komponente konnte nicht geladen werden: Der Server antwortet mit HTTP %1.");
inline constexpr UiText DOWNLOAD_FAILED = VOPA_TEXT("cloud", "Cloud-Komponente konnte nicht geladen werden.");
// %1: the file or folder.
inline constexpr UiText NOT_SAVED =
    VOPA_TEXT("cloud", "Cloud-Komponente konnte nicht gespeichert werden: %1");
inline constexpr UiText NO_RELEASE_FOR_MACHINE =
    VOPA_TEXT("cloud", "Für dieses System gibt es keine geprüfte Cloud-Komponente.");
inline constexpr UiText PHONE_SERVER_FAILED =
    VOPA_TEXT("cloud", "Der Handy Web Hub konnte nicht gestartet werden.");
inline constexpr UiText NO_ADDRESS =
    VOPA_TEXT("cloud", "Cloud-Adresse konnte nicht erstellt werden. Bitte Internetverbindung prüfen.");
inline constexpr UiText TOOL_NOT_STARTED =
    VOPA_TEXT("cloud", "Cloud-Komponente konnte nicht gestartet werden.");
inline constexpr UiText UNEXPECTED = VOPA_TEXT("cloud", "Unerwarteter Fehler. Details stehen im Protokoll.");

// The error dialog (titled with the hub's name).
inline constexpr UiText ERROR_HEADLINE = VOPA_TEXT("cloud", "Vopa Cloud konnte nicht gestartet werden.");

// The cloud box.
inline constexpr UiText BOX_TITLE = VOPA_TEXT("cloud", "☁ VOPA CLOUD ");
inline constexpr UiText STATE_ONLINE = VOPA_TEXT("cloud", "ONLINE");
inline constexpr UiText STATE_STARTING = VOPA_TEXT("cloud", "VERBINDET …");
inline constexpr UiText STATE_OFF = VOPA_TEXT("cloud", "AUS");
inline constexpr UiText BOX_INTRO =
    VOPA_TEXT("cloud",
              "Damit erreichst du deinen Hub auch über mobile Daten oder ein anderes WLAN. Der PC-Hub muss "
              "dafür geöffnet bleiben.");
inline constexpr UiText PROGRESS_UNKNOWN = VOPA_TEXT("cloud", "Cloud wird vorbereitet …");
inline constexpr UiText ACTIVATE = VOPA_TEXT("cloud", "☁ Cloud-Netzwerk aktivieren");
inline constexpr UiText ACTIVATE_NOTE =
    VOPA_TEXT("cloud",
              "Beim ersten Aktivieren lädt der Hub die offizielle Cloudflare-Tunnel-Komponente einmalig in "
              "seinen AppData-Ordner. Es wird kein Port am Router geöffnet.");
inline constexpr UiText ADDRESS_LABEL = VOPA_TEXT("cloud", "Cloud-Adresse");
inline constexpr UiText COPY_LINK = VOPA_TEXT("cloud", "Link kopieren");
inline constexpr UiText CODE_LABEL = VOPA_TEXT("cloud", "Verbindungscode");
inline constexpr UiText NEW_CODE = VOPA_TEXT("cloud", "Neuer Code");
inline constexpr UiText TEST_CLOUD = VOPA_TEXT("cloud", "Cloud testen");
inline constexpr UiText STOP_CLOUD = VOPA_TEXT("cloud", "Cloud stoppen");
inline constexpr UiText ONLINE_NOTE =
    VOPA_TEXT("cloud",
              "🔐 Jede neue Cloud-Aktivierung erzeugt eine neue Adresse und einen neuen 6-stelligen Code. "
              "Alte Browser-Sitzungen werden ungültig, sobald du den Code erneuerst oder die Cloud stoppst.");

// The box "Cloud-Schutz".
inline constexpr UiText PROTECTION_TITLE = VOPA_TEXT("cloud", "Cloud-Schutz");
inline constexpr UiText PROTECTION_LINES[] = {
    VOPA_TEXT("cloud", "🔢 Zugriff erst nach richtigem 6-stelligen Verbindungscode"),
    VOPA_TEXT("cloud", "🛡️ Rate-Limit gegen wiederholtes Code-Raten"),
    VOPA_TEXT("cloud", "🔁 Neuer Code meldet bestehende Handy-Sitzungen ab"),
    VOPA_TEXT("cloud", "🚫 Keine Router-Portfreigabe nötig – Verbindung wird vom PC nach außen aufgebaut"),
    VOPA_TEXT("cloud", "🔒 Öffentliche Cloud-Verbindung läuft über HTTPS"),
};
inline constexpr UiText PROTECTION_NOTE =
    VOPA_TEXT("cloud",
              "Hinweis: Der kostenlose Quick-Tunnel ist eine temporäre Cloud-Adresse und kann sich bei jedem "
              "Start ändern. Für eine feste eigene Domain kann später ein eigener Cloudflare-Tunnel "
              "hinterlegt werden.");

}  // namespace vopa::cloud::texts
