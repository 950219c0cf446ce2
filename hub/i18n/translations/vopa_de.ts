<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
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
</TS>
