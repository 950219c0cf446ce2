<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>pairing</name>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="14"/>
        <source>Zu viele Kopplungsanfragen. Bitte kurz warten.</source>
        <translation>Too many pairing requests. Please wait a moment.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="15"/>
        <source>Kopplung abgelaufen</source>
        <translation>Pairing expired</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="17"/>
        <source>Der QR-Code ist abgelaufen. Erzeuge am PC einen neuen.</source>
        <translation>The QR code has expired. Make a new one on the PC.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="21"/>
        <source>📱 Code auf diesem Handy anzeigen</source>
        <translation>📱 Show a code on this phone</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="22"/>
        <source>Gib diesen Code im Vopa Hub am PC ein:</source>
        <translation>Enter this code in Vopa Hub on the PC:</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="23"/>
        <source>Warte auf Bestätigung am PC …</source>
        <translation>Waiting for confirmation on the PC …</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="24"/>
        <source>Kopplungscode: %1</source>
        <translation>Pairing code: %1</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="25"/>
        <source>Code abgelaufen.</source>
        <translation>Code expired.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="26"/>
        <source>✓ Gekoppelt – öffne Hub …</source>
        <translation>✓ Paired – opening the hub …</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="27"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="31"/>
        <source>Handy</source>
        <translation>Phone</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pairing/pairing_texts.h" line="35"/>
        <source>📱 HANDY-ANMELDUNG  •  %n vertrauenswürdige Geräte</source>
        <translation>
            <numerusform>📱 PHONE SIGN-IN  •  %n trusted device</numerusform>
            <numerusform>📱 PHONE SIGN-IN  •  %n trusted devices</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="38"/>
        <source>Code auf dem Handy anzeigen und am PC bestätigen – oder QR scannen. Gespeicherte Geräte umgehen später den 6-stelligen Hub-Code.</source>
        <translation>Show a code on the phone and confirm it on the PC – or scan the QR code. Saved devices skip the 6-digit hub code later.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="42"/>
        <source>Handy-Code eingeben</source>
        <translation>Enter phone code</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="43"/>
        <source>QR-Code anzeigen</source>
        <translation>Show QR code</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="44"/>
        <source>Gespeicherte Geräte löschen</source>
        <translation>Delete saved devices</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="47"/>
        <source>Vertrauenswürdige Geräte</source>
        <translation>Trusted devices</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="48"/>
        <source>Noch keine Geräte gekoppelt.</source>
        <translation>No devices paired yet.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="51"/>
        <source>Gekoppelt: %1  •  Zuletzt verwendet: %2</source>
        <translation>Paired: %1  •  Last used: %2</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="53"/>
        <source>noch nicht verwendet</source>
        <translation>not used yet</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="54"/>
        <source>Widerrufen</source>
        <translation>Revoke</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="55"/>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="58"/>
        <source>Gerät umbenennen</source>
        <translation>Rename device</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="59"/>
        <source>Neuer Name für dieses Gerät:</source>
        <translation>New name for this device:</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="60"/>
        <source>Der Name darf nicht leer sein.</source>
        <translation>The name must not be empty.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="62"/>
        <source>Der Name darf höchstens 64 Zeichen lang sein.</source>
        <translation>The name may be at most 64 characters long.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="63"/>
        <source>Gerät umbenannt</source>
        <translation>Device renamed</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="66"/>
        <source>Handy koppeln</source>
        <translation>Pair phone</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="68"/>
        <source>Gib den 6-stelligen Code ein, der auf deinem Handy angezeigt wird:</source>
        <translation>Enter the 6-digit code shown on your phone:</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="70"/>
        <source>Der Handy-Code ist falsch oder bereits abgelaufen.</source>
        <translation>The phone code is wrong or has already expired.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="72"/>
        <source>Handy erfolgreich als vertrauenswürdiges Gerät bestätigt</source>
        <translation>Phone confirmed as a trusted device</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="74"/>
        <source>Handy bestätigt.

Der Browser meldet sich jetzt automatisch an und bleibt als vertrauenswürdiges Gerät gespeichert.</source>
        <translation>Phone confirmed.

The browser now signs in automatically and stays saved as a trusted device.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="79"/>
        <source>Vopa Handy QR-Anmeldung</source>
        <translation>Vopa phone QR sign-in</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="80"/>
        <source>Vopa Handy QR-Anmeldung – verwendet</source>
        <translation>Vopa phone QR sign-in – used</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="81"/>
        <source>Mit der Handy-Kamera scannen</source>
        <translation>Scan with the phone camera</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="83"/>
        <source>Der QR-Code ist 3 Minuten gültig und koppelt genau ein Gerät. Danach bleibt dieses Gerät gespeichert, bis du es im Hub widerrufst.</source>
        <translation>The QR code is valid for 3 minutes and pairs exactly one device. That device then stays saved until you revoke it in the hub.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="86"/>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="87"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="90"/>
        <source>✓ Verwendet – gekoppelt: %1</source>
        <translation>✓ Used – paired: %1</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="94"/>
        <source>QR-Modul konnte nicht geladen werden: %1</source>
        <translation>The QR module could not be loaded: %1</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="99"/>
        <source>Es sind keine dauerhaft angemeldeten Geräte gespeichert.</source>
        <translation>No permanently signed-in devices are saved.</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="100"/>
        <source>Gespeicherte Handys abmelden</source>
        <translation>Sign out saved phones</translation>
    </message>
    <message numerus="yes">
        <location filename="../../pairing/pairing_texts.h" line="102"/>
        <source>%n vertrauenswürdige Geräte wirklich löschen?

Diese Geräte müssen danach wieder per Code oder QR gekoppelt werden.</source>
        <translation>
            <numerusform>Really delete %n trusted device?

It will have to be paired again by code or QR afterwards.</numerusform>
            <numerusform>Really delete %n trusted devices?

These devices will have to be paired again by code or QR afterwards.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="108"/>
        <source>Gespeicherte Handy-Anmeldungen wurden widerrufen</source>
        <translation>Saved phone sign-ins were revoked</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="109"/>
        <source>Gerät abmelden</source>
        <translation>Sign out device</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="112"/>
        <source>Dieses Gerät wirklich abmelden?

%1</source>
        <translation>Really sign out this device?

%1</translation>
    </message>
    <message>
        <location filename="../../pairing/pairing_texts.h" line="114"/>
        <source>Gerät wurde abgemeldet</source>
        <translation>Device was signed out</translation>
    </message>
</context>
<context>
    <name>phone</name>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="21"/>
        <source>de</source>
        <translation>en</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="25"/>
        <source>Vopa Game Hub verbinden</source>
        <translation>Connect to Vopa Game Hub</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="27"/>
        <source>Mit dem normalen 6-stelligen Hub-Code anmelden oder dieses Handy dauerhaft koppeln.</source>
        <translation>Sign in with the usual 6-digit hub code or pair this phone permanently.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="29"/>
        <source>Hub-Code</source>
        <translation>Hub code</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="30"/>
        <source>Mit Hub-Code anmelden</source>
        <translation>Sign in with hub code</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="32"/>
        <source>🔒 Dauerhafte Geräte werden am PC bestätigt und können dort jederzeit widerrufen werden. Bildschirm-/Maussteuerung muss am PC weiterhin separat freigegeben werden.</source>
        <translation>🔒 Permanent devices are confirmed on the PC and can be revoked there at any time. Screen and mouse control still has to be allowed separately on the PC.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="35"/>
        <source>Code falsch</source>
        <translation>Wrong code</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="40"/>
        <source>Verbinde …</source>
        <translation>Connecting …</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="41"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="42"/>
        <source>📱 Dein Hub auf dem Handy</source>
        <translation>📱 Your hub on your phone</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="43"/>
        <source>Online-Games und Medien direkt auf dem Handy öffnen. Installierte PC-Spiele und Apps kannst du von hier aus starten oder stoppen.</source>
        <translation>Open online games and media right on your phone. Start or stop the games and apps installed on your PC from here.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="46"/>
        <source>PC-Spiele</source>
        <translation>PC games</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="47"/>
        <source>🎮 Spiele</source>
        <translation>🎮 Games</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="48"/>
        <source>🎬 Medien</source>
        <translation>🎬 Media</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="49"/>
        <source>🕘 Verlauf</source>
        <translation>🕘 History</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="50"/>
        <source>🖥️ PC Bildschirm</source>
        <translation>🖥️ PC screen</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="51"/>
        <source>Suchen …</source>
        <translation>Search …</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="52"/>
        <source>Deine PC-Spiele</source>
        <translation>Your PC games</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="53"/>
        <source>Lade Spiele …</source>
        <translation>Loading games …</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="54"/>
        <source>Deine Apps</source>
        <translation>Your Apps</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="55"/>
        <source>Filme, Videos &amp; Anime</source>
        <translation>Movies, Videos &amp; Anime</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="56"/>
        <source>PC Bildschirm &amp; Steuerung</source>
        <translation>PC screen &amp; control</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="57"/>
        <source>Letzte Nutzung</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="58"/>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="59"/>
        <source>Medien</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="60"/>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="61"/>
        <source>● PC verbunden</source>
        <translation>● PC connected</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="62"/>
        <source>○ PC nicht erreichbar – versuche erneut …</source>
        <translation>○ PC not reachable – trying again …</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="63"/>
        <source>PC nicht erreichbar</source>
        <translation>PC not reachable</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="64"/>
        <source>● LÄUFT</source>
        <translation>● RUNNING</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="65"/>
        <source>● BEREIT</source>
        <translation>● READY</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="66"/>
        <source>▶ Auf PC starten</source>
        <translation>▶ Start on PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="67"/>
        <source>📱 Auf Handy öffnen</source>
        <translation>📱 Open on phone</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="68"/>
        <source>Keine Spiele gefunden.</source>
        <translation>No games found.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="69"/>
        <source>Keine Apps gefunden.</source>
        <translation>No apps found.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="70"/>
        <source>Noch keine Online-Games.</source>
        <translation>No online games yet.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="71"/>
        <source>Noch keine Medienseiten gespeichert.</source>
        <translation>No media sites saved yet.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="72"/>
        <source>Noch kein Verlauf.</source>
        <translation>No history yet.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="73"/>
        <source>Ausgeführt</source>
        <translation>Done</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="74"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="78"/>
        <source>CrazyGames direkt auf dem Handy öffnen.</source>
        <translation>Open CrazyGames right on your phone.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="79"/>
        <source>Filme &amp; Serien</source>
        <translation>Movies &amp; series</translation>
    </message>
    <message>
        <location filename="../../phone/phone_page_texts.h" line="80"/>
        <source>Mediathek</source>
        <translation>Media library</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="13"/>
        <source>Zugriff nicht erlaubt</source>
        <translation>Access not allowed</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="14"/>
        <source>Nur lokales Netzwerk erlaubt</source>
        <translation>Only the local network is allowed</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="15"/>
        <source>Nicht angemeldet</source>
        <translation>Not signed in</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="16"/>
        <source>Nicht gefunden</source>
        <translation>Not found</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="17"/>
        <source>Unbekannter Hostname</source>
        <translation>Unknown host name</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="18"/>
        <source>Nur JSON-Anfragen</source>
        <translation>JSON requests only</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="19"/>
        <source>Anfrage einer fremden Seite abgelehnt</source>
        <translation>Request from a foreign page refused</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="20"/>
        <source>Icon nicht verfügbar</source>
        <translation>Icon not available</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="22"/>
        <source>Zu viele Code-Versuche. Bitte später erneut versuchen.</source>
        <translation>Too many code attempts. Please try again later.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="24"/>
        <source>Anmeldungen mit Code über das Internet sind nach zu vielen falschen Codes gesperrt. Am PC können sie wieder erlaubt werden.</source>
        <translation>Code sign-ins over the internet are locked after too many wrong codes. They can be allowed again on the PC.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="29"/>
        <source>Über das Internet wurden zu viele falsche Codes eingegeben. Anmeldungen mit Code über das Internet sind gesperrt; Handys im Heimnetz und gekoppelte Handys sind nicht betroffen.</source>
        <translation>Too many wrong codes were entered over the internet. Code sign-ins over the internet are locked; phones in the home network and paired phones are not affected.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="32"/>
        <source>Anmeldung über das Internet wieder erlauben</source>
        <translation>Allow sign-ins over the internet again</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="33"/>
        <source>Verbindungscode ist falsch.</source>
        <translation>The connection code is wrong.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="36"/>
        <source>Spiel wird auf dem PC gestartet</source>
        <translation>Starting the game on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="37"/>
        <source>Spiel wird auf dem PC gestoppt</source>
        <translation>Stopping the game on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="38"/>
        <source>Spiel nicht gefunden</source>
        <translation>Game not found</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="39"/>
        <source>App wird auf dem PC gestartet</source>
        <translation>Starting the app on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="40"/>
        <source>App wird auf dem PC gestoppt</source>
        <translation>Stopping the app on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="41"/>
        <source>App nicht gefunden</source>
        <translation>App not found</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="42"/>
        <source>Online-Spiel wird auf dem PC gestartet</source>
        <translation>Starting the online game on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="43"/>
        <source>Online-Spiel nicht gefunden</source>
        <translation>Online game not found</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="44"/>
        <source>CrazyGames wird auf dem PC gestartet</source>
        <translation>Starting CrazyGames on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="45"/>
        <source>Aktion wird nicht unterstützt</source>
        <translation>Action not supported</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="47"/>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="49"/>
        <source>Kein Startziel gefunden</source>
        <translation>No start target found</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="52"/>
        <source>%1 wurde auf dem PC gestartet</source>
        <translation>%1 was started on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="55"/>
        <source>%1 wurde auf dem PC gestoppt</source>
        <translation>%1 was stopped on the PC</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="58"/>
        <source>%1 läuft bereits</source>
        <translation>%1 is already running</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="61"/>
        <source>%1 läuft nicht</source>
        <translation>%1 is not running</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="65"/>
        <source>%1 konnte nicht gestartet werden.</source>
        <translation>%1 could not be started.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="70"/>
        <source>%1 konnte nicht gestoppt werden.</source>
        <translation>%1 could not be stopped.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="75"/>
        <source>Handy Web Hub läuft: %1</source>
        <translation>Phone Web Hub running: %1</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="77"/>
        <source>Handy Web Hub gestoppt</source>
        <translation>Phone Web Hub stopped</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="78"/>
        <source>Neuer Handy-Verbindungscode erstellt</source>
        <translation>New phone connection code created</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="80"/>
        <source>Zu viele falsche Handy-Codes: ein neuer Verbindungscode wurde erstellt</source>
        <translation>Too many wrong phone codes: a new connection code was created</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="82"/>
        <source>Handy Web Hub konnte nicht gestartet werden.

%1</source>
        <translation>Phone Web Hub could not be started.

%1</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="84"/>
        <source>In Zwischenablage kopiert</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="88"/>
        <source>Handy Web Hub</source>
        <translation>Phone Web Hub</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="89"/>
        <source>📱 Handy &amp; Cloud Hub</source>
        <translation>📱 Phone &amp; Cloud Hub</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="91"/>
        <source>Nutze den Vopa Hub im Heimnetz oder öffne bei Bedarf ein temporäres, codegeschütztes Cloud-Netzwerk für den Zugriff von unterwegs.</source>
        <translation>Use Vopa Hub in your home network, or open a temporary, code-protected cloud network for access on the go when you need it.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="94"/>
        <source>🏠 HEIMNETZ </source>
        <translation>🏠 HOME NETWORK </translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="95"/>
        <source>AKTIV</source>
        <translation>ACTIVE</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="96"/>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="97"/>
        <source>Für Handy im gleichen Router-Netz. PC darf per LAN und das Handy per WLAN verbunden sein.</source>
        <translation>For a phone on the same router network. The PC may be connected by cable and the phone by Wi-Fi.</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="99"/>
        <source>🏠 Heimnetz-Hub starten</source>
        <translation>🏠 Start home network hub</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="100"/>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="101"/>
        <source>Verbindungscode:</source>
        <translation>Connection code:</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="102"/>
        <source>Auch erreichbar unter: %1</source>
        <translation>Also reachable at: %1</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="103"/>
        <source>Neuer Code</source>
        <translation>New code</translation>
    </message>
    <message>
        <location filename="../../phone/phone_texts.h" line="105"/>
        <source>Nach zu vielen falschen Code-Versuchen wurde der Code erneuert.</source>
        <translation>The code was renewed after too many wrong attempts.</translation>
    </message>
</context>
<context>
    <name>remote</name>
    <message>
        <location filename="../../remote/remote_texts.h" line="13"/>
        <source>Bildschirmfreigabe ist am PC aus</source>
        <translation>Screen sharing is off on the PC</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="14"/>
        <source>Bildschirmfreigabe ist am PC nicht aktiv.</source>
        <translation>Screen sharing is not active on the PC.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="15"/>
        <source>Steuerung wurde am PC nicht freigegeben.</source>
        <translation>Control has not been allowed on the PC.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="17"/>
        <source>Die Bildschirmfreigabe gilt noch nicht für dieses Gerät. Bitte am PC freigeben.</source>
        <translation>Screen sharing does not include this device yet. Please allow it on the PC.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="19"/>
        <source>Die Steuerung wurde am PC nicht für dieses Gerät freigegeben.</source>
        <translation>Control has not been allowed for this device on the PC.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="20"/>
        <source>Zu viele Eingaben.</source>
        <translation>Too many inputs.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="21"/>
        <source>Taste nicht erlaubt</source>
        <translation>Key not allowed</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="22"/>
        <source>Unbekannte Eingabe</source>
        <translation>Unknown input</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="25"/>
        <source>Eingabe fehlgeschlagen: %1</source>
        <translation>Input failed: %1</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="30"/>
        <source>Bildschirm konnte nicht geöffnet werden</source>
        <translation>The screen could not be opened</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="31"/>
        <source>Bildpuffer konnte nicht erstellt werden</source>
        <translation>The image buffer could not be created</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="32"/>
        <source>Bildschirmaufnahme fehlgeschlagen</source>
        <translation>Screen capture failed</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="33"/>
        <source>Bilddaten konnten nicht gelesen werden</source>
        <translation>The image data could not be read</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="38"/>
        <source>Die Bildschirmfreigabe muss zuerst im Vopa Hub auf dem PC aktiviert werden.</source>
        <translation>Screen sharing has to be turned on in Vopa Hub on the PC first.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="40"/>
        <source>Der PC teilt seinen Bildschirm, aber noch nicht mit diesem Gerät. Bitte am PC unter „Handy Web Hub“ freigeben.</source>
        <translation>The PC shares its screen, but not with this device yet. Please allow it on the PC under “Phone Web Hub”.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="43"/>
        <source>Bildschirm: prüfe …</source>
        <translation>Screen: checking …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="44"/>
        <source>Steuerung: prüfe …</source>
        <translation>Control: checking …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="45"/>
        <source>Bildschirm: AN</source>
        <translation>Screen: ON</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="46"/>
        <source>Bildschirm: WARTET</source>
        <translation>Screen: WAITING</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="47"/>
        <source>Bildschirm: AUS</source>
        <translation>Screen: OFF</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="48"/>
        <source>Steuerung: ERLAUBT</source>
        <translation>Control: ALLOWED</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="49"/>
        <source>Steuerung: GESPERRT</source>
        <translation>Control: LOCKED</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="50"/>
        <location filename="../../remote/remote_texts.h" line="120"/>
        <source>Alle Monitore</source>
        <translation>All monitors</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="51"/>
        <source>Primärer Monitor</source>
        <translation>Primary monitor</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="52"/>
        <source>Zoom zurücksetzen</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="53"/>
        <source>Vollbild verlassen</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="54"/>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="55"/>
        <source>Live-Stream wird vorbereitet …</source>
        <translation>Preparing the live stream …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="56"/>
        <source>Live-Stream verbindet …</source>
        <translation>Live stream connecting …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="57"/>
        <source>Stream verbindet neu …</source>
        <translation>Stream reconnecting …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="58"/>
        <source>Live-Bildschirm wird verbunden …</source>
        <translation>Connecting the live screen …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="59"/>
        <source>Verbindung zum PC wird wiederhergestellt …</source>
        <translation>Restoring the connection to the PC …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="60"/>
        <source>Text auf dem PC eingeben …</source>
        <translation>Type text on the PC …</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="61"/>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="62"/>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="63"/>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="64"/>
        <source>Pfeil links</source>
        <translation>Arrow left</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="65"/>
        <source>Pfeil hoch</source>
        <translation>Arrow up</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="66"/>
        <source>Pfeil runter</source>
        <translation>Arrow down</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="67"/>
        <source>Pfeil rechts</source>
        <translation>Arrow right</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="68"/>
        <source>Rücktaste</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="69"/>
        <source>Ziehen</source>
        <translation>Drag</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="70"/>
        <source>Steuerung gesperrt</source>
        <translation>Control locked</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="72"/>
        <source>Tippen = Linksklick • lange drücken = Rechtsklick • Ziehen = Drag &amp; Drop/Maus bewegen • zwei Finger auseinander = Zoom, zwei Finger hoch/runter = Scrollen • im Zoom verschiebt ein Finger das Bild, mit „Ziehen“ zieht er am PC; „1:1“ setzt den Zoom zurück • Strg, Alt, ⇧ und Win gelten für die nächste Taste oder den nächsten Tipp (Win zweimal = Startmenü) • Enter im Textfeld tippt den Text am PC, Enter im leeren Feld drückt Enter. Die Steuerung funktioniert nur, wenn sie am PC ausdrücklich freigegeben wurde. UAC-/Windows-Sicherheitsbildschirme werden nicht fernbedient.</source>
        <translation>Tap = left click • long press = right click • drag = drag &amp; drop / move the mouse • two fingers apart = zoom, two fingers up/down = scroll • when zoomed, one finger moves the picture, with “Drag” it drags on the PC; “1:1” resets the zoom • Ctrl, Alt, ⇧ and Win apply to the next key or the next tap (Win twice = Start menu) • Enter in the text field types the text on the PC, Enter in the empty field presses Enter. Control only works when it was explicitly allowed on the PC. UAC and Windows security screens cannot be controlled remotely.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="84"/>
        <location filename="../../remote/remote_texts.h" line="125"/>
        <source>Bildschirm freigeben</source>
        <translation>Share screen</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="86"/>
        <source>Der aktuell ausgewählte PC-Bildschirm wird für diese angemeldeten Geräte sichtbar:</source>
        <translation>The currently selected PC screen becomes visible to these signed-in devices:</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="87"/>
        <source>Zurzeit ist kein Handy angemeldet: Der Bildschirm bleibt unsichtbar, bis du ein Gerät freigibst.</source>
        <translation>No phone is signed in right now: the screen stays invisible until you allow a device.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="91"/>
        <source>Geräte, die sich später anmelden, musst du hier einzeln freigeben.

Die Steuerung bleibt zunächst AUS und muss separat freigegeben werden.

Bildschirm jetzt freigeben?</source>
        <translation>Devices that sign in later have to be allowed here one by one.

Control stays OFF for now and has to be allowed separately.

Share the screen now?</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="94"/>
        <source>Bildschirm für weiteres Gerät freigeben</source>
        <translation>Share the screen with another device</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="96"/>
        <source>Der PC-Bildschirm wird zusätzlich für dieses Gerät sichtbar:</source>
        <translation>The PC screen also becomes visible to this device:</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="98"/>
        <source>Steuern darf es erst, wenn du die Steuerung sperrst und erneut erlaubst.

Bildschirm für dieses Gerät freigeben?</source>
        <translation>It may only control the PC once you lock control and allow it again.

Share the screen with this device?</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="101"/>
        <source>Handy-Bildschirmfreigabe ist aktiv</source>
        <translation>Phone screen sharing is active</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="102"/>
        <source>Aktiviere zuerst die Bildschirmfreigabe.</source>
        <translation>Turn on screen sharing first.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="103"/>
        <source>Handy-Steuerung wurde gesperrt</source>
        <translation>Phone control was locked</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="104"/>
        <source>Handy-Steuerung erlauben</source>
        <translation>Allow phone control</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="106"/>
        <source>Damit dürfen diese Geräte Maus- und Tastatureingaben an diesen PC senden:</source>
        <translation>These devices may then send mouse and keyboard input to this PC:</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="107"/>
        <source>Die Freigabe gilt nur bis du sie stoppst oder den Hub schließt.

Steuerung erlauben?</source>
        <translation>This lasts only until you stop it or close the hub.

Allow control?</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="110"/>
        <source>Noch kein Gerät darf den Bildschirm sehen. Gib ihn zuerst für ein Gerät frei.</source>
        <translation>No device may see the screen yet. Share it with a device first.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="111"/>
        <source>Ein Handy wartet auf die Bildschirmfreigabe</source>
        <translation>A phone is waiting for screen sharing</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="112"/>
        <source>Handy-Steuerung ist freigegeben</source>
        <translation>Phone control is allowed</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="113"/>
        <source>Handy-Bildschirmfreigabe gestoppt</source>
        <translation>Phone screen sharing stopped</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="116"/>
        <source>🖥️ HANDY-BILDSCHIRM  </source>
        <translation>🖥️ PHONE SCREEN  </translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="117"/>
        <source>STEUERUNG AKTIV</source>
        <translation>CONTROL ACTIVE</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="118"/>
        <source>BILDSCHIRM AKTIV</source>
        <translation>SCREEN ACTIVE</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="119"/>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="121"/>
        <source>Alle Monitore • Nur für die freigegebenen Geräte • Freigabe endet beim Schließen des Hubs</source>
        <translation>All monitors • Only for the allowed devices • Sharing ends when the hub closes</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="123"/>
        <source>Primärer Monitor • Nur für die freigegebenen Geräte • Freigabe endet beim Schließen des Hubs</source>
        <translation>Primary monitor • Only for the allowed devices • Sharing ends when the hub closes</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="126"/>
        <source>Steuerung sperren</source>
        <translation>Lock control</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="127"/>
        <source>Steuerung erlauben</source>
        <translation>Allow control</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="128"/>
        <source>Freigabe stoppen</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="129"/>
        <source>Primär</source>
        <translation>Primary</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="132"/>
        <source>Wartet auf Freigabe: %1</source>
        <translation>Waiting to be allowed: %1</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="134"/>
        <source>Freigeben</source>
        <translation>Allow</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="137"/>
        <source>Handy sieht zu</source>
        <translation>Phone is watching</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="138"/>
        <source>Handy steuert</source>
        <translation>Phone is in control</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="140"/>
        <source>Handy sieht zu: %1</source>
        <translation>Phone is watching: %1</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="143"/>
        <source>Handy steuert: %1</source>
        <translation>Phone is in control: %1</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="147"/>
        <source>Letzte Bildschirmfreigaben</source>
        <translation>Recent screen sharing</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="148"/>
        <source>Noch keine Bildschirmfreigabe.</source>
        <translation>No screen sharing yet.</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="149"/>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="150"/>
        <source>kein Handy hat zugesehen</source>
        <translation>no phone watched</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="153"/>
        <source>Vertrautes Gerät „%1“ über den Cloud-Tunnel</source>
        <translation>Trusted device “%1” through the cloud tunnel</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="154"/>
        <source>Vertrautes Gerät „%1“ im Heimnetz</source>
        <translation>Trusted device “%1” in the home network</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="158"/>
        <source>Anmeldung mit Code über den Cloud-Tunnel</source>
        <translation>Code sign-in through the cloud tunnel</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="159"/>
        <source>Anmeldung mit Code im Heimnetz</source>
        <translation>Code sign-in in the home network</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="160"/>
        <source>Anmeldung mit Code %1 über den Cloud-Tunnel</source>
        <translation>Code sign-in %1 through the cloud tunnel</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="161"/>
        <source>Anmeldung mit Code %1 im Heimnetz</source>
        <translation>Code sign-in %1 in the home network</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="167"/>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="169"/>
        <source>Code-Login</source>
        <translation>Code login</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="171"/>
        <source>Code-Login • %1</source>
        <translation>Code login • %1</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="174"/>
        <source>%1 (über den Cloud-Tunnel)</source>
        <translation>%1 (through the cloud tunnel)</translation>
    </message>
    <message>
        <location filename="../../remote/remote_texts.h" line="177"/>
        <source>%1 (im Heimnetz)</source>
        <translation>%1 (in the home network)</translation>
    </message>
</context>
<context>
    <name>stores</name>
    <message numerus="yes">
        <location filename="../../foundation/store_texts.h" line="15"/>
        <source>%1 war beschädigt. Gerettete Einträge: %n. Die beschädigte Datei liegt unverändert als %2 im Datenordner.</source>
        <translation>
            <numerusform>%1 was damaged. Entries saved: %n. The damaged file is kept unchanged as %2 in the data folder.</numerusform>
            <numerusform>%1 was damaged. Entries saved: %n. The damaged file is kept unchanged as %2 in the data folder.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../foundation/store_texts.h" line="23"/>
        <source>Der Datenordner kann nicht beschrieben werden:
%1

%2</source>
        <translation>The data folder cannot be written:
%1

%2</translation>
    </message>
    <message>
        <location filename="../../foundation/store_texts.h" line="30"/>
        <source>Vopa Game Hub läuft bereits; sein Fenster wurde nach vorn geholt.</source>
        <translation>Vopa Game Hub is already running; its window was brought to the front.</translation>
    </message>
    <message>
        <location filename="../../foundation/store_texts.h" line="33"/>
        <source>Vopa Game Hub läuft bereits mit dem Datenordner
%1
und antwortet nicht. Beende das laufende Programm, bevor du es neu startest.</source>
        <translation>Vopa Game Hub is already running with the data folder
%1
and does not answer. End the running program before starting it again.</translation>
    </message>
</context>
</TS>
