<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>apps</name>
    <message numerus="yes">
        <location filename="../../apps/apps_texts.h" line="82"/>
        <source>Apps erkannt: %Ln eindeutig, %1 neu hinzugefügt</source>
        <translation>
            <numerusform>Apps erkannt: %Ln eindeutig, %1 neu hinzugefügt</numerusform>
            <numerusform>Apps erkannt: %Ln eindeutig, %1 neu hinzugefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>games</name>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="36"/>
        <source>%Ln Spiele</source>
        <translation>
            <numerusform>%Ln Spiel</numerusform>
            <numerusform>%Ln Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="59"/>
        <source>Scan fertig: %n Spiele erkannt</source>
        <translation>
            <numerusform>Scan fertig: %n Spiel erkannt</numerusform>
            <numerusform>Scan fertig: %n Spiele erkannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="61"/>
        <source>%n Ordner nicht lesbar</source>
        <translation>
            <numerusform>%n Ordner nicht lesbar</numerusform>
            <numerusform>%n Ordner nicht lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="93"/>
        <source>Prozesse laufen noch: %n</source>
        <translation>
            <numerusform>Prozesse laufen noch: %n</numerusform>
            <numerusform>Prozesse laufen noch: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="129"/>
        <source>%n Spiele erkannt – Bibliothek wird vorbereitet …</source>
        <translation>
            <numerusform>%n Spiel erkannt – Bibliothek wird vorbereitet …</numerusform>
            <numerusform>%n Spiele erkannt – Bibliothek wird vorbereitet …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="147"/>
        <source>%n Spiele wurden erkannt.</source>
        <translation>
            <numerusform>%n Spiel wurde erkannt.</numerusform>
            <numerusform>%n Spiele wurden erkannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../games/games_texts.h" line="151"/>
        <source>%n Spiele bereit</source>
        <translation>
            <numerusform>%n Spiel bereit</numerusform>
            <numerusform>%n Spiele bereit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>minigames</name>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="33"/>
        <source>Pfeiltasten • Punkte: %n</source>
        <translation>
            <numerusform>Pfeiltasten • Punkte: %n</numerusform>
            <numerusform>Pfeiltasten • Punkte: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="36"/>
        <source>Spiel vorbei • %n Punkte</source>
        <translation>
            <numerusform>Spiel vorbei • %n Punkt</numerusform>
            <numerusform>Spiel vorbei • %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="40"/>
        <source>Gewonnen! Das Feld ist voll • %n Punkte</source>
        <translation>
            <numerusform>Gewonnen! Das Feld ist voll • %n Punkt</numerusform>
            <numerusform>Gewonnen! Das Feld ist voll • %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="50"/>
        <location filename="../../minigames/board_game_texts.h" line="85"/>
        <source>%n Sekunden</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="51"/>
        <source>%n Treffer</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="54"/>
        <source>Zeit! %n Treffer</source>
        <translation>
            <numerusform>Zeit! %n Treffer</numerusform>
            <numerusform>Zeit! %n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/board_game_texts.h" line="26"/>
        <source>%1/8 Paare • %n Züge</source>
        <translation>
            <numerusform>%1/8 Paare • %n Zug</numerusform>
            <numerusform>%1/8 Paare • %n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/board_game_texts.h" line="29"/>
        <source>Geschafft in %n Zügen!</source>
        <translation>
            <numerusform>Geschafft in %n Zug!</numerusform>
            <numerusform>Geschafft in %n Zügen!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/minigame_texts.h" line="30"/>
        <source>Richtig! %n Versuche 🎉</source>
        <translation>
            <numerusform>Richtig! %n Versuch 🎉</numerusform>
            <numerusform>Richtig! %n Versuche 🎉</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairing</name>
    <message numerus="yes">
        <location filename="../../pairing/pairing_texts.h" line="35"/>
        <source>📱 HANDY-ANMELDUNG  •  %n vertrauenswürdige Geräte</source>
        <translation>
            <numerusform>📱 HANDY-ANMELDUNG  •  %n vertrauenswürdiges Gerät</numerusform>
            <numerusform>📱 HANDY-ANMELDUNG  •  %n vertrauenswürdige Geräte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../pairing/pairing_texts.h" line="102"/>
        <source>%n vertrauenswürdige Geräte wirklich löschen?

Diese Geräte müssen danach wieder per Code oder QR gekoppelt werden.</source>
        <translation>
            <numerusform>%n vertrauenswürdiges Gerät wirklich löschen?

Dieses Gerät muss danach wieder per Code oder QR gekoppelt werden.</numerusform>
            <numerusform>%n vertrauenswürdige Geräte wirklich löschen?

Diese Geräte müssen danach wieder per Code oder QR gekoppelt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stores</name>
    <message numerus="yes">
        <location filename="../../foundation/store_texts.h" line="15"/>
        <source>%1 war beschädigt. Gerettete Einträge: %n. Die beschädigte Datei liegt unverändert als %2 im Datenordner.</source>
        <translation>
            <numerusform>%1 war beschädigt. Gerettete Einträge: %n. Die beschädigte Datei liegt unverändert als %2 im Datenordner.</numerusform>
            <numerusform>%1 war beschädigt. Gerettete Einträge: %n. Die beschädigte Datei liegt unverändert als %2 im Datenordner.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>time</name>
    <message numerus="yes">
        <location filename="../../foundation/time_texts.h" line="9"/>
        <source>%n Std. %1 Min.</source>
        <translation>
            <numerusform>%n Std. %1 Min.</numerusform>
            <numerusform>%n Std. %1 Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../foundation/time_texts.h" line="10"/>
        <source>%n Min. %1 Sek.</source>
        <translation>
            <numerusform>%n Min. %1 Sek.</numerusform>
            <numerusform>%n Min. %1 Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../foundation/time_texts.h" line="11"/>
        <source>%n Sek.</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>web</name>
    <message numerus="yes">
        <location filename="../../web/web_texts.h" line="141"/>
        <source>%n kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</source>
        <translation>
            <numerusform>%n kleines Spiel läuft komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</numerusform>
            <numerusform>%n kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</numerusform>
        </translation>
    </message>
</context>
</TS>
