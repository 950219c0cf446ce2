<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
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
