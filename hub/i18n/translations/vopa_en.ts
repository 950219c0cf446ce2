<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>cloud</name>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="12"/>
        <source>Vopa Cloud aktivieren</source>
        <translation>Activate Vopa Cloud</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="13"/>
        <source>Der Handy Web Hub wird über eine temporäre HTTPS-Cloud-Adresse aus dem Internet erreichbar.</source>
        <translation>The phone web hub becomes reachable from the internet through a temporary HTTPS cloud address.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="16"/>
        <source>Zugriff auf den Hub ist erst nach Eingabe des 6-stelligen Verbindungscodes möglich. Ein neuer Cloud-Start erzeugt einen neuen Code und eine neue Cloud-Adresse.</source>
        <translation>The hub can only be accessed after entering the 6-digit connection code. Every new cloud start creates a new code and a new cloud address.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="19"/>
        <source>Vopa Cloud jetzt aktivieren?</source>
        <translation>Activate Vopa Cloud now?</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="22"/>
        <source>Vopa Cloud wird vorbereitet …</source>
        <translation>Preparing Vopa Cloud …</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="23"/>
        <source>Cloud-Komponente wird geladen …</source>
        <translation>Loading the cloud component …</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="25"/>
        <source>Cloud-Komponente wird geladen … %1 %</source>
        <translation>Loading the cloud component … %1 %</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="26"/>
        <source>Sichere Cloud-Verbindung wird aufgebaut …</source>
        <translation>Establishing a secure cloud connection …</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="27"/>
        <source>Vopa Cloud ist online</source>
        <translation>Vopa Cloud is online</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="28"/>
        <source>Vopa Cloud gestoppt</source>
        <translation>Vopa Cloud stopped</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="30"/>
        <source>Cloud konnte nicht gestartet werden: %1</source>
        <translation>Cloud could not be started: %1</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="33"/>
        <source>Cloud-Komponente wurde unvollständig geladen.</source>
        <translation>The cloud component was only partly downloaded.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="34"/>
        <source>Ungültige Cloud-Komponente empfangen.</source>
        <translation>Received an invalid cloud component.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="35"/>
        <source>Cloud-Komponente konnte nicht geladen werden: Server nicht erreichbar. Bitte Internetverbindung prüfen.</source>
        <translation>The cloud component could not be downloaded: the server cannot be reached. Please check the internet connection.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="39"/>
        <source>Cloud-Komponente konnte nicht geladen werden: Der Server hat nicht rechtzeitig geantwortet.</source>
        <translation>The cloud component could not be downloaded: the server did not answer in time.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="43"/>
        <source>Cloud-Komponente konnte nicht geladen werden: Der Server antwortet mit HTTP %1.</source>
        <translation>The cloud component could not be downloaded: the server answers with HTTP %1.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="44"/>
        <source>Cloud-Komponente konnte nicht geladen werden.</source>
        <translation>The cloud component could not be downloaded.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="47"/>
        <source>Cloud-Komponente konnte nicht gespeichert werden: %1</source>
        <translation>The cloud component could not be saved: %1</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="49"/>
        <source>Für dieses System gibt es keine geprüfte Cloud-Komponente.</source>
        <translation>There is no verified cloud component for this system.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="51"/>
        <source>Der Handy Web Hub konnte nicht gestartet werden.</source>
        <translation>The phone web hub could not be started.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="53"/>
        <source>Cloud-Adresse konnte nicht erstellt werden. Bitte Internetverbindung prüfen.</source>
        <translation>The cloud address could not be created. Please check the internet connection.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="55"/>
        <source>Cloud-Komponente konnte nicht gestartet werden.</source>
        <translation>The cloud component could not be started.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="56"/>
        <source>Unerwarteter Fehler. Details stehen im Protokoll.</source>
        <translation>Unexpected error. The log has the details.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="59"/>
        <source>Vopa Cloud konnte nicht gestartet werden.</source>
        <translation>Vopa Cloud could not be started.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="62"/>
        <source>☁ VOPA CLOUD </source>
        <translation>☁ VOPA CLOUD </translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="63"/>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="64"/>
        <source>VERBINDET …</source>
        <translation>CONNECTING …</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="65"/>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="67"/>
        <source>Damit erreichst du deinen Hub auch über mobile Daten oder ein anderes WLAN. Der PC-Hub muss dafür geöffnet bleiben.</source>
        <translation>This lets you reach your hub over mobile data or another Wi-Fi network too. The PC hub has to stay open for it.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="70"/>
        <source>Cloud wird vorbereitet …</source>
        <translation>Preparing the cloud …</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="71"/>
        <source>☁ Cloud-Netzwerk aktivieren</source>
        <translation>☁ Activate the cloud network</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="73"/>
        <source>Beim ersten Aktivieren lädt der Hub die offizielle Cloudflare-Tunnel-Komponente einmalig in seinen AppData-Ordner. Es wird kein Port am Router geöffnet.</source>
        <translation>On the first activation the hub downloads the official Cloudflare tunnel component once into its AppData folder. No port is opened on the router.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="76"/>
        <source>Cloud-Adresse</source>
        <translation>Cloud address</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="77"/>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="78"/>
        <source>Verbindungscode</source>
        <translation>Connection code</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="79"/>
        <source>Neuer Code</source>
        <translation>New code</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="80"/>
        <source>Cloud testen</source>
        <translation>Test the cloud</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="81"/>
        <source>Cloud stoppen</source>
        <translation>Stop the cloud</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="83"/>
        <source>🔐 Jede neue Cloud-Aktivierung erzeugt eine neue Adresse und einen neuen 6-stelligen Code. Alte Browser-Sitzungen werden ungültig, sobald du den Code erneuerst oder die Cloud stoppst.</source>
        <translation>🔐 Every new cloud activation creates a new address and a new 6-digit code. Old browser sessions end as soon as you renew the code or stop the cloud.</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="88"/>
        <source>Cloud-Schutz</source>
        <translation>Cloud protection</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="90"/>
        <source>🔢 Zugriff erst nach richtigem 6-stelligen Verbindungscode</source>
        <translation>🔢 Access only after the correct 6-digit connection code</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="91"/>
        <source>🛡️ Rate-Limit gegen wiederholtes Code-Raten</source>
        <translation>🛡️ Rate limit against repeated code guessing</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="92"/>
        <source>🔁 Neuer Code meldet bestehende Handy-Sitzungen ab</source>
        <translation>🔁 A new code logs out existing phone sessions</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="93"/>
        <source>🚫 Keine Router-Portfreigabe nötig – Verbindung wird vom PC nach außen aufgebaut</source>
        <translation>🚫 No port forwarding on the router needed – the PC opens the connection outwards</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="94"/>
        <source>🔒 Öffentliche Cloud-Verbindung läuft über HTTPS</source>
        <translation>🔒 The public cloud connection runs over HTTPS</translation>
    </message>
    <message>
        <location filename="../../cloud/cloud_texts.h" line="97"/>
        <source>Hinweis: Der kostenlose Quick-Tunnel ist eine temporäre Cloud-Adresse und kann sich bei jedem Start ändern. Für eine feste eigene Domain kann später ein eigener Cloudflare-Tunnel hinterlegt werden.</source>
        <translation>Note: the free quick tunnel is a temporary cloud address and may change with every start. For a fixed domain of your own, a Cloudflare tunnel of your own can be set up later.</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <location filename="../../games/game_filter.h" line="58"/>
        <source>Sortierung: Name</source>
        <translation>Order: Name</translation>
    </message>
    <message>
        <location filename="../../games/game_filter.h" line="59"/>
        <source>Sortierung: Zuletzt gespielt</source>
        <translation>Order: Last played</translation>
    </message>
    <message>
        <location filename="../../games/game_filter.h" line="60"/>
        <source>Sortierung: Spielzeit</source>
        <translation>Order: Play time</translation>
    </message>
    <message>
        <location filename="../../games/game_filter.h" line="61"/>
        <source>Sortierung: Zuletzt hinzugefügt</source>
        <translation>Order: Recently added</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="13"/>
        <source>Deine Spiele</source>
        <translation>Your Games</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="16"/>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="17"/>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="18"/>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="19"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="20"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="21"/>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="22"/>
        <source>EXE</source>
        <translation>EXE</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="23"/>
        <source>● LÄUFT</source>
        <translation>● RUNNING</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="24"/>
        <source>● BEREIT</source>
        <translation>● READY</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="25"/>
        <source>Keine Spiele gefunden.</source>
        <translation>No games found.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="26"/>
        <source>Keine Spiele gefunden. Erlaube den Scan in den Einstellungen oder füge einen Ordner hinzu.</source>
        <translation>No games found. Allow scanning in Settings or add a folder.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="29"/>
        <source>%Ln Spiele</source>
        <translation>
            <numerusform>%Ln game</numerusform>
            <numerusform>%Ln games</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="31"/>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="32"/>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="34"/>
        <source>Noch nie gespielt</source>
        <translation>Never played</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="35"/>
        <source>%1 gespielt</source>
        <translation>%1 played</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="36"/>
        <source>%1 gespielt  •  zuletzt %2</source>
        <translation>%1 played  •  last %2</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="38"/>
        <source>%1  •  ID %2</source>
        <translation>%1  •  ID %2</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="42"/>
        <source>Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.</source>
        <translation>Automatic scanning is not allowed — you can change this in Settings at any time.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="43"/>
        <source>Scan abgebrochen – keine Berechtigung.</source>
        <translation>Scan cancelled — no permission.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="44"/>
        <source>Scanne lokale Launcher und Spiele …</source>
        <translation>Scanning local launchers and games …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="45"/>
        <source>Scan fehlgeschlagen: %1</source>
        <translation>Scan failed: %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="46"/>
        <source>ungültiges Ergebnis</source>
        <translation>invalid result</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="47"/>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="52"/>
        <source>Scan fertig: %n Spiele erkannt</source>
        <translation>
            <numerusform>Scan done: %n game found</numerusform>
            <numerusform>Scan done: %n games found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="54"/>
        <source>%n Ordner nicht lesbar</source>
        <translation>
            <numerusform>%n folder not readable</numerusform>
            <numerusform>%n folders not readable</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="59"/>
        <source>Ordner nicht lesbar: %1</source>
        <translation>Folder not readable: %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="64"/>
        <source>Starte %1 …</source>
        <translation>Starting %1 …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="67"/>
        <source>%1 konnte nicht gestartet werden.</source>
        <translation>%1 could not be started.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="69"/>
        <source>Kein Startziel gefunden</source>
        <translation>No start target found</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="71"/>
        <source>%1 läuft bereits</source>
        <translation>%1 is already running</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="74"/>
        <source>%1 wurde gestoppt</source>
        <translation>%1 was stopped</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="77"/>
        <source>%1 lief nicht</source>
        <translation>%1 was not running</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="80"/>
        <source>%1 konnte nicht beendet werden.</source>
        <translation>%1 could not be ended.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="83"/>
        <source>%1 wurde nicht erkannt – keine Spielzeit erfasst</source>
        <translation>%1 was not recognised – no play time recorded</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="86"/>
        <source>Prozesse laufen noch: %n</source>
        <translation>
            <numerusform>Processes still running: %n</numerusform>
            <numerusform>Processes still running: %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="89"/>
        <source>Für dieses Spiel wurde keine eindeutige EXE erkannt.</source>
        <translation>No unique EXE was detected for this game.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="90"/>
        <source>Keine Prozessliste verfügbar</source>
        <translation>No process list available</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="91"/>
        <source>Stoppen fehlgeschlagen.</source>
        <translation>Stopping failed.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="92"/>
        <source>Launcher nicht erkannt</source>
        <translation>Launcher not detected</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="93"/>
        <source>Launcher konnte nicht geöffnet werden.</source>
        <translation>The launcher could not be opened.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="95"/>
        <source>Update/Launcher für %1 geöffnet</source>
        <translation>Update/launcher opened for %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="97"/>
        <source>Ordner nicht gefunden.</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="98"/>
        <source>Ordner konnte nicht geöffnet werden.</source>
        <translation>The folder could not be opened.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="99"/>
        <source>Keine EXE erkannt</source>
        <translation>No EXE detected</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="100"/>
        <source>EXE konnte nicht gestartet werden.</source>
        <translation>The EXE could not be started.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="102"/>
        <source>EXE gestartet: %1</source>
        <translation>EXE started: %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="107"/>
        <source>Darf der Vopa Game Hub lokale Launcher- und Spieleordner durchsuchen?</source>
        <translation>May Vopa Game Hub search local launcher and game folders?</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="109"/>
        <source>Du hast Ordner-Scans noch nicht erlaubt. Diesen ausgewählten Spieleordner lesen?</source>
        <translation>You have not allowed folder scans yet. Read this selected game folder?</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="110"/>
        <source>Spieleordner auswählen</source>
        <translation>Choose a game folder</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="113"/>
        <source>Launcher erkannt – Spiele werden gesucht …</source>
        <translation>Launchers detected – searching for games …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="114"/>
        <source>Steam-Bibliotheken werden geprüft …</source>
        <translation>Checking Steam libraries …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="115"/>
        <source>Epic Games wird geprüft …</source>
        <translation>Checking Epic Games …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="116"/>
        <source>Ubisoft Connect wird geprüft …</source>
        <translation>Checking Ubisoft Connect …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="118"/>
        <source>EA, Rockstar, GOG und weitere Installationen werden geprüft …</source>
        <translation>Checking EA, Rockstar, GOG and other installations …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="119"/>
        <source>Eigene Spieleordner werden geprüft …</source>
        <translation>Checking your game folders …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="120"/>
        <source>Gefundene Spiele werden zusammengeführt …</source>
        <translation>Merging the games found …</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="122"/>
        <source>%n Spiele erkannt – Bibliothek wird vorbereitet …</source>
        <translation>
            <numerusform>%n game found – preparing the library …</numerusform>
            <numerusform>%n games found – preparing the library …</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="127"/>
        <source>VOPA GAME HUB  •  Start wird vorbereitet</source>
        <translation>VOPA GAME HUB  •  Getting ready to start</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="128"/>
        <source>Deine Spiele werden vorbereitet</source>
        <translation>Preparing your games</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="130"/>
        <source>Der Hub erkennt jetzt die erlaubten Launcher und installierten Spiele. Das Fenster öffnet sich automatisch, sobald alles bereit ist.</source>
        <translation>The hub is now detecting permitted launchers and installed games. The window opens automatically when everything is ready.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="133"/>
        <source>Vorbereitung …</source>
        <translation>Preparing …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="134"/>
        <source>Bitte kurz warten …</source>
        <translation>Please wait a moment …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="135"/>
        <source>Launcher werden erkannt …</source>
        <translation>Detecting launchers …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="137"/>
        <source>Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG und Battle.net</source>
        <translation>Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG and Battle.net</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="138"/>
        <source>Bibliothek wird gespeichert …</source>
        <translation>Saving the library …</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="140"/>
        <source>%n Spiele wurden erkannt.</source>
        <translation>
            <numerusform>%n game was found.</numerusform>
            <numerusform>%n games were found.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="142"/>
        <source>Fertig – Vopa Game Hub startet jetzt …</source>
        <translation>Done – Vopa Game Hub is starting …</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="144"/>
        <source>%n Spiele bereit</source>
        <translation>
            <numerusform>%n game ready</numerusform>
            <numerusform>%n games ready</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="147"/>
        <source>Scan konnte nicht vollständig abgeschlossen werden</source>
        <translation>The scan could not be completed</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="149"/>
        <source>Start-Scan fehlgeschlagen: %1</source>
        <translation>Start scan failed: %1</translation>
    </message>
    <message>
        <location filename="../../games/ui/games_feature.cpp" line="16"/>
        <source>Spieleordner</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <location filename="../../games/ui/games_feature.cpp" line="19"/>
        <source>Neu scannen</source>
        <translation>Rescan</translation>
    </message>
</context>
<context>
    <name>online</name>
    <message>
        <location filename="../../online/online_texts.h" line="12"/>
        <source>Freunde &amp; Chat</source>
        <translation>Friends &amp; Chat</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="14"/>
        <source>Online-Status, globaler/privater Textchat, Blockieren und – wenn ein Spiel einen Join-Link bereitstellt – direktes Joinen.</source>
        <translation>Online status, global/private text chat, blocking and direct joining when a game provides a join link.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="18"/>
        <source>Online-Funktionen sind deaktiviert. Du kannst sie in Einstellungen aktivieren.</source>
        <translation>Online features are disabled. You can enable them in Settings.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="19"/>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="20"/>
        <source>Globaler Chat</source>
        <translation>Global chat</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="21"/>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="22"/>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="23"/>
        <source>Niemand sonst online.</source>
        <translation>Nobody else is online.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="25"/>
        <source>Im Hub</source>
        <translation>In hub</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="26"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="27"/>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="28"/>
        <source>Blockieren</source>
        <translation>Block</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="29"/>
        <source>Privat: %1</source>
        <translation>Private: %1</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="30"/>
        <source>Du</source>
        <translation>You</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="32"/>
        <source>Spieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="35"/>
        <source>Der Join-Link dieses Spiels ist ungültig.</source>
        <translation>This game&apos;s join link is invalid.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="36"/>
        <source>Join konnte nicht gestartet werden.</source>
        <translation>Join could not be started.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="38"/>
        <source>Dieser Join-Link wurde nicht geöffnet: Links mit &quot;%1:&quot; können Programme starten oder fremde Dateien laden.</source>
        <translation>This join link was not opened: links with &quot;%1:&quot; can start programs or load foreign files.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="44"/>
        <source>%1 bietet einen Join-Link an.

Art: %2
Link: %3

Mit dem Programm öffnen, das dafür eingerichtet ist?</source>
        <translation>%1 offers a join link.

Type: %2
Link: %3

Open it with the program set up for it?</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="51"/>
        <source>%1 blockieren?
Danach werden Nachrichten dieser Person nicht mehr angezeigt.</source>
        <translation>Block %1?
Messages from this person will no longer be shown.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="56"/>
        <source>Verbindung zum Relay-Server wird aufgebaut …</source>
        <translation>Connecting to the relay server …</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="57"/>
        <source>Mit dem Relay-Server verbunden</source>
        <translation>Connected to the relay server</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="59"/>
        <source>Nicht verbunden: kein Relay-Server eingestellt</source>
        <translation>Not connected: no relay server is set</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="61"/>
        <source>Nicht verbunden: Relay-Server nicht erreichbar</source>
        <translation>Not connected: the relay server cannot be reached</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="63"/>
        <source>Nicht verbunden: Der Relay-Server hat nicht rechtzeitig geantwortet</source>
        <translation>Not connected: the relay server did not answer in time</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="65"/>
        <source>Nicht verbunden: Die Verbindung zum Relay-Server ist fehlgeschlagen</source>
        <translation>Not connected: the connection to the relay server failed</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="68"/>
        <source>Nicht verbunden: Der Relay-Server lehnt diese Anmeldung ab (HTTP %1)</source>
        <translation>Not connected: the relay server refuses this login (HTTP %1)</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="70"/>
        <source>Nicht verbunden: Der Relay-Server meldet einen Fehler (HTTP %1)</source>
        <translation>Not connected: the relay server reports an error (HTTP %1)</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="72"/>
        <source>Nicht verbunden: ungültige Antwort des Relay-Servers</source>
        <translation>Not connected: invalid answer from the relay server</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="73"/>
        <source>Nicht verbunden.</source>
        <translation>Not connected.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="74"/>
        <source>● Verbinde …</source>
        <translation>● Connecting …</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="75"/>
        <source>● Verbunden</source>
        <translation>● Connected</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="76"/>
        <source>● Nicht verbunden</source>
        <translation>● Not connected</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="80"/>
        <source>Nicht gesendet: kein Relay-Server eingestellt. Die Nachricht bleibt im Feld.</source>
        <translation>Not sent: no relay server is set. The message stays in the field.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="82"/>
        <source>Nicht gesendet: Relay-Server nicht erreichbar. Die Nachricht bleibt im Feld.</source>
        <translation>Not sent: the relay server cannot be reached. The message stays in the field.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="84"/>
        <source>Nicht gesendet: Der Relay-Server hat nicht rechtzeitig geantwortet. Die Nachricht bleibt im Feld.</source>
        <translation>Not sent: the relay server did not answer in time. The message stays in the field.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="88"/>
        <source>Nicht gesendet: Die Verbindung zum Relay-Server ist fehlgeschlagen. Die Nachricht bleibt im Feld.</source>
        <translation>Not sent: the connection to the relay server failed. The message stays in the field.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="93"/>
        <source>Nicht gesendet: Der Relay-Server hat die Nachricht abgelehnt (HTTP %1). Die Nachricht bleibt im Feld.</source>
        <translation>Not sent: the relay server refused the message (HTTP %1). The message stays in the field.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="97"/>
        <source>Nicht gesendet: ungültige Antwort des Relay-Servers. Die Nachricht bleibt im Feld.</source>
        <translation>Not sent: invalid answer from the relay server. The message stays in the field.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="105"/>
        <source>BLOCKIERT</source>
        <translation>BLOCKED</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="106"/>
        <source>Entsperren</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="107"/>
        <source>Blockieren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.</source>
        <translation>Blocking did not work: the relay server could not be reached or refused.</translation>
    </message>
    <message>
        <location filename="../../online/online_texts.h" line="109"/>
        <source>Entsperren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.</source>
        <translation>Unblocking did not work: the relay server could not be reached or refused.</translation>
    </message>
</context>
<context>
    <name>phone</name>
    <message>
        <location filename="../../phone/ui/phone_feature.cpp" line="445"/>
        <source>Handy Web Hub</source>
        <translation>Mobile Web Hub</translation>
    </message>
</context>
<context>
    <name>sessions</name>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="11"/>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="13"/>
        <source>Wie lange Spiele, Apps, Mini-Games, Webseiten und Medien genutzt wurden.</source>
        <translation>See how long games, apps, mini-games, websites and media were used.</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="14"/>
        <source>Noch kein Verlauf vorhanden.</source>
        <translation>No history yet.</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="16"/>
        <source>Gesamte erfasste Nutzungszeit: %1</source>
        <translation>Total recorded usage time: %1</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="17"/>
        <source>Diese Woche: %1</source>
        <translation>This week: %1</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="19"/>
        <source>Am längsten genutzt: %1</source>
        <translation>Used the longest: %1</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="20"/>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="25"/>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../../sessions/ui/sessions_texts.h" line="26"/>
        <source>Film/Serie</source>
        <translation>Movie/Series</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <location filename="../../settings_page/settings_edits.h" line="23"/>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_edits.h" line="24"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_edits.h" line="25"/>
        <source>Türkis</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_edits.h" line="26"/>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_edits.h" line="27"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="8"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="10"/>
        <source>Profil, Verbindungen, APIs und Design – übersichtlich in Bereiche aufgeteilt.</source>
        <translation>Profile, connections, APIs and design – clearly grouped.</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="12"/>
        <source>👤 Profil &amp; Datenschutz</source>
        <translation>👤 Profile &amp; privacy</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="14"/>
        <source>Deine wichtigsten Einstellungen für diesen PC.</source>
        <translation>Your most important settings for this PC.</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="15"/>
        <source>Anzeigename</source>
        <translation>Display name</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="16"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="17"/>
        <source>Launcher &amp; Spiele automatisch erkennen</source>
        <translation>Automatically detect launchers &amp; games</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="18"/>
        <source>Spielbilder / Cover automatisch laden</source>
        <translation>Automatically load game artwork</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="19"/>
        <source>Freunde, Präsenz &amp; Chat aktivieren</source>
        <translation>Enable friends, presence &amp; chat</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="21"/>
        <source>🔗 Verbindungen</source>
        <translation>🔗 Connections</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="23"/>
        <source>Optional – für normale Nutzer eingeklappt. Der Vopa-Server ist fest vorgegeben.</source>
        <translation>Optional – collapsed for normal users. The Vopa server is fixed.</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="24"/>
        <source>▶ Verbindungen anzeigen</source>
        <translation>▶ Show connections</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="25"/>
        <source>▼ Verbindungen ausblenden</source>
        <translation>▼ Hide connections</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="26"/>
        <source>Vopa Server</source>
        <translation>Vopa server</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="27"/>
        <source>Eigener Join-Link / Join-URI</source>
        <translation>Custom join link / Join URI</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="28"/>
        <source>❔ Hilfe</source>
        <translation>❔ Help</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="30"/>
        <source>Beispiele: fivem://connect/... oder steam://connect/...</source>
        <translation>Examples: fivem://connect/... or steam://connect/...</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="32"/>
        <source>🔑 APIs &amp; Cover-Dienste</source>
        <translation>🔑 APIs &amp; artwork services</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="33"/>
        <source>Optional – nur bei Bedarf ausfüllen.</source>
        <translation>Optional – only when needed.</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="34"/>
        <source>Steam Web API Key</source>
        <translation>Steam Web API Key</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="35"/>
        <source>SteamID64</source>
        <translation>SteamID64</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="36"/>
        <source>SteamGridDB API Key</source>
        <translation>SteamGridDB API Key</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="37"/>
        <source>TMDB API Key</source>
        <translation>TMDB API Key</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="38"/>
        <source>Key holen</source>
        <translation>Get key</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="39"/>
        <source>ID finden</source>
        <translation>Find ID</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="40"/>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="41"/>
        <source>Zwischenablage ist leer.</source>
        <translation>Clipboard is empty.</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="43"/>
        <source>🎨 Design &amp; Farben</source>
        <translation>🎨 Design &amp; colors</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="44"/>
        <source>Akzent-Preset:</source>
        <translation>Accent preset:</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="45"/>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="46"/>
        <source>Seitenleiste</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="47"/>
        <source>Karten</source>
        <translation>Cards</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="48"/>
        <source>Felder / Buttons</source>
        <translation>Fields / buttons</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="49"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="50"/>
        <source>Sekundärtext</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="51"/>
        <source>Akzent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="52"/>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="53"/>
        <source>Farbe wählen</source>
        <translation>Choose color</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="54"/>
        <source>Ecken-Rundung</source>
        <translation>Corner roundness</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="56"/>
        <source>0 = eckig   •   14 = modern   •   32 = sehr rund</source>
        <translation>0 = square   •   14 = modern   •   32 = very round</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="57"/>
        <source>✓ Einstellungen speichern</source>
        <translation>✓ Save settings</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="60"/>
        <source>CrazyGames Vollbild-Launcher</source>
        <translation>CrazyGames Fullscreen Launcher</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="61"/>
        <source>Werbung und Tracking bestmöglich reduzieren</source>
        <translation>Reduce ads and tracking as far as possible</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="62"/>
        <source>Externe Webseiten und Popups sperren</source>
        <translation>Block external websites and pop-ups</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="65"/>
        <source>Einstellungen gespeichert</source>
        <translation>Settings saved</translation>
    </message>
    <message>
        <location filename="../../settings_page/settings_texts.h" line="66"/>
        <source>Design &amp; Einstellungen gespeichert</source>
        <translation>Design &amp; settings saved</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <location filename="../../shell/shell_texts.h" line="10"/>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="11"/>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="12"/>
        <source>Entdecken</source>
        <translation>Discover</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="13"/>
        <source>Filme, Videos &amp; Anime</source>
        <translation>Movies, Videos &amp; Anime</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="14"/>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="15"/>
        <source>Trophäen</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="16"/>
        <source>Freunde &amp; Chat</source>
        <translation>Friends &amp; Chat</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="17"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="20"/>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="22"/>
        <source>Hier gibt es noch nichts.</source>
        <translation>Nothing here yet.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="23"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="26"/>
        <source>Ersteinrichtung</source>
        <translation>First setup</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="27"/>
        <source>Willkommen im Vopa Game Hub</source>
        <translation>Welcome to Vopa Game Hub</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="28"/>
        <source>Richte deinen Hub einmal ein. Erst danach werden – nur mit deiner Erlaubnis – lokale Launcher und Spiele gesucht.</source>
        <translation>Set up your hub once. Local launchers and games are only searched after you give permission.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="31"/>
        <source>Anzeigename</source>
        <translation>Display name</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="32"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="34"/>
        <source>Systemsprache: %1</source>
        <translation>System language: %1</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="36"/>
        <source>Ja, lokale Launcher- und Spieleordner automatisch erkennen</source>
        <translation>Yes, automatically detect local launchers and game folders</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="38"/>
        <source>Gelesen werden nur lokale Installationsdaten. Keine Passwörter oder Login-Tokens.</source>
        <translation>Only local installation data is read. No passwords or login tokens.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="40"/>
        <source>Online-Funktionen aktivieren (Freunde, Präsenz und Chat)</source>
        <translation>Enable online features (friends, presence and chat)</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="42"/>
        <source>Kann später jederzeit in den Einstellungen geändert werden.</source>
        <translation>Can be changed later at any time in Settings.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="43"/>
        <source>Speichern &amp; starten</source>
        <translation>Save &amp; start</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="44"/>
        <source>Bitte einen Anzeigenamen eingeben.</source>
        <translation>Please enter a display name.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="47"/>
        <source>Vopa Game Hub konnte nicht gestartet werden.

Ein Fehlerbericht wurde unter %1 gespeichert.</source>
        <translation>Vopa Game Hub could not be started.

An error report was saved at %1.</translation>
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
        <location filename="../../foundation/store_texts.h" line="29"/>
        <source>Der Pfad ist kein Ordner.</source>
        <translation>The path is not a folder.</translation>
    </message>
    <message>
        <location filename="../../foundation/store_texts.h" line="35"/>
        <source>Vopa Game Hub läuft bereits; sein Fenster wurde nach vorn geholt.</source>
        <translation>Vopa Game Hub is already running; its window was brought to the front.</translation>
    </message>
    <message>
        <location filename="../../foundation/store_texts.h" line="38"/>
        <source>Vopa Game Hub läuft bereits mit dem Datenordner
%1
und antwortet nicht. Beende das laufende Programm, bevor du es neu startest.</source>
        <translation>Vopa Game Hub is already running with the data folder
%1
and does not answer. End the running program before starting it again.</translation>
    </message>
</context>
<context>
    <name>time</name>
    <message numerus="yes">
        <location filename="../../foundation/time_texts.h" line="9"/>
        <source>%n Std. %1 Min.</source>
        <translation>
            <numerusform>%n hr %1 min</numerusform>
            <numerusform>%n hr %1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../foundation/time_texts.h" line="10"/>
        <source>%n Min. %1 Sek.</source>
        <translation>
            <numerusform>%n min %1 sec</numerusform>
            <numerusform>%n min %1 sec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../foundation/time_texts.h" line="11"/>
        <source>%n Sek.</source>
        <translation>
            <numerusform>%n sec</numerusform>
            <numerusform>%n sec</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="14"/>
        <source>heute %1</source>
        <translation>today %1</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="15"/>
        <source>gestern %1</source>
        <translation>yesterday %1</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="17"/>
        <source>%1.%2.%3</source>
        <extracomment>%1 day and %2 month with two digits, %3 year, %4 day without a leading zero, %5 the month&apos;s short name</extracomment>
        <translation>%4 %5 %3</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="19"/>
        <source>Jan.</source>
        <translation>Jan</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="19"/>
        <source>Feb.</source>
        <translation>Feb</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="19"/>
        <source>März</source>
        <translation>Mar</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="20"/>
        <source>Apr.</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="20"/>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="20"/>
        <source>Juni</source>
        <translation>Jun</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="21"/>
        <source>Juli</source>
        <translation>Jul</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="21"/>
        <source>Aug.</source>
        <translation>Aug</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="21"/>
        <source>Sept.</source>
        <translation>Sep</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="22"/>
        <source>Okt.</source>
        <translation>Oct</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="22"/>
        <source>Nov.</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location filename="../../foundation/time_texts.h" line="22"/>
        <source>Dez.</source>
        <translation>Dec</translation>
    </message>
</context>
</TS>
