<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>games</name>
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
    <name>phone</name>
    <message>
        <location filename="../../phone/ui/phone_feature.cpp" line="445"/>
        <source>Handy Web Hub</source>
        <translation>Mobile Web Hub</translation>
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
</TS>
