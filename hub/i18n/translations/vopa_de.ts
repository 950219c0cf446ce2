<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>minigames</name>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="31"/>
        <source>Pfeiltasten • Punkte: %n</source>
        <translation>
            <numerusform>Pfeiltasten • Punkte: %n</numerusform>
            <numerusform>Pfeiltasten • Punkte: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="35"/>
        <source>Spiel vorbei • %n Punkte • Fenster schließen oder neu öffnen</source>
        <translation>
            <numerusform>Spiel vorbei • %n Punkt • Fenster schließen oder neu öffnen</numerusform>
            <numerusform>Spiel vorbei • %n Punkte • Fenster schließen oder neu öffnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="40"/>
        <source>Gewonnen! Das Feld ist voll • %n Punkte • Fenster schließen oder neu öffnen</source>
        <translation>
            <numerusform>Gewonnen! Das Feld ist voll • %n Punkt • Fenster schließen oder neu öffnen</numerusform>
            <numerusform>Gewonnen! Das Feld ist voll • %n Punkte • Fenster schließen oder neu öffnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="52"/>
        <location filename="../../minigames/board_game_texts.h" line="85"/>
        <source>%n Sekunden</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="53"/>
        <source>%n Treffer</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="56"/>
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
        <location filename="../../minigames/minigame_texts.h" line="20"/>
        <source>Richtig! %n Versuche 🎉</source>
        <translation>
            <numerusform>Richtig! %n Versuch 🎉</numerusform>
            <numerusform>Richtig! %n Versuche 🎉</numerusform>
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
</TS>
