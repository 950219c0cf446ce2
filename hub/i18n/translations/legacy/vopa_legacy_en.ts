<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
 <context>
  <name>vopa</name>
  <message>
   <source>Bereit</source>
   <translation>Ready</translation>
  </message>
  <message>
   <source>Ersteinrichtung</source>
   <translation>First setup</translation>
  </message>
  <message>
   <source>Willkommen im Vopa Game Hub</source>
   <translation>Welcome to Vopa Game Hub</translation>
  </message>
  <message>
   <source>Richte deinen Hub einmal ein. Erst danach werden – nur mit deiner Erlaubnis – lokale Launcher und Spiele gesucht.</source>
   <translation>Set up your hub once. Local launchers and games are only searched after you give permission.</translation>
  </message>
  <message>
   <source>Anzeigename</source>
   <translation>Display name</translation>
  </message>
  <message>
   <source>Sprache</source>
   <translation>Language</translation>
  </message>
  <message>
   <source>Windows-Erkennung: </source>
   <translation>System language: </translation>
  </message>
  <message>
   <source>Ja, lokale Launcher- und Spieleordner automatisch erkennen</source>
   <translation>Yes, automatically detect local launchers and game folders</translation>
  </message>
  <message>
   <source>Gelesen werden nur lokale Installationsdaten. Keine Passwörter oder Login-Tokens.</source>
   <translation>Only local installation data is read. No passwords or login tokens.</translation>
  </message>
  <message>
   <source>Online-Funktionen aktivieren (Freunde, Präsenz und Chat)</source>
   <translation>Enable online features (friends, presence and chat)</translation>
  </message>
  <message>
   <source>Kann später jederzeit in den Einstellungen geändert werden.</source>
   <translation>Can be changed later at any time in Settings.</translation>
  </message>
  <message>
   <source>Speichern &amp; starten</source>
   <translation>Save &amp; start</translation>
  </message>
  <message>
   <source>Bitte einen Anzeigenamen eingeben.</source>
   <translation>Please enter a display name.</translation>
  </message>
  <message>
   <source>Start wird vorbereitet</source>
   <translation>Preparing the start</translation>
  </message>
  <message>
   <source>Deine Spiele werden vorbereitet</source>
   <translation>Preparing your games</translation>
  </message>
  <message>
   <source>Der Hub erkennt jetzt die erlaubten Launcher und installierten Spiele. Das Fenster öffnet sich automatisch, sobald alles bereit ist.</source>
   <translation>The hub is now detecting permitted launchers and installed games. The window opens automatically when everything is ready.</translation>
  </message>
  <message>
   <source>Vorbereitung …</source>
   <translation>Preparing …</translation>
  </message>
  <message>
   <source>Bitte kurz warten …</source>
   <translation>Please wait a moment …</translation>
  </message>
  <message>
   <source>Launcher werden erkannt …</source>
   <translation>Detecting launchers …</translation>
  </message>
  <message>
   <source>Launcher erkannt – Spiele werden gesucht …</source>
   <translation>Launchers detected – searching for games …</translation>
  </message>
  <message>
   <source>Start-Scan fehlgeschlagen: </source>
   <translation>Start scan failed: </translation>
  </message>
  <message>
   <source>Bibliothek wird gespeichert …</source>
   <translation>Saving the library …</translation>
  </message>
  <message>
   <source>Fertig – Vopa Game Hub startet jetzt …</source>
   <translation>Done – Vopa Game Hub is starting …</translation>
  </message>
  <message>
   <source>Scan konnte nicht vollständig abgeschlossen werden</source>
   <translation>The scan could not be completed</translation>
  </message>
  <message>
   <source>Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG und Battle.net</source>
   <translation>Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG and Battle.net</translation>
  </message>
  <message>
   <source>Deine Spiele</source>
   <translation>Your Games</translation>
  </message>
  <message>
   <source>Alle</source>
   <translation>All</translation>
  </message>
  <message>
   <source>Manuell</source>
   <translation>Manual</translation>
  </message>
  <message>
   <source>Spielen</source>
   <translation>Play</translation>
  </message>
  <message>
   <source>Stop</source>
   <translation>Stop</translation>
  </message>
  <message>
   <source>Update</source>
   <translation>Update</translation>
  </message>
  <message>
   <source>Ordner</source>
   <translation>Folder</translation>
  </message>
  <message>
   <source>EXE</source>
   <translation>EXE</translation>
  </message>
  <message>
   <source>● LÄUFT</source>
   <translation>● RUNNING</translation>
  </message>
  <message>
   <source>● BEREIT</source>
   <translation>● READY</translation>
  </message>
  <message>
   <source>Keine Spiele gefunden.</source>
   <translation>No games found.</translation>
  </message>
  <message>
   <source>Keine Spiele gefunden. Erlaube den Scan in den Einstellungen oder füge einen Ordner hinzu.</source>
   <translation>No games found. Allow scanning in Settings or add a folder.</translation>
  </message>
  <message>
   <source>Darf der Vopa Game Hub lokale Launcher- und Spieleordner durchsuchen?</source>
   <translation>May Vopa Game Hub search local launcher and game folders?</translation>
  </message>
  <message>
   <source>Du hast Ordner-Scans noch nicht erlaubt. Diesen ausgewählten Spieleordner lesen?</source>
   <translation>You have not allowed folder scans yet. Read this selected game folder?</translation>
  </message>
  <message>
   <source>Spieleordner auswählen</source>
   <translation>Choose a game folder</translation>
  </message>
  <message>
   <source>Verlauf</source>
   <translation>History</translation>
  </message>
  <message>
   <source>Wie lange Spiele, Apps, Mini-Games, Webseiten und Medien genutzt wurden.</source>
   <translation>See how long games, apps, mini-games, websites and media were used.</translation>
  </message>
  <message>
   <source>Noch kein Verlauf vorhanden.</source>
   <translation>No history yet.</translation>
  </message>
  <message>
   <source>Gesamte erfasste Nutzungszeit: </source>
   <translation>Total recorded time: </translation>
  </message>
  <message>
   <source>Unbekannt</source>
   <translation>Unknown</translation>
  </message>
  <message>
   <source>Einstellungen</source>
   <translation>Settings</translation>
  </message>
  <message>
   <source>Profil, Verbindungen, APIs und Design – übersichtlich in Bereiche aufgeteilt.</source>
   <translation>Profile, connections, APIs and design – clearly grouped.</translation>
  </message>
  <message>
   <source>👤 Profil &amp; Datenschutz</source>
   <translation>👤 Profile &amp; privacy</translation>
  </message>
  <message>
   <source>Deine wichtigsten Einstellungen für diesen PC.</source>
   <translation>Your most important settings for this PC.</translation>
  </message>
  <message>
   <source>Deutsch</source>
   <translation>German</translation>
  </message>
  <message>
   <source>Englisch</source>
   <translation>English</translation>
  </message>
  <message>
   <source>Launcher &amp; Spiele automatisch erkennen</source>
   <translation>Automatically detect launchers &amp; games</translation>
  </message>
  <message>
   <source>Spielbilder / Cover automatisch laden</source>
   <translation>Automatically load game artwork</translation>
  </message>
  <message>
   <source>Freunde, Präsenz &amp; Chat aktivieren</source>
   <translation>Enable friends, presence &amp; chat</translation>
  </message>
  <message>
   <source>🔗 Verbindungen</source>
   <translation>🔗 Connections</translation>
  </message>
  <message>
   <source>Optional – für normale Nutzer eingeklappt. Der Vopa-Server ist fest vorgegeben.</source>
   <translation>Optional – collapsed for normal users. The Vopa server is fixed.</translation>
  </message>
  <message>
   <source>▶ Verbindungen anzeigen</source>
   <translation>▶ Show connections</translation>
  </message>
  <message>
   <source>▼ Verbindungen ausblenden</source>
   <translation>▼ Hide connections</translation>
  </message>
  <message>
   <source>Vopa Server</source>
   <translation>Vopa server</translation>
  </message>
  <message>
   <source>Eigener Join-Link / Join-URI</source>
   <translation>Custom join link / Join URI</translation>
  </message>
  <message>
   <source>❔ Hilfe</source>
   <translation>❔ Help</translation>
  </message>
  <message>
   <source>Beispiele: fivem://connect/... oder steam://connect/...</source>
   <translation>Examples: fivem://connect/... or steam://connect/...</translation>
  </message>
  <message>
   <source>🔑 APIs &amp; Cover-Dienste</source>
   <translation>🔑 APIs &amp; artwork services</translation>
  </message>
  <message>
   <source>Optional – nur bei Bedarf ausfüllen.</source>
   <translation>Optional – only when needed.</translation>
  </message>
  <message>
   <source>Steam Web API Key</source>
   <translation>Steam Web API Key</translation>
  </message>
  <message>
   <source>SteamID64</source>
   <translation>SteamID64</translation>
  </message>
  <message>
   <source>SteamGridDB API Key</source>
   <translation>SteamGridDB API Key</translation>
  </message>
  <message>
   <source>TMDB API Key</source>
   <translation>TMDB API Key</translation>
  </message>
  <message>
   <source>Key holen</source>
   <translation>Get key</translation>
  </message>
  <message>
   <source>ID finden</source>
   <translation>Find ID</translation>
  </message>
  <message>
   <source>Einfügen</source>
   <translation>Paste</translation>
  </message>
  <message>
   <source>Zwischenablage ist leer.</source>
   <translation>Clipboard is empty.</translation>
  </message>
  <message>
   <source>🎨 Design &amp; Farben</source>
   <translation>🎨 Design &amp; colors</translation>
  </message>
  <message>
   <source>Akzent-Preset:</source>
   <translation>Accent preset:</translation>
  </message>
  <message>
   <source>Lila</source>
   <translation>Purple</translation>
  </message>
  <message>
   <source>Blau</source>
   <translation>Blue</translation>
  </message>
  <message>
   <source>Türkis</source>
   <translation>Cyan</translation>
  </message>
  <message>
   <source>Pink</source>
   <translation>Pink</translation>
  </message>
  <message>
   <source>Orange</source>
   <translation>Orange</translation>
  </message>
  <message>
   <source>Hintergrund</source>
   <translation>Background</translation>
  </message>
  <message>
   <source>Seitenleiste</source>
   <translation>Sidebar</translation>
  </message>
  <message>
   <source>Karten</source>
   <translation>Cards</translation>
  </message>
  <message>
   <source>Felder / Buttons</source>
   <translation>Fields / buttons</translation>
  </message>
  <message>
   <source>Text</source>
   <translation>Text</translation>
  </message>
  <message>
   <source>Sekundärtext</source>
   <translation>Secondary</translation>
  </message>
  <message>
   <source>Akzent</source>
   <translation>Accent</translation>
  </message>
  <message>
   <source>Hover</source>
   <translation>Hover</translation>
  </message>
  <message>
   <source>Farbe wählen</source>
   <translation>Choose color</translation>
  </message>
  <message>
   <source>Ecken-Rundung</source>
   <translation>Corner roundness</translation>
  </message>
  <message>
   <source>0 = eckig   •   14 = modern   •   32 = sehr rund</source>
   <translation>0 = square   •   14 = modern   •   32 = very round</translation>
  </message>
  <message>
   <source>✓ Einstellungen speichern</source>
   <translation>✓ Save settings</translation>
  </message>
  <message>
   <source>Hier gibt es noch nichts.</source>
   <translation>Nothing here yet.</translation>
  </message>
  <message>
   <source>Freunde &amp; Chat</source>
   <translation>Friends &amp; Chat</translation>
  </message>
  <message>
   <source>Online-Status, globaler/privater Textchat, Blockieren und – wenn ein Spiel einen Join-Link bereitstellt – direktes Joinen.</source>
   <translation>Online status, global/private text chat, blocking and direct joining when a game provides a join link.</translation>
  </message>
  <message>
   <source>Online-Funktionen sind deaktiviert. Du kannst sie in Einstellungen aktivieren.</source>
   <translation>Online features are disabled. You can enable them in Settings.</translation>
  </message>
  <message>
   <source>ONLINE</source>
   <translation>ONLINE</translation>
  </message>
  <message>
   <source>Globaler Chat</source>
   <translation>Global chat</translation>
  </message>
  <message>
   <source>Global</source>
   <translation>Global</translation>
  </message>
  <message>
   <source>Senden</source>
   <translation>Send</translation>
  </message>
  <message>
   <source>Niemand sonst online.</source>
   <translation>Nobody else is online.</translation>
  </message>
  <message>
   <source>Im Hub speichern?</source>
   <translation>Save in hub?</translation>
  </message>
  <message>
   <source>Im Hub</source>
   <translation>In hub</translation>
  </message>
  <message>
   <source>Privat: </source>
   <translation>Private: </translation>
  </message>
  <message>
   <source>Du</source>
   <translation>You</translation>
  </message>
  <message>
   <source>Chat</source>
   <translation>Chat</translation>
  </message>
  <message>
   <source>Join</source>
   <translation>Join</translation>
  </message>
  <message>
   <source>Block</source>
   <translation>Block</translation>
  </message>
  <message>
   <source>Sortierung: </source>
   <translation>Sort: </translation>
  </message>
  <message>
   <source>Name</source>
   <translation>Name</translation>
  </message>
  <message>
   <source>Zuletzt gespielt</source>
   <translation>Last played</translation>
  </message>
  <message>
   <source>Spielzeit</source>
   <translation>Play time</translation>
  </message>
  <message>
   <source>Diese Woche: </source>
   <translation>This week: </translation>
  </message>
  <message>
   <source>Am längsten genutzt: </source>
   <translation>Used longest: </translation>
  </message>
  <message>
   <source>Bildschirmfreigabe ist am PC aus</source>
   <translation>Screen sharing is off on the PC</translation>
  </message>
  <message>
   <source>Bildschirmfreigabe ist am PC nicht aktiv.</source>
   <translation>Screen sharing is not active on the PC.</translation>
  </message>
  <message>
   <source>Steuerung wurde am PC nicht freigegeben.</source>
   <translation>Control has not been allowed on the PC.</translation>
  </message>
  <message>
   <source>Zu viele Eingaben.</source>
   <translation>Too many inputs.</translation>
  </message>
  <message>
   <source>Taste nicht erlaubt</source>
   <translation>Key not allowed</translation>
  </message>
  <message>
   <source>Unbekannte Eingabe</source>
   <translation>Unknown input</translation>
  </message>
  <message>
   <source>Eingabe fehlgeschlagen: </source>
   <translation>Input failed: </translation>
  </message>
  <message>
   <source>Bildschirm konnte nicht geöffnet werden</source>
   <translation>The screen could not be opened</translation>
  </message>
  <message>
   <source>Bildpuffer konnte nicht erstellt werden</source>
   <translation>The image buffer could not be created</translation>
  </message>
  <message>
   <source>Bildschirmaufnahme fehlgeschlagen</source>
   <translation>Screen capture failed</translation>
  </message>
  <message>
   <source>Bilddaten konnten nicht gelesen werden</source>
   <translation>The image data could not be read</translation>
  </message>
  <message>
   <source>Bildschirm freigeben</source>
   <translation>Share screen</translation>
  </message>
  <message>
   <source>Der aktuell ausgewählte PC-Bildschirm wird für diese angemeldeten Geräte sichtbar:</source>
   <translation>The currently selected PC screen becomes visible to these signed-in devices:</translation>
  </message>
  <message>
   <source>Die Steuerung bleibt zunächst AUS und muss separat freigegeben werden.</source>
   <translation>Control stays OFF for now and must be allowed separately.</translation>
  </message>
  <message>
   <source>Bildschirm jetzt freigeben?</source>
   <translation>Share the screen now?</translation>
  </message>
  <message>
   <source>Handy-Bildschirmfreigabe ist aktiv</source>
   <translation>Phone screen sharing is active</translation>
  </message>
  <message>
   <source>Aktiviere zuerst die Bildschirmfreigabe.</source>
   <translation>Turn on screen sharing first.</translation>
  </message>
  <message>
   <source>Handy-Steuerung wurde gesperrt</source>
   <translation>Phone control was locked</translation>
  </message>
  <message>
   <source>Handy-Steuerung erlauben</source>
   <translation>Allow phone control</translation>
  </message>
  <message>
   <source>Damit dürfen diese Geräte Maus- und Tastatureingaben an diesen PC senden:</source>
   <translation>These devices may then send mouse and keyboard input to this PC:</translation>
  </message>
  <message>
   <source>Die Freigabe gilt nur bis du sie stoppst oder den Hub schließt.</source>
   <translation>The permission lasts only until you stop it or close the hub.</translation>
  </message>
  <message>
   <source>Steuerung erlauben?</source>
   <translation>Allow control?</translation>
  </message>
  <message>
   <source>Handy-Steuerung ist freigegeben</source>
   <translation>Phone control is allowed</translation>
  </message>
  <message>
   <source>Handy-Bildschirmfreigabe gestoppt</source>
   <translation>Phone screen sharing stopped</translation>
  </message>
  <message>
   <source>🖥️ HANDY-BILDSCHIRM  </source>
   <translation>🖥️ PHONE SCREEN  </translation>
  </message>
  <message>
   <source>STEUERUNG AKTIV</source>
   <translation>CONTROL ACTIVE</translation>
  </message>
  <message>
   <source>BILDSCHIRM AKTIV</source>
   <translation>SCREEN ACTIVE</translation>
  </message>
  <message>
   <source>AUS</source>
   <translation>OFF</translation>
  </message>
  <message>
   <source>Alle Monitore</source>
   <translation>All monitors</translation>
  </message>
  <message>
   <source>Primärer Monitor</source>
   <translation>Primary monitor</translation>
  </message>
  <message>
   <source> • Nur für die freigegebenen Geräte • Freigabe endet beim Schließen des Hubs</source>
   <translation> • Only for the devices you allowed • Sharing ends when the hub closes</translation>
  </message>
  <message>
   <source>Steuerung sperren</source>
   <translation>Lock control</translation>
  </message>
  <message>
   <source>Steuerung erlauben</source>
   <translation>Allow control</translation>
  </message>
  <message>
   <source>Freigabe stoppen</source>
   <translation>Stop sharing</translation>
  </message>
  <message>
   <source>Primär</source>
   <translation>Primary</translation>
  </message>
  <message>
   <source>Handy sieht zu</source>
   <translation>Phone is watching</translation>
  </message>
  <message>
   <source>Handy steuert</source>
   <translation>Phone is in control</translation>
  </message>
  <message>
   <source>Letzte Bildschirmfreigaben</source>
   <translation>Recent screen sharing</translation>
  </message>
  <message>
   <source>Noch keine Bildschirmfreigabe.</source>
   <translation>No screen sharing yet.</translation>
  </message>
  <message>
   <source>läuft</source>
   <translation>running</translation>
  </message>
  <message>
   <source>kein Handy hat zugesehen</source>
   <translation>no phone watched</translation>
  </message>
  <message>
   <source>Anmeldung mit Code</source>
   <translation>Signed in with code</translation>
  </message>
  <message>
   <source>Vertrautes Gerät</source>
   <translation>Trusted device</translation>
  </message>
  <message>
   <source>über den Cloud-Tunnel</source>
   <translation>through the cloud tunnel</translation>
  </message>
  <message>
   <source>im Heimnetz</source>
   <translation>in the home network</translation>
  </message>
  <message>
   <source>Trophäen / Achievements</source>
   <translation>Achievements</translation>
  </message>
  <message>
   <source>Lokale Vopa-Hub-Trophäen und optional Steam-Achievements an einem Ort.</source>
   <translation>Local Vopa Hub achievements and optional Steam achievements.</translation>
  </message>
  <message>
   <source>Vopa Hub Trophäen</source>
   <translation>Vopa Hub Achievements</translation>
  </message>
  <message>
   <source>Freigeschaltet</source>
   <translation>Unlocked</translation>
  </message>
  <message>
   <source>Für Steam-Achievements hinterlege in Einstellungen einen Steam Web API Key und deine SteamID64.</source>
   <translation>Add a Steam Web API key and SteamID64 in Settings to load Steam achievements.</translation>
  </message>
  <message>
   <source>Achievements laden</source>
   <translation>Load achievements</translation>
  </message>
  <message>
   <source>Keine Steam-Spiele erkannt.</source>
   <translation>No Steam games detected.</translation>
  </message>
  <message>
   <source>Deine Apps</source>
   <translation>Your Apps</translation>
  </message>
  <message>
   <source>Discord, FiveM, BlueStacks und beliebige eigene Programme direkt aus dem Hub starten.</source>
   <translation>Launch Discord, FiveM, BlueStacks and any custom programs directly from the hub.</translation>
  </message>
  <message>
   <source>+ App hinzufügen</source>
   <translation>+ Add app</translation>
  </message>
  <message>
   <source>Apps erkennen</source>
   <translation>Detect apps</translation>
  </message>
  <message>
   <source>Kommunikation &amp; Social</source>
   <translation>Communication &amp; Social</translation>
  </message>
  <message>
   <source>Gaming &amp; Launcher</source>
   <translation>Gaming &amp; Launchers</translation>
  </message>
  <message>
   <source>Streaming &amp; Medien</source>
   <translation>Streaming &amp; Media</translation>
  </message>
  <message>
   <source>Kreativ &amp; Aufnahme</source>
   <translation>Creative &amp; Recording</translation>
  </message>
  <message>
   <source>Browser</source>
   <translation>Browsers</translation>
  </message>
  <message>
   <source>Arbeit &amp; Office</source>
   <translation>Work &amp; Office</translation>
  </message>
  <message>
   <source>Entwickler</source>
   <translation>Developer</translation>
  </message>
  <message>
   <source>System &amp; Tools</source>
   <translation>System &amp; Tools</translation>
  </message>
  <message>
   <source>Sonstiges</source>
   <translation>Other</translation>
  </message>
  <message>
   <source>Keine Apps in dieser Kategorie.</source>
   <translation>No apps in this category.</translation>
  </message>
  <message>
   <source>Starten</source>
   <translation>Start</translation>
  </message>
  <message>
   <source>Entfernen</source>
   <translation>Remove</translation>
  </message>
  <message>
   <source>Apps werden gescannt …</source>
   <translation>Scanning apps …</translation>
  </message>
  <message>
   <source>App konnte nicht gestartet werden.</source>
   <translation>The app could not be started.</translation>
  </message>
  <message>
   <source>Programmdatei wurde nicht gefunden</source>
   <translation>Program file not found</translation>
  </message>
  <message>
   <source>Diese App läuft im Terminal, aber es wurde kein Terminalprogramm gefunden. Setze die Umgebungsvariable TERMINAL oder installiere eines (z. B. xterm).</source>
   <translation>This app runs in a terminal, but no terminal program was found. Set the TERMINAL environment variable or install one (e.g. xterm).</translation>
  </message>
  <message>
   <source>Für diese App wurde kein Prozessname erkannt.</source>
   <translation>No process name was detected for this app.</translation>
  </message>
  <message>
   <source>Stoppen fehlgeschlagen.</source>
   <translation>Stopping failed.</translation>
  </message>
  <message>
   <source>Ordner konnte nicht geöffnet werden.</source>
   <translation>The folder could not be opened.</translation>
  </message>
  <message>
   <source>Entdecken</source>
   <translation>Discover</translation>
  </message>
  <message>
   <source>Online-Spiel-Link einfügen: Der Hub erkennt Spiel, Name, Anbieter und Cover automatisch und speichert es als Online Game.</source>
   <translation>Paste an online-game link: the hub detects the game, name, provider and cover automatically and saves it as an online game.</translation>
  </message>
  <message>
   <source>Online-Spiel per Link hinzufügen</source>
   <translation>Add online game by link</translation>
  </message>
  <message>
   <source>Füge z. B. einen CrazyGames-, Poki-, itch.io- oder SpielAffe-Spiel-Link ein. Nach dem Einfügen wird er automatisch geprüft und – wenn es ein Spiel ist – sofort gespeichert.</source>
   <translation>Paste a CrazyGames, Poki, itch.io or SpielAffe game link. It is checked automatically and saved immediately when a game is detected.</translation>
  </message>
  <message>
   <source>Erkennen &amp; speichern</source>
   <translation>Detect &amp; save</translation>
  </message>
  <message>
   <source>Erkenne …</source>
   <translation>Detecting …</translation>
  </message>
  <message>
   <source>Erkannte Online Games werden immer über den Vopa Fullscreen Player gestartet. ALT+F4 beendet das Spiel und bringt dich zurück zum Hub.</source>
   <translation>Detected online games always launch through Vopa Fullscreen Player. ALT+F4 closes the game and returns to the hub.</translation>
  </message>
  <message>
   <source>▶ Vollbild starten</source>
   <translation>▶ Start fullscreen</translation>
  </message>
  <message>
   <source>Lokale Hub Games</source>
   <translation>Local Hub Games</translation>
  </message>
  <message>
   <source>13 kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</source>
   <translation>13 mini-games run completely locally inside Vopa Game Hub — no browser or internet required.</translation>
  </message>
  <message>
   <source>Weitere Browser-Spiele</source>
   <translation>More browser games</translation>
  </message>
  <message>
   <source>Gespeicherte Seiten</source>
   <translation>Saved sites</translation>
  </message>
  <message>
   <source>Noch keine normalen Webseiten gespeichert.</source>
   <translation>No regular websites saved yet.</translation>
  </message>
  <message>
   <source>Öffnen</source>
   <translation>Open</translation>
  </message>
  <message>
   <source>Filme, Videos &amp; Anime</source>
   <translation>Movies, Videos &amp; Anime</translation>
  </message>
  <message>
   <source>Offizielle und eigene Streaming-, Video- und Anime-Seiten direkt aus dem Hub öffnen. Du kannst jede normale http/https-Seite ergänzen.</source>
   <translation>Open official and custom streaming, video and anime sites directly from the hub. You can add any normal http/https site.</translation>
  </message>
  <message>
   <source>Eigene Streaming-Seite hinzufügen</source>
   <translation>Add custom streaming site</translation>
  </message>
  <message>
   <source>Link einfügen – der Hub versucht Name, Anbieter, Beschreibung und Bild automatisch zu erkennen. Name und Kategorie kannst du jederzeit vorgeben.</source>
   <translation>Paste a link — the hub tries to detect name, provider, description and image automatically. You can always set the name and category yourself.</translation>
  </message>
  <message>
   <source>Webseite</source>
   <translation>Website</translation>
  </message>
  <message>
   <source>Kategorie</source>
   <translation>Category</translation>
  </message>
  <message>
   <source>Gespeicherte Medienseiten</source>
   <translation>Saved media sites</translation>
  </message>
  <message>
   <source>Noch keine Medienseiten gespeichert. Du kannst oben jede Streaming-Webseite hinzufügen.</source>
   <translation>No media sites saved yet. You can add any streaming website above.</translation>
  </message>
  <message>
   <source>Zwischenablage enthält keinen Link</source>
   <translation>Clipboard holds no link</translation>
  </message>
  <message>
   <source>Dieser Link wurde nicht eindeutig als Online-Spiel erkannt. Normale Webseiten werden nicht automatisch als Spiel gespeichert.</source>
   <translation>This link was not clearly recognised as an online game. Regular websites are not saved as games automatically.</translation>
  </message>
  <message>
   <source>Zuletzt hinzugefügt</source>
   <translation>Recently added</translation>
  </message>
  <message>
   <source>Liste</source>
   <translation>List</translation>
  </message>
  <message>
   <source>Raster</source>
   <translation>Grid</translation>
  </message>
                                 <message>
   <source>📱 HANDY-ANMELDUNG  •  </source>
   <translation>📱 PHONE SIGN-IN  •  </translation>
  </message>
                                <message>
   <source> vertrauenswürdige(s) Gerät(e)</source>
   <translation> trusted device(s)</translation>
  </message>
                               <message>
   <source>Code auf dem Handy anzeigen und am PC bestätigen – oder QR scannen. Gespeicherte Geräte umgehen später den 6-stelligen Hub-Code.</source>
   <translation>Show a code on the phone and confirm it on the PC – or scan the QR code. Saved devices skip the 6-digit hub code later.</translation>
  </message>
                              <message>
   <source>Handy-Code eingeben</source>
   <translation>Enter phone code</translation>
  </message>
                             <message>
   <source>QR-Code anzeigen</source>
   <translation>Show QR code</translation>
  </message>
                            <message>
   <source>Gespeicherte Geräte löschen</source>
   <translation>Delete saved devices</translation>
  </message>
                           <message>
   <source>Vertrauenswürdige Geräte</source>
   <translation>Trusted devices</translation>
  </message>
                          <message>
   <source>Noch keine Geräte gekoppelt.</source>
   <translation>No devices paired yet.</translation>
  </message>
                         <message>
   <source>Gekoppelt: </source>
   <translation>Paired: </translation>
  </message>
                        <message>
   <source>Zuletzt verwendet: </source>
   <translation>Last used: </translation>
  </message>
                       <message>
   <source>noch nicht verwendet</source>
   <translation>not used yet</translation>
  </message>
                      <message>
   <source>Widerrufen</source>
   <translation>Revoke</translation>
  </message>
  <message>
   <source>Umbenennen</source>
   <translation>Rename</translation>
  </message>
  <message>
   <source>Gerät umbenennen</source>
   <translation>Rename device</translation>
  </message>
  <message>
   <source>Neuer Name für dieses Gerät:</source>
   <translation>New name for this device:</translation>
  </message>
  <message>
   <source>Der Name darf nicht leer sein.</source>
   <translation>The name must not be empty.</translation>
  </message>
  <message>
   <source>Der Name darf höchstens 64 Zeichen lang sein.</source>
   <translation>The name may be at most 64 characters long.</translation>
  </message>
  <message>
   <source>Gerät umbenannt</source>
   <translation>Device renamed</translation>
  </message>
  <message>
   <source>✓ Verwendet – gekoppelt: </source>
   <translation>✓ Used – paired: </translation>
  </message>
  <message>
   <source>verwendet</source>
   <translation>used</translation>
  </message>
                     <message>
   <source>Handy koppeln</source>
   <translation>Pair phone</translation>
  </message>
                    <message>
   <source>Gib den 6-stelligen Code ein, der auf deinem Handy angezeigt wird:</source>
   <translation>Enter the 6-digit code shown on your phone:</translation>
  </message>
                   <message>
   <source>Der Handy-Code ist falsch oder bereits abgelaufen.</source>
   <translation>The phone code is wrong or has already expired.</translation>
  </message>
                  <message>
   <source>Handy erfolgreich als vertrauenswürdiges Gerät bestätigt</source>
   <translation>Phone confirmed as a trusted device</translation>
  </message>
                 <message>
   <source>Handy bestätigt.</source>
   <translation>Phone confirmed.</translation>
  </message>
                <message>
   <source>Der Browser meldet sich jetzt automatisch an und bleibt als vertrauenswürdiges Gerät gespeichert.</source>
   <translation>The browser now signs in by itself and stays saved as a trusted device.</translation>
  </message>
               <message>
   <source>Vopa Handy QR-Anmeldung</source>
   <translation>Vopa phone QR sign-in</translation>
  </message>
              <message>
   <source>Mit der Handy-Kamera scannen</source>
   <translation>Scan with the phone camera</translation>
  </message>
             <message>
   <source>Der QR-Code ist 3 Minuten gültig und koppelt genau ein Gerät. Danach bleibt dieses Gerät gespeichert, bis du es im Hub widerrufst.</source>
   <translation>The QR code is valid for 3 minutes and pairs exactly one device. That device then stays saved until you revoke it in the hub.</translation>
  </message>
            <message>
   <source>Link kopieren</source>
   <translation>Copy link</translation>
  </message>
           <message>
   <source>Schließen</source>
   <translation>Close</translation>
  </message>
          <message>
   <source>QR-Modul konnte nicht geladen werden: </source>
   <translation>QR module could not be loaded: </translation>
  </message>
         <message>
   <source>Es sind keine dauerhaft angemeldeten Geräte gespeichert.</source>
   <translation>No permanently signed-in devices are saved.</translation>
  </message>
        <message>
   <source>Gespeicherte Handys abmelden</source>
   <translation>Sign out saved phones</translation>
  </message>
       <message>
   <source> vertrauenswürdige(s) Gerät(e) wirklich löschen?</source>
   <translation> trusted device(s) – really delete?</translation>
  </message>
      <message>
   <source>Diese Geräte müssen danach wieder per Code oder QR gekoppelt werden.</source>
   <translation>These devices must then be paired again by code or QR.</translation>
  </message>
     <message>
   <source>Gespeicherte Handy-Anmeldungen wurden widerrufen</source>
   <translation>Saved phone sign-ins were revoked</translation>
  </message>
    <message>
   <source>Gerät abmelden</source>
   <translation>Sign out device</translation>
  </message>
   <message>
   <source>Dieses Gerät wirklich abmelden?</source>
   <translation>Really sign out this device?</translation>
  </message>
  <message>
   <source>Gerät wurde abgemeldet</source>
   <translation>Device was signed out</translation>
  </message>
  <message>
   <source>Vopa Cloud aktivieren</source>
   <translation>Activate Vopa Cloud</translation>
  </message>
  <message>
   <source>Der Handy Web Hub wird über eine temporäre HTTPS-Cloud-Adresse aus dem Internet erreichbar.</source>
   <translation>The phone web hub becomes reachable from the internet through a temporary HTTPS cloud address.</translation>
  </message>
  <message>
   <source>Zugriff auf den Hub ist erst nach Eingabe des 6-stelligen Verbindungscodes möglich. Ein neuer Cloud-Start erzeugt einen neuen Code und eine neue Cloud-Adresse.</source>
   <translation>The hub can only be accessed after entering the 6-digit connection code. Every new cloud start creates a new code and a new cloud address.</translation>
  </message>
  <message>
   <source>Vopa Cloud jetzt aktivieren?</source>
   <translation>Activate Vopa Cloud now?</translation>
  </message>
  <message>
   <source>Vopa Cloud wird vorbereitet …</source>
   <translation>Preparing Vopa Cloud …</translation>
  </message>
  <message>
   <source>Cloud-Komponente wird geladen …</source>
   <translation>Loading the cloud component …</translation>
  </message>
  <message>
   <source>Sichere Cloud-Verbindung wird aufgebaut …</source>
   <translation>Establishing a secure cloud connection …</translation>
  </message>
  <message>
   <source>Vopa Cloud ist online</source>
   <translation>Vopa Cloud is online</translation>
  </message>
  <message>
   <source>Vopa Cloud gestoppt</source>
   <translation>Vopa Cloud stopped</translation>
  </message>
  <message>
   <source>Vopa Cloud konnte nicht gestartet werden.</source>
   <translation>Vopa Cloud could not be started.</translation>
  </message>
  <message>
   <source>Cloud-Komponente wurde unvollständig geladen.</source>
   <translation>The cloud component was only partly downloaded.</translation>
  </message>
  <message>
   <source>Ungültige Cloud-Komponente empfangen.</source>
   <translation>Received an invalid cloud component.</translation>
  </message>
  <message>
   <source>Für dieses System gibt es keine geprüfte Cloud-Komponente.</source>
   <translation>There is no verified cloud component for this system.</translation>
  </message>
  <message>
   <source>Der Handy Web Hub konnte nicht gestartet werden.</source>
   <translation>The phone web hub could not be started.</translation>
  </message>
  <message>
   <source>Cloud-Adresse konnte nicht erstellt werden. Bitte Internetverbindung prüfen.</source>
   <translation>The cloud address could not be created. Please check the internet connection.</translation>
  </message>
  <message>
   <source>Cloud-Komponente konnte nicht gestartet werden.</source>
   <translation>The cloud component could not be started.</translation>
  </message>
  <message>
   <source>Verbindung zum Relay-Server wird aufgebaut …</source>
   <translation>Connecting to the relay server …</translation>
  </message>
  <message>
   <source>Mit dem Relay-Server verbunden</source>
   <translation>Connected to the relay server</translation>
  </message>
  <message>
   <source>Nicht verbunden: kein Relay-Server eingestellt</source>
   <translation>Not connected: no relay server is set</translation>
  </message>
  <message>
   <source>Nicht verbunden: Relay-Server nicht erreichbar</source>
   <translation>Not connected: the relay server cannot be reached</translation>
  </message>
  <message>
   <source>Nicht verbunden: Der Relay-Server lehnt diese Anmeldung ab</source>
   <translation>Not connected: the relay server refuses this login</translation>
  </message>
  <message>
   <source>Nicht verbunden: Der Relay-Server meldet einen Fehler</source>
   <translation>Not connected: the relay server reports an error</translation>
  </message>
  <message>
   <source>Nicht verbunden: ungültige Antwort des Relay-Servers</source>
   <translation>Not connected: invalid answer from the relay server</translation>
  </message>
  <message>
   <source>Nicht verbunden.</source>
   <translation>Not connected.</translation>
  </message>
  <message>
   <source>● Verbinde …</source>
   <translation>● Connecting …</translation>
  </message>
  <message>
   <source>● Verbunden</source>
   <translation>● Connected</translation>
  </message>
  <message>
   <source>● Nicht verbunden</source>
   <translation>● Not connected</translation>
  </message>
  <message>
   <source>Nicht gesendet: kein Relay-Server eingestellt. Die Nachricht bleibt im Feld.</source>
   <translation>Not sent: no relay server is set. The message stays in the field.</translation>
  </message>
  <message>
   <source>Nicht gesendet: Relay-Server nicht erreichbar. Die Nachricht bleibt im Feld.</source>
   <translation>Not sent: the relay server cannot be reached. The message stays in the field.</translation>
  </message>
  <message>
   <source>Nicht gesendet: Der Relay-Server hat die Nachricht abgelehnt. Die Nachricht bleibt im Feld.</source>
   <translation>Not sent: the relay server refused the message. The message stays in the field.</translation>
  </message>
  <message>
   <source>Nicht gesendet: ungültige Antwort des Relay-Servers. Die Nachricht bleibt im Feld.</source>
   <translation>Not sent: invalid answer from the relay server. The message stays in the field.</translation>
  </message>
  <message>
   <source>BLOCKIERT</source>
   <translation>BLOCKED</translation>
  </message>
  <message>
   <source>Entsperren</source>
   <translation>Unblock</translation>
  </message>
  <message>
   <source>Blockieren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.</source>
   <translation>Blocking did not work: the relay server could not be reached or refused.</translation>
  </message>
  <message>
   <source>Entsperren hat nicht geklappt: Der Relay-Server war nicht erreichbar oder hat abgelehnt.</source>
   <translation>Unblocking did not work: the relay server could not be reached or refused.</translation>
  </message>
   <message>
   <source>Zurzeit ist kein Handy angemeldet: Der Bildschirm bleibt unsichtbar, bis du ein Gerät freigibst.</source>
   <translation>No phone is signed in right now: the screen stays invisible until you allow a device.</translation>
  </message>
  <message>
   <source>Geräte, die sich später anmelden, musst du hier einzeln freigeben.</source>
   <translation>Devices that sign in later must be allowed here one by one.</translation>
  </message>
  <message>
   <source>Bildschirm für weiteres Gerät freigeben</source>
   <translation>Share the screen with another device</translation>
  </message>
  <message>
   <source>Der PC-Bildschirm wird zusätzlich für dieses Gerät sichtbar:</source>
   <translation>The PC screen also becomes visible to this device:</translation>
  </message>
  <message>
   <source>Steuern darf es erst, wenn du die Steuerung sperrst und erneut erlaubst.</source>
   <translation>It may control the PC only once you lock control and allow it again.</translation>
  </message>
  <message>
   <source>Bildschirm für dieses Gerät freigeben?</source>
   <translation>Share the screen with this device?</translation>
  </message>
  <message>
   <source>Noch kein Gerät darf den Bildschirm sehen. Gib ihn zuerst für ein Gerät frei.</source>
   <translation>No device may see the screen yet. Share it with a device first.</translation>
  </message>
  <message>
   <source>Ein Handy wartet auf die Bildschirmfreigabe</source>
   <translation>A phone is waiting for screen sharing</translation>
  </message>
  <message>
   <source>Wartet auf Freigabe: </source>
   <translation>Waiting for your consent: </translation>
  </message>
  <message>
   <source>Freigeben</source>
   <translation>Allow</translation>
  </message>
  <message>
   <source>Code-Login</source>
   <translation>Code login</translation>
  </message>
  <message>
   <source>Auch erreichbar unter: </source>
   <translation>Also reachable at: </translation>
  </message>
</context>
 <context>
  <name>vopa-phrases</name>
  <message>
   <source>Scanne lokale Launcher und Spiele …</source>
   <translation>Scanning local launchers and games …</translation>
  </message>
  <message>
   <source> Spiele erkannt</source>
   <translation> games detected</translation>
  </message>
  <message>
   <source> Spiele wurden erkannt.</source>
   <translation> games were detected.</translation>
  </message>
  <message>
   <source> Spiele bereit</source>
   <translation> games ready</translation>
  </message>
  <message>
   <source> Spiele</source>
   <translation> games</translation>
  </message>
  <message>
   <source> Spiel</source>
   <translation> game</translation>
  </message>
  <message>
   <source>Scan fertig:</source>
   <translation>Scan complete:</translation>
  </message>
  <message>
   <source>Bereit:</source>
   <translation>Ready:</translation>
  </message>
  <message>
   <source>Design &amp; Einstellungen gespeichert</source>
   <translation>Design &amp; settings saved</translation>
  </message>
  <message>
   <source>Einstellungen gespeichert</source>
   <translation>Settings saved</translation>
  </message>
  <message>
   <source>Zwischenablage ist leer oder enthält keinen Text</source>
   <translation>Clipboard is empty or contains no text</translation>
  </message>
  <message>
   <source>Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.</source>
   <translation>Automatic scanning is not allowed — you can change this in Settings at any time.</translation>
  </message>
  <message>
   <source>Scan abgebrochen – keine Berechtigung.</source>
   <translation>Scan cancelled — no permission.</translation>
  </message>
  <message>
   <source>Scan fehlgeschlagen:</source>
   <translation>Scan failed:</translation>
  </message>
  <message>
   <source>Apps erkannt:</source>
   <translation>Apps detected:</translation>
  </message>
  <message>
   <source>App hinzugefügt:</source>
   <translation>App added:</translation>
  </message>
  <message>
   <source>Online Game entfernt:</source>
   <translation>Online game removed:</translation>
  </message>
  <message>
   <source>Streaming-Seite wird erkannt:</source>
   <translation>Detecting streaming site:</translation>
  </message>
  <message>
   <source>Medienseite entfernt:</source>
   <translation>Media site removed:</translation>
  </message>
  <message>
   <source>Browser geöffnet:</source>
   <translation>Browser opened:</translation>
  </message>
  <message>
   <source>Achievements geladen</source>
   <translation>Achievements loaded</translation>
  </message>
  <message>
   <source>Lade Achievements für</source>
   <translation>Loading achievements for</translation>
  </message>
  <message>
   <source>Starte </source>
   <translation>Starting </translation>
  </message>
  <message>
   <source> wurde gestoppt</source>
   <translation> was stopped</translation>
  </message>
  <message>
   <source>Update/Launcher für </source>
   <translation>Update/launcher for </translation>
  </message>
  <message>
   <source> geöffnet</source>
   <translation> opened</translation>
  </message>
  <message>
   <source>EXE gestartet:</source>
   <translation>EXE started:</translation>
  </message>
  <message>
   <source> Ordner nicht lesbar</source>
   <translation> folders could not be read</translation>
  </message>
  <message>
   <source>Ordner nicht lesbar:</source>
   <translation>Folder could not be read:</translation>
  </message>
  <message>
   <source>App-Scan fehlgeschlagen:</source>
   <translation>App scan failed:</translation>
  </message>
  <message>
   <source> eindeutig, </source>
   <translation> unique, </translation>
  </message>
  <message>
   <source> neu hinzugefügt</source>
   <translation> newly added</translation>
  </message>
  <message>
   <source>App aus dem Hub entfernt:</source>
   <translation>App removed from the hub:</translation>
  </message>
  <message>
   <source>Online-Spiel wird erkannt: </source>
   <translation>Detecting online game: </translation>
  </message>
  <message>
   <source>Streaming-Seite wird erkannt: </source>
   <translation>Detecting streaming site: </translation>
  </message>
  <message>
   <source>Online Game entfernt: </source>
   <translation>Online game removed: </translation>
  </message>
  <message>
   <source>Medienseite entfernt: </source>
   <translation>Media site removed: </translation>
  </message>
  <message>
   <source> war beschädigt. Gerettete Einträge: </source>
   <translation> was damaged. Entries recovered: </translation>
  </message>
  <message>
   <source>. Die beschädigte Datei liegt unverändert als </source>
   <translation>. The damaged file is kept unchanged as </translation>
  </message>
  <message>
   <source> im Datenordner.</source>
   <translation> in the data folder.</translation>
  </message>
 </context>
</TS>
