<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>minigames</name>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="12"/>
        <location filename="../../minigames/clicker_texts.h" line="10"/>
        <source>Vopa Clicker</source>
        <translation>Vopa Clicker</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="13"/>
        <source>Klicken und Highscore jagen.</source>
        <translation>Click and chase the high score.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="16"/>
        <location filename="../../minigames/minigame_texts.h" line="12"/>
        <source>Zahlenjagd</source>
        <translation>Number Hunt</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="17"/>
        <source>Errate die Zahl von 1 bis 100.</source>
        <translation>Guess the number from 1 to 100.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="20"/>
        <location filename="../../minigames/action_texts.h" line="12"/>
        <source>Reaktionstest</source>
        <translation>Reaction Test</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="21"/>
        <source>Wie schnell reagierst du auf Grün?</source>
        <translation>How fast do you react to green?</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="24"/>
        <location filename="../../minigames/aim_texts.h" line="12"/>
        <source>Aim Training</source>
        <translation>Aim Training</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="25"/>
        <source>Waffen wählen, Ballons &amp; bewegte Ziele treffen.</source>
        <translation>Pick weapons, hit balloons &amp; moving targets.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="28"/>
        <location filename="../../minigames/board_game_texts.h" line="12"/>
        <source>Tic Tac Toe</source>
        <translation>Tic Tac Toe</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="29"/>
        <source>Klassiker gegen den Computer.</source>
        <translation>The classic against the computer.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="31"/>
        <location filename="../../minigames/board_game_texts.h" line="21"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="31"/>
        <source>Finde alle Kartenpaare.</source>
        <translation>Find all pairs of cards.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="32"/>
        <location filename="../../minigames/action_texts.h" line="28"/>
        <source>Vopa Snake</source>
        <translation>Vopa Snake</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="32"/>
        <source>Snake mit den Pfeiltasten.</source>
        <translation>Snake with the arrow keys.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="34"/>
        <location filename="../../minigames/board_game_texts.h" line="33"/>
        <source>Minenfeld</source>
        <translation>Minefield</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="35"/>
        <source>8×8 Minesweeper mit 10 Minen.</source>
        <translation>8×8 minesweeper with 10 mines.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="38"/>
        <location filename="../../minigames/board_game_texts.h" line="42"/>
        <location filename="../../minigames/board_game_texts.h" line="43"/>
        <source>2048</source>
        <translation>2048</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="39"/>
        <source>Zahlen zusammenführen mit Pfeiltasten.</source>
        <translation>Merge numbers with the arrow keys.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="41"/>
        <location filename="../../minigames/board_game_texts.h" line="49"/>
        <source>Simon</source>
        <translation>Simon</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="41"/>
        <source>Merke dir immer längere Folgen.</source>
        <translation>Remember ever longer sequences.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="43"/>
        <location filename="../../minigames/board_game_texts.h" line="65"/>
        <source>Farbblitz</source>
        <translation>Colour Flash</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="44"/>
        <source>Farbe und Wort blitzschnell vergleichen.</source>
        <translation>Compare colour and word in a flash.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="46"/>
        <location filename="../../minigames/board_game_texts.h" line="81"/>
        <source>Mathe Blitz</source>
        <translation>Math Blitz</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="46"/>
        <source>45 Sekunden Kopfrechnen.</source>
        <translation>45 seconds of mental arithmetic.</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="48"/>
        <location filename="../../minigames/action_texts.h" line="46"/>
        <source>Vopa Fangen</source>
        <translation>Catch the Vopa</translation>
    </message>
    <message>
        <location filename="../../app/units/base_minigames_unit.cpp" line="49"/>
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
        <location filename="../../minigames/action_texts.h" line="24"/>
        <source>%1 ms
Nochmal</source>
        <translation>%1 ms
Again</translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="29"/>
        <source>VOPA SNAKE</source>
        <translation>VOPA SNAKE</translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="31"/>
        <source>Pfeiltasten • Punkte: %n</source>
        <translation>
            <numerusform>Arrow keys • Points: %n</numerusform>
            <numerusform>Arrow keys • Points: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="35"/>
        <source>Spiel vorbei • %n Punkte • Fenster schließen oder neu öffnen</source>
        <translation>
            <numerusform>Game Over • %n point • close or reopen the window</numerusform>
            <numerusform>Game Over • %n points • close or reopen the window</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="40"/>
        <source>Gewonnen! Das Feld ist voll • %n Punkte • Fenster schließen oder neu öffnen</source>
        <translation>
            <numerusform>You won! The field is full • %n point • close or reopen the window</numerusform>
            <numerusform>You won! The field is full • %n points • close or reopen the window</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../minigames/action_texts.h" line="47"/>
        <source>VOPA FANGEN</source>
        <translation>CATCH THE VOPA</translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="52"/>
        <location filename="../../minigames/board_game_texts.h" line="85"/>
        <source>%n Sekunden</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="53"/>
        <source>%n Treffer</source>
        <translation>
            <numerusform>%n hit</numerusform>
            <numerusform>%n hits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/action_texts.h" line="56"/>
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
        <location filename="../../minigames/clicker_rules.cpp" line="134"/>
        <source>Automatik gestartet</source>
        <translation>Automation started</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="135"/>
        <source>20 Handklicks – der erste Auto-Klicker läuft.</source>
        <translation>20 manual clicks – your first auto clicker is running.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="136"/>
        <source>Nicht schlecht</source>
        <translation>Not bad</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="137"/>
        <source>50 Vopa-Klicks erreicht.</source>
        <translation>Reached 50 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="138"/>
        <source>Warmgeklickt</source>
        <translation>Warmed up</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="139"/>
        <source>100 Vopa-Klicks erreicht.</source>
        <translation>Reached 100 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="140"/>
        <source>Klickmaschine</source>
        <translation>Click machine</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="141"/>
        <source>500 Vopa-Klicks erreicht.</source>
        <translation>Reached 500 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="142"/>
        <source>Immer noch am Klicken? Na dann!</source>
        <translation>Still clicking? Keep going!</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="143"/>
        <source>1.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 1,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="144"/>
        <source>Vopa-Fan</source>
        <translation>Vopa fan</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="145"/>
        <source>5.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 5,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="146"/>
        <source>Klickwahnsinn</source>
        <translation>Click madness</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="147"/>
        <source>10.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 10,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="148"/>
        <source>Höhere Begeisterung</source>
        <translation>Next-level enthusiasm</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="149"/>
        <source>50.000 Vopa-Klicks – jetzt wird es ernst.</source>
        <translation>50,000 Vopa clicks – now it gets serious.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="150"/>
        <source>Unaufhaltsam</source>
        <translation>Unstoppable</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="151"/>
        <source>100.000 Vopa-Klicks erreicht.</source>
        <translation>Reached 100,000 Vopa clicks.</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="152"/>
        <source>Vopa-Legende</source>
        <translation>Vopa legend</translation>
    </message>
    <message>
        <location filename="../../minigames/clicker_rules.cpp" line="153"/>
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
        <location filename="../../minigames/minigame_texts.h" line="13"/>
        <source>ZAHLENJAGD</source>
        <translation>NUMBER HUNT</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="14"/>
        <source>Errate die Zahl zwischen 1 und 100</source>
        <translation>Guess the number between 1 and 100</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="15"/>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="16"/>
        <source>Bitte eine Zahl eingeben.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="17"/>
        <source>Zu klein ↑</source>
        <translation>Too small ↑</translation>
    </message>
    <message>
        <location filename="../../minigames/minigame_texts.h" line="18"/>
        <source>Zu groß ↓</source>
        <translation>Too big ↓</translation>
    </message>
    <message numerus="yes">
        <location filename="../../minigames/minigame_texts.h" line="20"/>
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
        <location filename="../../minigames/ui/trophies_texts.h" line="18"/>
        <source>Keine Steam-Spiele erkannt.</source>
        <translation>No Steam games detected.</translation>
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
