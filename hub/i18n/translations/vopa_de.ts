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
    <name>web</name>
    <message numerus="yes">
        <location filename="../../web/web_texts.h" line="139"/>
        <source>%n kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</source>
        <translation>
            <numerusform>%n kleines Spiel läuft komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</numerusform>
            <numerusform>%n kleine Spiele laufen komplett lokal im Vopa Game Hub – kein Browser und kein Internet nötig.</numerusform>
        </translation>
    </message>
</context>
</TS>
