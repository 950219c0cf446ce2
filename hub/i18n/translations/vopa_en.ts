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
        <location filename="../../games/game_filter.h" line="59"/>
        <source>Sortierung: Name</source>
        <translation>Order: Name</translation>
    </message>
    <message>
        <location filename="../../games/game_filter.h" line="60"/>
        <source>Sortierung: Zuletzt gespielt</source>
        <translation>Order: Last played</translation>
    </message>
    <message>
        <location filename="../../games/game_filter.h" line="61"/>
        <source>Sortierung: Spielzeit</source>
        <translation>Order: Play time</translation>
    </message>
    <message>
        <location filename="../../games/game_filter.h" line="62"/>
        <source>Sortierung: Zuletzt hinzugefügt</source>
        <translation>Order: Recently added</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="15"/>
        <source>Deine Spiele</source>
        <translation>Your Games</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="18"/>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="19"/>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="25"/>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="26"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="27"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="28"/>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="29"/>
        <source>EXE</source>
        <translation>EXE</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="30"/>
        <source>● LÄUFT</source>
        <translation>● RUNNING</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="31"/>
        <source>● BEREIT</source>
        <translation>● READY</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="32"/>
        <source>Keine Spiele gefunden.</source>
        <translation>No games found.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="33"/>
        <source>Keine Spiele gefunden. Erlaube den Scan in den Einstellungen oder füge einen Ordner hinzu.</source>
        <translation>No games found. Allow scanning in Settings or add a folder.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="36"/>
        <source>%Ln Spiele</source>
        <translation>
            <numerusform>%Ln game</numerusform>
            <numerusform>%Ln games</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="38"/>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="39"/>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="41"/>
        <source>Noch nie gespielt</source>
        <translation>Never played</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="42"/>
        <source>%1 gespielt</source>
        <translation>%1 played</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="43"/>
        <source>%1 gespielt  •  zuletzt %2</source>
        <translation>%1 played  •  last %2</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="45"/>
        <source>%1  •  ID %2</source>
        <translation>%1  •  ID %2</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="49"/>
        <source>Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.</source>
        <translation>Automatic scanning is not allowed — you can change this in Settings at any time.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="50"/>
        <source>Scan abgebrochen – keine Berechtigung.</source>
        <translation>Scan cancelled — no permission.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="51"/>
        <source>Scanne lokale Launcher und Spiele …</source>
        <translation>Scanning local launchers and games …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="52"/>
        <source>Scan fehlgeschlagen: %1</source>
        <translation>Scan failed: %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="53"/>
        <source>ungültiges Ergebnis</source>
        <translation>invalid result</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="54"/>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="59"/>
        <source>Scan fertig: %n Spiele erkannt</source>
        <translation>
            <numerusform>Scan done: %n game found</numerusform>
            <numerusform>Scan done: %n games found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="61"/>
        <source>%n Ordner nicht lesbar</source>
        <translation>
            <numerusform>%n folder not readable</numerusform>
            <numerusform>%n folders not readable</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="66"/>
        <source>Ordner nicht lesbar: %1</source>
        <translation>Folder not readable: %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="71"/>
        <source>Starte %1 …</source>
        <translation>Starting %1 …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="74"/>
        <source>%1 konnte nicht gestartet werden.</source>
        <translation>%1 could not be started.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="76"/>
        <source>Kein Startziel gefunden</source>
        <translation>No start target found</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="78"/>
        <source>%1 läuft bereits</source>
        <translation>%1 is already running</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="81"/>
        <source>%1 wurde gestoppt</source>
        <translation>%1 was stopped</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="84"/>
        <source>%1 lief nicht</source>
        <translation>%1 was not running</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="87"/>
        <source>%1 konnte nicht beendet werden.</source>
        <translation>%1 could not be ended.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="90"/>
        <source>%1 wurde nicht erkannt – keine Spielzeit erfasst</source>
        <translation>%1 was not recognised – no play time recorded</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="93"/>
        <source>Prozesse laufen noch: %n</source>
        <translation>
            <numerusform>Processes still running: %n</numerusform>
            <numerusform>Processes still running: %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="96"/>
        <source>Für dieses Spiel wurde keine eindeutige EXE erkannt.</source>
        <translation>No unique EXE was detected for this game.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="97"/>
        <source>Keine Prozessliste verfügbar</source>
        <translation>No process list available</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="98"/>
        <source>Stoppen fehlgeschlagen.</source>
        <translation>Stopping failed.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="99"/>
        <source>Launcher nicht erkannt</source>
        <translation>Launcher not detected</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="100"/>
        <source>Launcher konnte nicht geöffnet werden.</source>
        <translation>The launcher could not be opened.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="102"/>
        <source>Update/Launcher für %1 geöffnet</source>
        <translation>Update/launcher opened for %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="104"/>
        <source>Ordner nicht gefunden.</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="105"/>
        <source>Ordner konnte nicht geöffnet werden.</source>
        <translation>The folder could not be opened.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="106"/>
        <source>Keine EXE erkannt</source>
        <translation>No EXE detected</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="107"/>
        <source>EXE konnte nicht gestartet werden.</source>
        <translation>The EXE could not be started.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="109"/>
        <source>EXE gestartet: %1</source>
        <translation>EXE started: %1</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="114"/>
        <source>Darf der Vopa Game Hub lokale Launcher- und Spieleordner durchsuchen?</source>
        <translation>May Vopa Game Hub search local launcher and game folders?</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="116"/>
        <source>Du hast Ordner-Scans noch nicht erlaubt. Diesen ausgewählten Spieleordner lesen?</source>
        <translation>You have not allowed folder scans yet. Read this selected game folder?</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="117"/>
        <source>Spieleordner auswählen</source>
        <translation>Choose a game folder</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="120"/>
        <source>Launcher erkannt – Spiele werden gesucht …</source>
        <translation>Launchers detected – searching for games …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="121"/>
        <source>Steam-Bibliotheken werden geprüft …</source>
        <translation>Checking Steam libraries …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="122"/>
        <source>Epic Games wird geprüft …</source>
        <translation>Checking Epic Games …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="123"/>
        <source>Ubisoft Connect wird geprüft …</source>
        <translation>Checking Ubisoft Connect …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="125"/>
        <source>EA, Rockstar, GOG und weitere Installationen werden geprüft …</source>
        <translation>Checking EA, Rockstar, GOG and other installations …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="126"/>
        <source>Eigene Spieleordner werden geprüft …</source>
        <translation>Checking your game folders …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="127"/>
        <source>Gefundene Spiele werden zusammengeführt …</source>
        <translation>Merging the games found …</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="129"/>
        <source>%n Spiele erkannt – Bibliothek wird vorbereitet …</source>
        <translation>
            <numerusform>%n game found – preparing the library …</numerusform>
            <numerusform>%n games found – preparing the library …</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="134"/>
        <source>VOPA GAME HUB  •  Start wird vorbereitet</source>
        <translation>VOPA GAME HUB  •  Getting ready to start</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="135"/>
        <source>Deine Spiele werden vorbereitet</source>
        <translation>Preparing your games</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="137"/>
        <source>Der Hub erkennt jetzt die erlaubten Launcher und installierten Spiele. Das Fenster öffnet sich automatisch, sobald alles bereit ist.</source>
        <translation>The hub is now detecting permitted launchers and installed games. The window opens automatically when everything is ready.</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="140"/>
        <source>Vorbereitung …</source>
        <translation>Preparing …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="141"/>
        <source>Bitte kurz warten …</source>
        <translation>Please wait a moment …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="142"/>
        <source>Launcher werden erkannt …</source>
        <translation>Detecting launchers …</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="144"/>
        <source>Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG und Battle.net</source>
        <translation>Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG and Battle.net</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="145"/>
        <source>Bibliothek wird gespeichert …</source>
        <translation>Saving the library …</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="147"/>
        <source>%n Spiele wurden erkannt.</source>
        <translation>
            <numerusform>%n game was found.</numerusform>
            <numerusform>%n games were found.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="149"/>
        <source>Fertig – Vopa Game Hub startet jetzt …</source>
        <translation>Done – Vopa Game Hub is starting …</translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="151"/>
        <source>%n Spiele bereit</source>
        <translation>
            <numerusform>%n game ready</numerusform>
            <numerusform>%n games ready</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="154"/>
        <source>Scan konnte nicht vollständig abgeschlossen werden</source>
        <translation>The scan could not be completed</translation>
    </message>
    <message>
        <location filename="../../games/games_texts.h" line="156"/>
        <source>Start-Scan fehlgeschlagen: %1</source>
        <translation>Start scan failed: %1</translation>
    </message>
    <message>
        <location filename="../../games/ui/games_feature.cpp" line="18"/>
        <source>Spieleordner</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <location filename="../../games/ui/games_feature.cpp" line="21"/>
        <source>Neu scannen</source>
        <translation>Rescan</translation>
    </message>
</context>
<context>
    <name>minigames</name>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="10"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="17"/>
        <source>Vopa Clicker</source>
        <translation>Vopa Clicker</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="18"/>
        <source>Klicken und Highscore jagen.</source>
        <translation>Click and chase the high score.</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="22"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="21"/>
        <source>Zahlenjagd</source>
        <translation>Number Hunt</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="22"/>
        <source>Errate die Zahl von 1 bis 100.</source>
        <translation>Guess the number from 1 to 100.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="12"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="25"/>
        <source>Reaktionstest</source>
        <translation>Reaction Test</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="26"/>
        <source>Wie schnell reagierst du auf Grün?</source>
        <translation>How fast do you react to green?</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="12"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="29"/>
        <source>Aim Training</source>
        <translation>Aim Training</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="30"/>
        <source>Waffen wählen, Ballons &amp; bewegte Ziele treffen.</source>
        <translation>Pick weapons, hit balloons &amp; moving targets.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="12"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="33"/>
        <source>Tic Tac Toe</source>
        <translation>Tic Tac Toe</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="34"/>
        <source>Klassiker gegen den Computer.</source>
        <translation>The classic against the computer.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="21"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="36"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="36"/>
        <source>Finde alle Kartenpaare.</source>
        <translation>Find all pairs of cards.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="30"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="37"/>
        <source>Vopa Snake</source>
        <translation>Vopa Snake</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="37"/>
        <source>Snake mit den Pfeiltasten.</source>
        <translation>Snake with the arrow keys.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="33"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="39"/>
        <source>Minenfeld</source>
        <translation>Minefield</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="40"/>
        <source>8×8 Minesweeper mit 10 Minen.</source>
        <translation>8×8 minesweeper with 10 mines.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="42"/>
        <location filename="../../minigames/board_game_texts.h" line="43"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="43"/>
        <source>2048</source>
        <translation>2048</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="44"/>
        <source>Zahlen zusammenführen mit Pfeiltasten.</source>
        <translation>Merge numbers with the arrow keys.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="49"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="46"/>
        <source>Simon</source>
        <translation>Simon</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="46"/>
        <source>Merke dir immer längere Folgen.</source>
        <translation>Remember ever longer sequences.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="65"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="48"/>
        <source>Farbblitz</source>
        <translation>Colour Flash</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="49"/>
        <source>Farbe und Wort blitzschnell vergleichen.</source>
        <translation>Compare colour and word in a flash.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="81"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="51"/>
        <source>Mathe Blitz</source>
        <translation>Math Blitz</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="51"/>
        <source>45 Sekunden Kopfrechnen.</source>
        <translation>45 seconds of mental arithmetic.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="44"/>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="53"/>
        <source>Vopa Fangen</source>
        <translation>Catch the Vopa</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/minigames_feature.cpp" line="54"/>
        <source>Fange den Vopa in 30 Sekunden.</source>
        <translation>Catch the Vopa in 30 seconds.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="13"/>
        <source>REAKTIONSTEST</source>
        <translation>REACTION TEST</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="14"/>
        <source>Klicke auf Start und warte auf GRÜN.</source>
        <translation>Click Start and wait for GREEN.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="15"/>
        <location filename="../../minigames/aim_texts.h" line="19"/>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="16"/>
        <source>WARTEN …</source>
        <translation>WAIT …</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="17"/>
        <source>Noch nicht klicken!</source>
        <translation>Don&apos;t click yet!</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="18"/>
        <source>JETZT!</source>
        <translation>NOW!</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="19"/>
        <source>KLICK!</source>
        <translation>CLICK!</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="20"/>
        <source>Zu früh! Nochmal versuchen.</source>
        <translation>Too early! Try again.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="21"/>
        <source>Sehr schnell!</source>
        <translation>Very fast!</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="22"/>
        <source>Gut! Versuch es nochmal.</source>
        <translation>Good! Try again.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="23"/>
        <source>Geht so. Versuch es nochmal.</source>
        <translation>Fair. Try again.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="24"/>
        <source>Zu langsam. Versuch es nochmal.</source>
        <translation>Too slow. Try again.</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="26"/>
        <source>%1 ms
Nochmal</source>
        <translation>%1 ms
Again</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="31"/>
        <source>VOPA SNAKE</source>
        <translation>VOPA SNAKE</translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="33"/>
        <source>Pfeiltasten • Punkte: %n</source>
        <translation>
            <numerusform>Arrow keys • Points: %n</numerusform>
            <numerusform>Arrow keys • Points: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="36"/>
        <source>Spiel vorbei • %n Punkte</source>
        <translation>
            <numerusform>Game Over • %n point</numerusform>
            <numerusform>Game Over • %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="40"/>
        <source>Gewonnen! Das Feld ist voll • %n Punkte</source>
        <translation>
            <numerusform>You won! The field is full • %n point</numerusform>
            <numerusform>You won! The field is full • %n points</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="45"/>
        <source>VOPA FANGEN</source>
        <translation>CATCH THE VOPA</translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="50"/>
        <location filename="../../minigames/board_game_texts.h" line="85"/>
        <source>%n Sekunden</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="51"/>
        <source>%n Treffer</source>
        <translation>
            <numerusform>%n hit</numerusform>
            <numerusform>%n hits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="54"/>
        <source>Zeit! %n Treffer</source>
        <translation>
            <numerusform>Time&apos;s up! %n hit</numerusform>
            <numerusform>Time&apos;s up! %n hits</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="13"/>
        <source>🎯 AIM TRAINING</source>
        <translation>🎯 AIM TRAINING</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="14"/>
        <source>Waffe</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="15"/>
        <source>Ziele</source>
        <translation>Targets</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="16"/>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="17"/>
        <location filename="../../minigames/aim_texts.h" line="78"/>
        <source>Eigene</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="18"/>
        <source>🔊 Ton</source>
        <translation>🔊 Sound</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="20"/>
        <source>LÄUFT …</source>
        <translation>RUNNING …</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="21"/>
        <source>NOCHMAL</source>
        <translation>AGAIN</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="22"/>
        <source>Linksklick = Schießen  •  R = Nachladen  •  100/100 schaltet die Trophäe ‚Aim Perfektion‘ frei</source>
        <translation>Left click = shoot  •  R = reload  •  100/100 unlocks the achievement ‘Aim Perfection’</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="25"/>
        <source>Nachladen …</source>
        <translation>Reloading …</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="26"/>
        <source>TRAINING BEENDET</source>
        <translation>TRAINING OVER</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="28"/>
        <source>Du kannst direkt auf NOCHMAL drücken – jede Runde macht dein Aim sauberer.</source>
        <translation>You can press AGAIN right away – every round makes your aim cleaner.</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="30"/>
        <source>Eigene Waffe</source>
        <translation>Custom weapon</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="31"/>
        <source>Magazingröße (1–100):</source>
        <translation>Magazine size (1–100):</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="32"/>
        <source>Feuerpause in ms (30–1000):</source>
        <translation>Delay between shots in ms (30–1000):</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="33"/>
        <source>Treffer-Radius Bonus (-10 bis 30):</source>
        <translation>Hit radius bonus (-10 to 30):</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="34"/>
        <source>Score-Multiplikator (0.5–3.0):</source>
        <translation>Score multiplier (0.5–3.0):</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="37"/>
        <source>🏆 PERFEKT! 100/100 – Trophäe ‚Aim Perfektion‘ freigeschaltet!</source>
        <translation>🏆 PERFECT! 100/100 – achievement ‘Aim Perfection’ unlocked!</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="39"/>
        <source>🔥 Sehr stark: 90/100. Nur noch ein Punkt bis zur Gratulationszone!</source>
        <translation>🔥 Very strong: 90/100. Just one point short of the congratulation zone!</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="42"/>
        <source>🎉 Gratulation! %1/100 – richtig starkes Aim!</source>
        <translation>🎉 Congratulations! %1/100 – really strong aim!</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="44"/>
        <source>💪 Bleib dran! %1/100. Tipp: %2.</source>
        <translation>💪 Keep at it! %1/100. Tip: %2.</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="46"/>
        <source>ruhiger zielen und erst schießen, wenn das Fadenkreuz sitzt</source>
        <translation>aim more calmly and shoot only once the crosshair is on target</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="48"/>
        <source>Fehlschüsse reduzieren – Genauigkeit bringt den größten Score-Schub</source>
        <translation>miss less – accuracy gives the biggest score boost</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="50"/>
        <source>Ziele etwas schneller erfassen, ohne hektisch zu werden</source>
        <translation>pick up targets a little faster without rushing</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="52"/>
        <source>weniger Dauerfeuer, dafür kontrollierte Schüsse</source>
        <translation>less spraying, more controlled shots</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="53"/>
        <source>weiter üben – du bist schon nah an 90</source>
        <translation>keep practising – you are already close to 90</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="57"/>
        <source>Punkte %1   Score %2/100   Zeit %3   Treffer %4/%5   %6%   Munition %7/%8</source>
        <translation>Points %1   Score %2/100   Time %3   Hits %4/%5   %6%   Ammo %7/%8</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="59"/>
        <source>Score %1/100   •   Punkte %2   •   Genauigkeit %3%</source>
        <translation>Score %1/100   •   Points %2   •   Accuracy %3%</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="60"/>
        <source>Treffer %1/%2   •   Highscore %3   •   %4</source>
        <translation>Hits %1/%2   •   High score %3   •   %4</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="63"/>
        <source>Aim Perfektion</source>
        <translation>Aim Perfection</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="65"/>
        <source>Im Aim Training einen perfekten Score von 100/100 erreicht.</source>
        <translation>Reached a perfect score of 100/100 in Aim Training.</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="73"/>
        <source>Pistole</source>
        <translation>Pistol</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="74"/>
        <source>MP</source>
        <translation>SMG</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="75"/>
        <source>Gewehr</source>
        <translation>Rifle</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="76"/>
        <source>Scharfschützengewehr</source>
        <translation>Sniper</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="77"/>
        <source>Schrotflinte</source>
        <translation>Shotgun</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="79"/>
        <source>Gemischt</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="80"/>
        <source>Ballons</source>
        <translation>Balloons</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="81"/>
        <source>Zielscheiben</source>
        <translation>Bullseyes</translation>
    </message>
    <message>
        <location filename="../../minigames/aim_texts.h" line="82"/>
        <source>Bewegte Scheiben</source>
        <translation>Moving discs</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="13"/>
        <source>TIC TAC TOE</source>
        <translation>TIC TAC TOE</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="14"/>
        <source>Du bist X.</source>
        <translation>You are X.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="15"/>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="16"/>
        <source>Du gewinnst!</source>
        <translation>You win!</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="17"/>
        <source>Computer gewinnt.</source>
        <translation>The computer wins.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="18"/>
        <source>Unentschieden.</source>
        <translation>Draw.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="22"/>
        <source>MEMORY</source>
        <translation>MEMORY</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="23"/>
        <source>Finde alle 8 Paare.</source>
        <translation>Find all 8 pairs.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/board_game_texts.h" line="26"/>
        <source>%1/8 Paare • %n Züge</source>
        <translation>
            <numerusform>%1/8 pairs • %n move</numerusform>
            <numerusform>%1/8 pairs • %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/board_game_texts.h" line="29"/>
        <source>Geschafft in %n Zügen!</source>
        <translation>
            <numerusform>Done in %n move!</numerusform>
            <numerusform>Done in %n moves!</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="34"/>
        <source>MINENFELD</source>
        <translation>MINEFIELD</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="35"/>
        <source>8×8 • 10 Minen • Rechtsklick = Flagge</source>
        <translation>8×8 • 10 mines • right click = flag</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="38"/>
        <source>Boom! Mine getroffen.</source>
        <translation>Boom! You hit a mine.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="39"/>
        <source>Alle sicheren Felder gefunden!</source>
        <translation>All safe cells found!</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="45"/>
        <source>Pfeiltasten • Score: %1</source>
        <translation>Arrow keys • Score: %1</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="50"/>
        <source>SIMON</source>
        <translation>SIMON</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="51"/>
        <source>Merke dir die Reihenfolge.</source>
        <translation>Remember the order.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="52"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="53"/>
        <source>Richtig!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="55"/>
        <source>Level %1 • anschauen …</source>
        <translation>Level %1 • watch …</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="58"/>
        <source>Level %1 • du bist dran</source>
        <translation>Level %1 • your turn</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="61"/>
        <source>Falsch! Geschafft bis Level %1.</source>
        <translation>Wrong! You made it to level %1.</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="66"/>
        <source>FARBBLITZ</source>
        <translation>COLOUR FLASH</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="68"/>
        <source>Stimmt die geschriebene Farbe mit der Schriftfarbe überein?</source>
        <translation>Does the written colour match the colour of the letters?</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="69"/>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="70"/>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="72"/>
        <source>Richtig • %1/%2</source>
        <translation>Right • %1/%2</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="76"/>
        <source>Falsch • %1/%2</source>
        <translation>Wrong • %1/%2</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="82"/>
        <source>MATHE BLITZ</source>
        <translation>MATH BLITZ</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="83"/>
        <source>ZEIT!</source>
        <translation>TIME&apos;S UP!</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="88"/>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="91"/>
        <source>Richtig! • Score: %1</source>
        <translation>Right! • Score: %1</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="94"/>
        <source>Falsch (%1) • Score: %2</source>
        <translation>Wrong (%1) • Score: %2</translation>
    </message>
    <message>
        <location filename="../../minigames/board_game_texts.h" line="98"/>
        <source>Endstand: %1</source>
        <translation>Final score: %1</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="136"/>
        <source>Automatik gestartet</source>
        <translation>Automation started</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="137"/>
        <source>20 Handklicks – der erste Auto-Klicker läuft.</source>
        <translation>20 manual clicks – your first auto clicker is running.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="138"/>
        <source>Nicht schlecht</source>
        <translation>Not bad</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="139"/>
        <source>50 Vopa-Klicks erreicht.</source>
        <translation>Reached 50 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="140"/>
        <source>Warmgeklickt</source>
        <translation>Warmed up</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="141"/>
        <source>100 Vopa-Klicks erreicht.</source>
        <translation>Reached 100 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="142"/>
        <source>Klickmaschine</source>
        <translation>Click machine</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="143"/>
        <source>500 Vopa-Klicks erreicht.</source>
        <translation>Reached 500 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="144"/>
        <source>Immer noch am Klicken? Na dann!</source>
        <translation>Still clicking? Keep going!</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="145"/>
        <source>1.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 1,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="146"/>
        <source>Vopa-Fan</source>
        <translation>Vopa fan</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="147"/>
        <source>5.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 5,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="148"/>
        <source>Klickwahnsinn</source>
        <translation>Click madness</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="149"/>
        <source>10.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 10,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="150"/>
        <source>Höhere Begeisterung</source>
        <translation>Next-level enthusiasm</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="151"/>
        <source>50.000 Vopa-Klicks – jetzt wird es ernst.</source>
        <translation>50,000 Vopa clicks – now it gets serious.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="152"/>
        <source>Unaufhaltsam</source>
        <translation>Unstoppable</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="153"/>
        <source>100.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 100,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="154"/>
        <source>Vopa-Legende</source>
        <translation>Vopa legend</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="155"/>
        <source>1.000.000 Vopa-Klicks. Respekt.</source>
        <translation>1,000,000 Vopa clicks. Respect.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.h" line="57"/>
        <source>🤖 Auto-Klicker</source>
        <translation>🤖 Auto clicker</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.h" line="58"/>
        <source>🌱 Vopa-Farm</source>
        <translation>🌱 Vopa farm</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.h" line="59"/>
        <source>🏭 Vopa-Fabrik</source>
        <translation>🏭 Vopa factory</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.h" line="60"/>
        <source>🚀 Mega-Klicker</source>
        <translation>🚀 Mega clicker</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="11"/>
        <source>VOPA CLICKER</source>
        <translation>VOPA CLICKER</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="12"/>
        <source>UPGRADES</source>
        <translation>UPGRADES</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="13"/>
        <source>🍏  KLICK!</source>
        <translation>🍏  CLICK!</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="15"/>
        <source>Ab 20 Handklicks: kostenloser Auto-Klicker mit 1 Klick/Sek.</source>
        <translation>At 20 manual clicks: free auto clicker with 1 click/sec.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="17"/>
        <source>Auto-Klicker freigeschaltet: +1 Klick/Sek.</source>
        <translation>Auto clicker unlocked: +1 click/sec.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="19"/>
        <source>Trophäe freigeschaltet: %1</source>
        <translation>Achievement unlocked: %1</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="20"/>
        <source>TROPHÄE FREIGESCHALTET</source>
        <translation>ACHIEVEMENT UNLOCKED</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="21"/>
        <source>Alle Klicker-Trophäen freigeschaltet!</source>
        <translation>All clicker achievements unlocked!</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="23"/>
        <source>%1 / Sek.   •   +%2 pro Klick</source>
        <translation>%1 / sec   •   +%2 per click</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="25"/>
        <source>Nächste Trophäe: %1  •  %2 / %3</source>
        <translation>Next achievement: %1  •  %2 / %3</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="27"/>
        <source>%1  Lv.%2
+%3/Sek.   •   %4 🍏</source>
        <translation>%1  Lv.%2
+%3 / sec   •   %4 🍏</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_texts.h" line="29"/>
        <source>👆 Klickstärke  Lv.%1
+1 pro Klick   •   %2 🍏</source>
        <translation>👆 Click power  Lv.%1
+1 per click   •   %2 🍏</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="12"/>
        <source>Taste oder Klick zum Starten</source>
        <translation>Press a key or click to start</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="14"/>
        <source>ERGEBNIS</source>
        <translation>RESULT</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="15"/>
        <source>Nochmal</source>
        <translation>Play again</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="16"/>
        <source>Neue Bestleistung!</source>
        <translation>New best!</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="18"/>
        <source>Bestleistung: %1</source>
        <translation>Best: %1</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="23"/>
        <source>ZAHLENJAGD</source>
        <translation>NUMBER HUNT</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="24"/>
        <source>Errate die Zahl zwischen 1 und 100</source>
        <translation>Guess the number between 1 and 100</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="25"/>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="26"/>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="27"/>
        <source>Zu klein ↑</source>
        <translation>Too small ↑</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="28"/>
        <source>Zu groß ↓</source>
        <translation>Too big ↓</translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/minigame_texts.h" line="30"/>
        <source>Richtig! %n Versuche 🎉</source>
        <translation>
            <numerusform>Right! %n try 🎉</numerusform>
            <numerusform>Right! %n tries 🎉</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../minigames/quiz_rules.h" line="22"/>
        <source>ROT</source>
        <translation>RED</translation>
    </message>
    <message>
        <location filename="../../minigames/quiz_rules.h" line="23"/>
        <source>GRÜN</source>
        <translation>GREEN</translation>
    </message>
    <message>
        <location filename="../../minigames/quiz_rules.h" line="24"/>
        <source>BLAU</source>
        <translation>BLUE</translation>
    </message>
    <message>
        <location filename="../../minigames/quiz_rules.h" line="25"/>
        <source>GELB</source>
        <translation>YELLOW</translation>
    </message>
    <message>
        <location filename="../../minigames/quiz_rules.h" line="26"/>
        <source>LILA</source>
        <translation>PURPLE</translation>
    </message>
    <message>
        <location filename="../../minigames/steam_achievements.cpp" line="60"/>
        <source>Die Antwort ist kein gültiges JSON.</source>
        <translation>The answer is not valid JSON.</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="8"/>
        <source>Trophäen</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="10"/>
        <source>Lokale Vopa-Hub-Trophäen und optional Steam-Errungenschaften an einem Ort.</source>
        <translation>Local Vopa Hub achievements and optional Steam achievements.</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="11"/>
        <source>Vopa Hub Trophäen</source>
        <translation>Vopa Hub Achievements</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="12"/>
        <source>Freigeschaltet</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="13"/>
        <source>Steam-Errungenschaften</source>
        <translation>Steam Achievements</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="14"/>
        <source>Für Steam-Errungenschaften hinterlege in Einstellungen einen Steam-Web-API-Schlüssel und deine SteamID64.</source>
        <translation>Add a Steam Web API key and SteamID64 in Settings to load Steam achievements.</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="17"/>
        <source>Errungenschaften laden</source>
        <translation>Load achievements</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="18"/>
        <source>Keine Steam-Spiele erkannt.</source>
        <translation>No Steam games detected.</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="19"/>
        <source>Steam-API-Schlüssel und SteamID64 fehlen.</source>
        <translation>Steam API key and SteamID64 are missing.</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="22"/>
        <source>Errungenschaften konnten nicht geladen werden.

%1</source>
        <translation>Achievements could not be loaded.

%1</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="24"/>
        <source>Lade Errungenschaften für %1 …</source>
        <translation>Loading achievements for %1 …</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="25"/>
        <source>Errungenschaften geladen</source>
        <translation>Achievements loaded</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="27"/>
        <source>%1: %2/%3 freigeschaltet</source>
        <translation>%1: %2/%3 unlocked</translation>
    </message>
    <message>
        <location filename="../../minigames/ui/trophies_texts.h" line="30"/>
        <source>Score %1/100  •  Punkte %2  •  %3  •  %4% Genauigkeit</source>
        <translation>Score %1/100  •  Points %2  •  %3  •  %4% accuracy</translation>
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
        <source>Maximieren</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="21"/>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="24"/>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="26"/>
        <source>Hier gibt es noch nichts.</source>
        <translation>Nothing here yet.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="27"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="30"/>
        <source>Ersteinrichtung</source>
        <translation>First setup</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="31"/>
        <source>Willkommen im Vopa Game Hub</source>
        <translation>Welcome to Vopa Game Hub</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="32"/>
        <source>Richte deinen Hub einmal ein. Erst danach werden – nur mit deiner Erlaubnis – lokale Launcher und Spiele gesucht.</source>
        <translation>Set up your hub once. Local launchers and games are only searched after you give permission.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="35"/>
        <source>Anzeigename</source>
        <translation>Display name</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="36"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="38"/>
        <source>Systemsprache: %1</source>
        <translation>System language: %1</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="40"/>
        <source>Ja, lokale Launcher- und Spieleordner automatisch erkennen</source>
        <translation>Yes, automatically detect local launchers and game folders</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="42"/>
        <source>Gelesen werden nur lokale Installationsdaten. Keine Passwörter oder Login-Tokens.</source>
        <translation>Only local installation data is read. No passwords or login tokens.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="44"/>
        <source>Online-Funktionen aktivieren (Freunde, Präsenz und Chat)</source>
        <translation>Enable online features (friends, presence and chat)</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="46"/>
        <source>Kann später jederzeit in den Einstellungen geändert werden.</source>
        <translation>Can be changed later at any time in Settings.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="47"/>
        <source>Speichern &amp; starten</source>
        <translation>Save &amp; start</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="48"/>
        <source>Bitte einen Anzeigenamen eingeben.</source>
        <translation>Please enter a display name.</translation>
    </message>
    <message>
        <location filename="../../shell/shell_texts.h" line="51"/>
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
        <location filename="../../web/web_pages.cpp" line="26"/>
        <source>Viele kostenlose Browser-Spiele</source>
        <translation>Lots of free browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="27"/>
        <source>Weitere kostenlose Browser-Spiele</source>
        <translation>More free browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="28"/>
        <source>Deutsche kostenlose Browser-Spiele</source>
        <translation>German free browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="29"/>
        <source>Indie-Spiele direkt im Browser</source>
        <translation>Indie games right in the browser</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="36"/>
        <source>Filme und Serien</source>
        <translation>Movies and series</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="37"/>
        <source>Filme, Serien und Channels</source>
        <translation>Movies, series and channels</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="39"/>
        <source>Disney, Pixar, Marvel, Star Wars und mehr</source>
        <translation>Disney, Pixar, Marvel, Star Wars and more</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="41"/>
        <source>Öffentlich-rechtliche Filme, Serien und Dokus</source>
        <translation>Public-service movies, series and documentaries</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="43"/>
        <source>Filme, Serien, Dokus und Live-TV</source>
        <translation>Movies, series, documentaries and live TV</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="44"/>
        <source>Videos, Musik, Livestreams und Creator</source>
        <translation>Videos, music, live streams and creators</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="46"/>
        <source>Livestreams und Gaming-Streams</source>
        <translation>Live streams and gaming streams</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="48"/>
        <source>Anime-Streaming</source>
        <translation>Anime streaming</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="49"/>
        <source>Anime bei Netflix</source>
        <translation>Anime on Netflix</translation>
    </message>
    <message>
        <location filename="../../web/web_pages.cpp" line="51"/>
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
        <location filename="../../web/web_texts.h" line="129"/>
        <source>Das Eingefügte ist kein http/https-Link – nur solche Links können erkannt werden.</source>
        <translation>What you pasted is not an http/https link – only such links can be recognised.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="130"/>
        <source>Online Games</source>
        <translation>Online Games</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="131"/>
        <source>Erkannte Online Games werden immer über den Vopa Fullscreen Player gestartet. ALT+F4 beendet das Spiel und bringt dich zurück zum Hub.</source>
        <translation>Detected online games always launch through Vopa Fullscreen Player. ALT+F4 closes the game and returns to the hub.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="135"/>
        <source>VOPA FULLSCREEN</source>
        <translation>VOPA FULLSCREEN</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="136"/>
        <source>▶ Vollbild starten</source>
        <translation>▶ Start fullscreen</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="137"/>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="138"/>
        <source>Lokale Hub Games</source>
        <translation>Local Hub Games</translation>
    </message>
    <message numerus="yes">
        <location filename="../../web/web_texts.h" line="141"/>
        <source>%n kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</source>
        <translation>
            <numerusform>%n mini-game runs completely locally inside Vopa Game Hub — no browser or internet required.</numerusform>
            <numerusform>%n mini-games run completely locally inside Vopa Game Hub — no browser or internet required.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="146"/>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="147"/>
        <source>Weitere Browser-Spiele</source>
        <translation>More browser games</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="148"/>
        <source>Gespeicherte Seiten</source>
        <translation>Saved sites</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="149"/>
        <source>Noch keine normalen Webseiten gespeichert.</source>
        <translation>No regular websites saved yet.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="150"/>
        <source>Web-Spiel</source>
        <translation>Web game</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="151"/>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="153"/>
        <source>Bitte einen gültigen http/https-Link einfügen.</source>
        <translation>Please paste a valid http/https link.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="155"/>
        <source>Dieser Link wurde nicht eindeutig als Online-Spiel erkannt. Normale Webseiten werden nicht automatisch als Spiel gespeichert.</source>
        <translation>This link was not clearly recognised as an online game. Regular websites are not saved as games automatically.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="160"/>
        <source>Seite nicht geladen: HTTP %1</source>
        <translation>Page not loaded: HTTP %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="162"/>
        <source>Seite nicht geladen: Server nicht erreichbar</source>
        <translation>Page not loaded: server unreachable</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="164"/>
        <source>Seite nicht geladen: keine Antwort innerhalb der Zeitgrenze</source>
        <translation>Page not loaded: no answer within the time limit</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="165"/>
        <source>Seite nicht geladen</source>
        <translation>Page not loaded</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="167"/>
        <source>Online-Spiel wird erkannt: %1</source>
        <translation>Detecting online game: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="170"/>
        <source>%1 aus den Online Games entfernen?</source>
        <translation>Remove %1 from the online games?</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="173"/>
        <source>Online Game entfernt: %1</source>
        <translation>Online game removed: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="177"/>
        <source>Filme, Videos &amp; Anime</source>
        <translation>Movies, Videos &amp; Anime</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="178"/>
        <source>Offizielle und eigene Streaming-, Video- und Anime-Seiten direkt aus dem Hub öffnen. Du kannst jede normale http/https-Seite ergänzen.</source>
        <translation>Open official and custom streaming, video and anime sites directly from the hub. You can add any normal http/https site.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="182"/>
        <source>Eigene Streaming-Seite hinzufügen</source>
        <translation>Add custom streaming site</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="183"/>
        <source>Link einfügen – der Hub versucht Name, Anbieter, Beschreibung und Bild automatisch zu erkennen. Name und Kategorie kannst du jederzeit vorgeben.</source>
        <translation>Paste a link — the hub tries to detect name, provider, description and image automatically. You can always set the name and category yourself.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="187"/>
        <location filename="../../web/web_texts.h" line="194"/>
        <source>Webseite</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="188"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="189"/>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="190"/>
        <source>Gespeicherte Medienseiten</source>
        <translation>Saved media sites</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="191"/>
        <source>Noch keine Medienseiten gespeichert. Du kannst oben jede Streaming-Webseite hinzufügen.</source>
        <translation>No media sites saved yet. You can add any streaming website above.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="193"/>
        <source>Medienseite</source>
        <translation>Media site</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="196"/>
        <source>Bitte einen gültigen http/https-Link zu einer Streaming- oder Medienseite einfügen.</source>
        <translation>Please paste a valid http/https link to a streaming or media site.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="197"/>
        <source>Die Webseite konnte nicht gespeichert werden.</source>
        <translation>The website could not be saved.</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="199"/>
        <source>Streaming-Seite wird erkannt: %1</source>
        <translation>Detecting streaming site: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="202"/>
        <source>Streaming-Seite aktualisiert: %1</source>
        <translation>Streaming site updated: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="203"/>
        <source>Streaming-Seite gespeichert: %1</source>
        <translation>Streaming site saved: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="206"/>
        <source>%1 aus den gespeicherten Medienseiten entfernen?</source>
        <translation>Remove %1 from the saved media sites?</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="209"/>
        <source>Medienseite entfernt: %1</source>
        <translation>Media site removed: %1</translation>
    </message>
    <message>
        <location filename="../../web/web_texts.h" line="212"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
