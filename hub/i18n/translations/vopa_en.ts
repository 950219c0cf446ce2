<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>apps</name>
    <message>
        <location filename="../../apps/app_rules.cpp" line="16"/>
        <source>Kommunikation &amp; Social</source>
        <translation>Communication &amp; Social</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="17"/>
        <source>Gaming &amp; Launcher</source>
        <translation>Gaming &amp; Launchers</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="18"/>
        <source>Streaming &amp; Medien</source>
        <translation>Streaming &amp; Media</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="19"/>
        <source>Kreativ &amp; Aufnahme</source>
        <translation>Creative &amp; Recording</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="20"/>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="21"/>
        <source>Arbeit &amp; Office</source>
        <translation>Work &amp; Office</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="22"/>
        <source>Entwickler</source>
        <translation>Developer</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="23"/>
        <source>System &amp; Tools</source>
        <translation>System &amp; Tools</translation>
    </message>
    <message>
        <location filename="../../apps/app_rules.cpp" line="24"/>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="15"/>
        <source>Deine Apps</source>
        <translation>Your Apps</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="16"/>
        <source>Discord, FiveM, BlueStacks und beliebige eigene Programme direkt aus dem Hub starten.</source>
        <translation>Launch Discord, FiveM, BlueStacks and any custom programs directly from the hub.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="18"/>
        <source>+ App hinzufügen</source>
        <translation>+ Add app</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="19"/>
        <source>Apps erkennen</source>
        <translation>Detect apps</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="21"/>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="22"/>
        <source>Keine Apps in dieser Kategorie.</source>
        <translation>No apps in this category.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="23"/>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="24"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="25"/>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="26"/>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="27"/>
        <source>● LÄUFT</source>
        <translation>● RUNNING</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="28"/>
        <source>● BEREIT</source>
        <translation>● READY</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="30"/>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="33"/>
        <source>Darf der Vopa Game Hub installierte Windows-Apps, Startmenü-Einträge und App-Registrierungen scannen?</source>
        <translation>May Vopa Game Hub scan installed Windows apps, Start menu entries and app registrations?</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="36"/>
        <source>App auswählen</source>
        <translation>Choose app</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="37"/>
        <source>Windows Programme</source>
        <translation>Windows programs</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="38"/>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="39"/>
        <source>Diese App ist bereits im Hub gespeichert.</source>
        <translation>This app is already saved in the hub.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="40"/>
        <source>Wie soll die App im Hub heißen?</source>
        <translation>What should the app be called in the hub?</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="43"/>
        <source>%1 aus dem Hub entfernen?

Die App selbst wird NICHT deinstalliert.</source>
        <translation>Remove %1 from the hub?

The app itself is NOT uninstalled.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="48"/>
        <source>Programmdatei wurde nicht gefunden</source>
        <translation>Program file not found</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="49"/>
        <source>App konnte nicht gestartet werden.</source>
        <translation>The app could not be started.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="50"/>
        <source>Für diese App wurde kein Prozessname erkannt.</source>
        <translation>No process name was detected for this app.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="51"/>
        <source>Stoppen fehlgeschlagen.</source>
        <translation>Stopping failed.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="52"/>
        <source>Ordner konnte nicht geöffnet werden.</source>
        <translation>The folder could not be opened.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="54"/>
        <source>Diese App läuft im Terminal, aber es wurde kein Terminalprogramm gefunden. Setze die Umgebungsvariable TERMINAL oder installiere eines (z. B. xterm).</source>
        <translation>This app runs in a terminal, but no terminal program was found. Set the TERMINAL environment variable or install one (e.g. xterm).</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="57"/>
        <source>Auf diesem System gibt es keine Prozessliste.</source>
        <translation>This system has no process list.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="59"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="61"/>
        <source>Unbekannter Fehler beim Start.</source>
        <translation>Unknown error while starting.</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="70"/>
        <source>Apps werden gescannt …</source>
        <translation>Scanning apps …</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="79"/>
        <source>App-Scan fehlgeschlagen: %1</source>
        <translation>App scan failed: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../../apps/apps_texts.h" line="82"/>
        <source>Apps erkannt: %Ln eindeutig, %1 neu hinzugefügt</source>
        <translation>
            <numerusform>Apps detected: %Ln unique, %1 newly added</numerusform>
            <numerusform>Apps detected: %Ln unique, %1 newly added</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="86"/>
        <source>App hinzugefügt: %1</source>
        <translation>App added: %1</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="89"/>
        <source>App aus dem Hub entfernt: %1</source>
        <translation>App removed from the hub: %1</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="92"/>
        <source>Starte %1 …</source>
        <translation>Starting %1 …</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="95"/>
        <source>%1 wurde gestoppt</source>
        <translation>%1 was stopped</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="102"/>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="103"/>
        <source>Startmenü</source>
        <translation>Start menu</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="104"/>
        <source>Installierte App</source>
        <translation>Installed app</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="105"/>
        <source>Microsoft Store / Windows</source>
        <translation>Microsoft Store / Windows</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="106"/>
        <source>Windows App Path</source>
        <translation>Windows App Path</translation>
    </message>
    <message>
        <location filename="../../apps/apps_texts.h" line="107"/>
        <source>Automatisch erkannt</source>
        <translation>Detected automatically</translation>
    </message>
</context>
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
<context>
    <name>web</name>
    <message>
        <location filename="../../web/web_pages.cpp" line="28"/>
        <source>Viele kostenlose Browser-Spiele</source>
        <translation>Lots of free browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="29"/>
        <source>Weitere kostenlose Browser-Spiele</source>
        <translation>More free browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="30"/>
        <source>Deutsche kostenlose Browser-Spiele</source>
        <translation>German free browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="31"/>
        <source>Indie-Spiele direkt im Browser</source>
        <translation>Indie games right in the browser</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="38"/>
        <source>Filme und Serien</source>
        <translation>Movies and series</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="39"/>
        <source>Filme, Serien und Channels</source>
        <translation>Movies, series and channels</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="41"/>
        <source>Disney, Pixar, Marvel, Star Wars und mehr</source>
        <translation>Disney, Pixar, Marvel, Star Wars and more</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="43"/>
        <source>Öffentlich-rechtliche Filme, Serien und Dokus</source>
        <translation>Public-service movies, series and documentaries</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="45"/>
        <source>Filme, Serien, Dokus und Live-TV</source>
        <translation>Movies, series, documentaries and live TV</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="46"/>
        <source>Videos, Musik, Livestreams und Creator</source>
        <translation>Videos, music, live streams and creators</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="48"/>
        <source>Livestreams und Gaming-Streams</source>
        <translation>Live streams and gaming streams</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="50"/>
        <source>Anime-Streaming</source>
        <translation>Anime streaming</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="51"/>
        <source>Anime bei Netflix</source>
        <translation>Anime on Netflix</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="53"/>
        <source>Anime entdecken, Listen und Infos</source>
        <translation>Discover anime, lists and facts</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.h" line="45"/>
        <location filename="../../web/web_pages.h" line="60"/>
        <source>Filme &amp; Serien</source>
        <translation>Movies &amp; Series</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.h" line="46"/>
        <location filename="../../web/web_pages.h" line="61"/>
        <source>Videos &amp; Streams</source>
        <translation>Videos &amp; Streams</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.h" line="47"/>
        <location filename="../../web/web_pages.h" line="62"/>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.h" line="59"/>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.h" line="63"/>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="20"/>
        <source>Im Hub speichern?</source>
        <translation>Save in hub?</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="24"/>
        <source>%1
Möchtest du diese Seite als Medienseite im Hub speichern?</source>
        <translation>%1
Do you want to save this page in the hub as a media site?</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="26"/>
        <source>%1
Möchtest du diese Seite als Web-Spiel im Hub speichern?</source>
        <translation>%1
Do you want to save this page in the hub as a web game?</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="29"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="30"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="31"/>
        <source>Vielleicht später</source>
        <translation>Maybe later</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="33"/>
        <source>Web-Seite</source>
        <translation>Web page</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="36"/>
        <source>Online Game</source>
        <translation>Online Game</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="37"/>
        <source>CrazyGames Spiel</source>
        <translation>CrazyGames game</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="39"/>
        <source>Für den Vopa Fullscreen Player wurde weder Microsoft Edge noch Google Chrome gefunden.

Installiere einen der beiden Browser und starte den Hub erneut.</source>
        <translation>Neither Microsoft Edge nor Google Chrome was found for Vopa Fullscreen Player.

Install one of the two browsers and start the hub again.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="44"/>
        <source>Ein Online Game läuft bereits im Vopa Fullscreen Player.</source>
        <translation>An online game is already running in Vopa Fullscreen Player.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="45"/>
        <source>%1 läuft bereits im Vopa Fullscreen Player.</source>
        <translation>%1 is already running in Vopa Fullscreen Player.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="48"/>
        <source>Vopa Fullscreen Player startet: %1</source>
        <translation>Vopa Fullscreen Player is starting: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="51"/>
        <source>CrazyGames Fullscreen Launcher startet: %1</source>
        <translation>CrazyGames Fullscreen Launcher is starting: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="54"/>
        <source>Zurück aus %1 • %2 gespielt</source>
        <translation>Back from %1 • played %2</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="57"/>
        <source>Das Programm ließ sich nicht starten: %1</source>
        <translation>The program could not be started: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="61"/>
        <source>Online Game konnte nicht im Vopa Fullscreen Player gestartet werden.

%1</source>
        <translation>The online game could not be started in Vopa Fullscreen Player.

%1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="65"/>
        <source>CrazyGames konnte nicht gestartet werden.

%1</source>
        <translation>CrazyGames could not be started.

%1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="70"/>
        <source>Browser geöffnet: %1</source>
        <translation>Browser opened: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="73"/>
        <source>Seite konnte nicht geöffnet werden.

%1</source>
        <translation>The page could not be opened.

%1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="77"/>
        <source>Kein gültiger http- oder https-Link.</source>
        <translation>Not a valid http or https link.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="78"/>
        <source>Kein Online-Spiel erkannt.</source>
        <translation>No online game detected.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="80"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="81"/>
        <source>Streaming-Seite</source>
        <translation>Streaming site</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="83"/>
        <source>Eigene Streaming-/Medienseite, im Vopa Game Hub gespeichert.</source>
        <translation>Custom streaming/media site, saved in Vopa Game Hub.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="85"/>
        <source>Online-Spiel von %1, direkt im Vopa Fullscreen Player.</source>
        <translation>Online game from %1, right in Vopa Fullscreen Player.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="97"/>
        <source>Online-Spiel konnte nicht gespeichert werden</source>
        <translation>The online game could not be saved</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="99"/>
        <source>%1 ist bereits als Online Game vorhanden</source>
        <translation>%1 is already there as an online game</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="102"/>
        <source>Online Game aktualisiert: %1 • %2</source>
        <translation>Online game updated: %1 • %2</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="103"/>
        <source>Online Game gespeichert: %1 • %2</source>
        <translation>Online game saved: %1 • %2</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="107"/>
        <source>Entdecken</source>
        <translation>Discover</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="109"/>
        <source>Online-Spiel-Link einfügen: Der Hub erkennt Spiel, Name, Anbieter und Cover automatisch und speichert es als Online Game.</source>
        <translation>Paste an online-game link: the hub detects the game, name, provider and cover automatically and saves it as an online game.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="112"/>
        <source>🎮  CrazyGames Launcher</source>
        <translation>🎮  CrazyGames Launcher</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="113"/>
        <source>STANDARD ONLINE-LAUNCHER • FULLSCREEN</source>
        <translation>DEFAULT ONLINE LAUNCHER • FULLSCREEN</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="115"/>
        <source>CrazyGames komplett im Vopa-Vollbild öffnen. Externe Seiten/Popups werden gesperrt; bekannte Werbe- und Tracking-Hosts werden bestmöglich reduziert.</source>
        <translation>Open CrazyGames entirely in Vopa full screen. External pages and pop-ups are blocked; known ad and tracking hosts are reduced as far as possible.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="118"/>
        <source>▶ CrazyGames starten</source>
        <translation>▶ Start CrazyGames</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="119"/>
        <source>Online-Spiel per Link hinzufügen</source>
        <translation>Add online game by link</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="120"/>
        <source>Füge z. B. einen CrazyGames-, Poki-, itch.io- oder SpielAffe-Spiel-Link ein. Nach dem Einfügen wird er automatisch geprüft und – wenn es ein Spiel ist – sofort gespeichert.</source>
        <translation>Paste a CrazyGames, Poki, itch.io or SpielAffe game link. It is checked automatically and saved immediately when a game is detected.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="124"/>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="125"/>
        <source>Erkennen &amp; speichern</source>
        <translation>Detect &amp; save</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="126"/>
        <source>Erkenne …</source>
        <translation>Detecting …</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="127"/>
        <source>Zwischenablage enthält keinen Link</source>
        <translation>Clipboard holds no link</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="128"/>
        <source>Online Games</source>
        <translation>Online Games</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="129"/>
        <source>Erkannte Online Games werden immer über den Vopa Fullscreen Player gestartet. ALT+F4 beendet das Spiel und bringt dich zurück zum Hub.</source>
        <translation>Detected online games always launch through Vopa Fullscreen Player. ALT+F4 closes the game and returns to the hub.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="133"/>
        <source>VOPA FULLSCREEN</source>
        <translation>VOPA FULLSCREEN</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="134"/>
        <source>▶ Vollbild starten</source>
        <translation>▶ Start fullscreen</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="135"/>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="136"/>
        <source>Lokale Hub Games</source>
        <translation>Local Hub Games</translation>
    </message>
    <message numerus="yes">
        <location filename="../../web/web_texts.h" line="139"/>
        <source>%n kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</source>
        <translation>
            <numerusform>%n mini-game runs completely locally inside Vopa Game Hub — no browser or internet required.</numerusform>
            <numerusform>%n mini-games run completely locally inside Vopa Game Hub — no browser or internet required.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="144"/>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="145"/>
        <source>Weitere Browser-Spiele</source>
        <translation>More browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="146"/>
        <source>Gespeicherte Seiten</source>
        <translation>Saved sites</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="147"/>
        <source>Noch keine normalen Webseiten gespeichert.</source>
        <translation>No regular websites saved yet.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="148"/>
        <source>Web-Spiel</source>
        <translation>Web game</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="149"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="151"/>
        <source>Bitte einen gültigen http/https-Link einfügen.</source>
        <translation>Please paste a valid http/https link.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="153"/>
        <source>Dieser Link wurde nicht eindeutig als Online-Spiel erkannt. Normale Webseiten werden nicht automatisch als Spiel gespeichert.</source>
        <translation>This link was not clearly recognised as an online game. Regular websites are not saved as games automatically.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="157"/>
        <source>Online-Spiel wird erkannt: %1</source>
        <translation>Detecting online game: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="160"/>
        <source>%1 aus den Online Games entfernen?</source>
        <translation>Remove %1 from the online games?</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="163"/>
        <source>Online Game entfernt: %1</source>
        <translation>Online game removed: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="167"/>
        <source>Filme, Videos &amp; Anime</source>
        <translation>Movies, Videos &amp; Anime</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="168"/>
        <source>Offizielle und eigene Streaming-, Video- und Anime-Seiten direkt aus dem Hub öffnen. Du kannst jede normale http/https-Seite ergänzen.</source>
        <translation>Open official and custom streaming, video and anime sites directly from the hub. You can add any normal http/https site.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="172"/>
        <source>Eigene Streaming-Seite hinzufügen</source>
        <translation>Add custom streaming site</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="173"/>
        <source>Link einfügen – der Hub versucht Name, Anbieter, Beschreibung und Bild automatisch zu erkennen. Name und Kategorie kannst du jederzeit vorgeben.</source>
        <translation>Paste a link — the hub tries to detect name, provider, description and image automatically. You can always set the name and category yourself.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="177"/>
        <location filename="../../web/web_texts.h" line="184"/>
        <source>Webseite</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="178"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="179"/>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="180"/>
        <source>Gespeicherte Medienseiten</source>
        <translation>Saved media sites</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="181"/>
        <source>Noch keine Medienseiten gespeichert. Du kannst oben jede Streaming-Webseite hinzufügen.</source>
        <translation>No media sites saved yet. You can add any streaming website above.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="183"/>
        <source>Medienseite</source>
        <translation>Media site</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="186"/>
        <source>Bitte einen gültigen http/https-Link zu einer Streaming- oder Medienseite einfügen.</source>
        <translation>Please paste a valid http/https link to a streaming or media site.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="187"/>
        <source>Die Webseite konnte nicht gespeichert werden.</source>
        <translation>The website could not be saved.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="189"/>
        <source>Streaming-Seite wird erkannt: %1</source>
        <translation>Detecting streaming site: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="192"/>
        <source>Streaming-Seite aktualisiert: %1</source>
        <translation>Streaming site updated: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="193"/>
        <source>Streaming-Seite gespeichert: %1</source>
        <translation>Streaming site saved: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="196"/>
        <source>%1 aus den gespeicherten Medienseiten entfernen?</source>
        <translation>Remove %1 from the saved media sites?</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="199"/>
        <source>Medienseite entfernt: %1</source>
        <translation>Media site removed: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="202"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
