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
