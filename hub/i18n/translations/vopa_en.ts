<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
