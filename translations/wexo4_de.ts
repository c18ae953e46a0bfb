<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Tutor</name>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Willkommen beim schriftlichen Multiplizieren!</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Klicke auf das Kästchen, das zuerst dran ist.</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Einen Moment bitte ...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Ich finde gerade keine gute Aufgabe für dich. Bitte drücke „OK“, dann suche ich weiter. Entschuldige diese Schwäche des Programms ... wir arbeiten daran! (Vielleicht musst du das mehrmals machen.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Probier jetzt diese Aufgabe ...</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Nein, leider ... versuch es noch mal</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Ja, richtiges Kästchen</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Tippe jetzt die richtige Ziffer ein.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Nein, leider ...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Richtige Ziffer, sehr gut</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Klicke auf das Kästchen, das jetzt dran ist.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Aufgabe geschafft! Gut gemacht!</translation>
    </message>
    <message>
        <source>          (Click &apos;New problem&apos; or &apos;Quit&apos;)</source>
        <translation>          (Klicke auf „Neue Aufgabe“ oder „Beenden“)</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <translation>Punkte: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <translation>wexo4- Schriftlich malnehmen    ver 21Dec96</translation>
    </message>
    <message>
        <source>multiplicand, hundreds</source>
        <translation>erster Faktor, Hunderter</translation>
    </message>
    <message>
        <source>multiplicand, tens</source>
        <translation>erster Faktor, Zehner</translation>
    </message>
    <message>
        <source>multiplicand, units</source>
        <translation>erster Faktor, Einer</translation>
    </message>
    <message>
        <source>multiplier, tens</source>
        <translation>zweiter Faktor, Zehner</translation>
    </message>
    <message>
        <source>multiplier, units</source>
        <translation>zweiter Faktor, Einer</translation>
    </message>
    <message>
        <source>first partial product, hundreds</source>
        <translation>erstes Teilprodukt, Hunderter</translation>
    </message>
    <message>
        <source>first partial product, tens</source>
        <translation>erstes Teilprodukt, Zehner</translation>
    </message>
    <message>
        <source>first partial product, units</source>
        <translation>erstes Teilprodukt, Einer</translation>
    </message>
    <message>
        <source>second partial product, thousands column</source>
        <translation>zweites Teilprodukt, Tausenderspalte</translation>
    </message>
    <message>
        <source>second partial product, hundreds column</source>
        <translation>zweites Teilprodukt, Hunderterspalte</translation>
    </message>
    <message>
        <source>second partial product, tens column</source>
        <translation>zweites Teilprodukt, Zehnerspalte</translation>
    </message>
    <message>
        <source>product, thousands</source>
        <translation>Ergebnis, Tausender</translation>
    </message>
    <message>
        <source>product, hundreds</source>
        <translation>Ergebnis, Hunderter</translation>
    </message>
    <message>
        <source>product, tens</source>
        <translation>Ergebnis, Zehner</translation>
    </message>
    <message>
        <source>product, units</source>
        <translation>Ergebnis, Einer</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>Strich unter dem zweiten Faktor</translation>
    </message>
    <message>
        <source>rule under the second partial product</source>
        <translation>Strich unter dem zweiten Teilprodukt</translation>
    </message>
    <message>
        <source>message line 1</source>
        <translation>Meldungszeile 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <translation>Meldungszeile 2</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <translation>Das Programm ist noch „in Arbeit“ ... aber es läuft!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <translation>(Sag mir bitte, wenn du das anders siehst!)</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence:</source>
        <translation>wexo4 ist freie Software unter der MIT-Lizenz:</translation>
    </message>
    <message>
        <source>you may use, copy, change and share it. The</source>
        <translation>Du darfst es nutzen, kopieren, ändern und</translation>
    </message>
    <message>
        <source>full terms are in the LICENSE file beside it.</source>
        <translation>weitergeben. Alles steht in der Datei LICENSE.</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <translation>Es kann noch Lücken und Ecken und Kanten haben.</translation>
    </message>
    <message>
        <source>The program and its source, newest version</source>
        <translation>Das Programm und seinen Quelltext gibt es</translation>
    </message>
    <message>
        <source>first, are in the project&apos;s repository.</source>
        <translation>in der neuesten Fassung im Projektarchiv.</translation>
    </message>
    <message>
        <source>To report a problem or ask for a change,</source>
        <translation>Fehler melden oder dir etwas wünschen kannst</translation>
    </message>
    <message>
        <source>open an issue in the project&apos;s issue tracker.</source>
        <translation>du im Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <translation>Copyright (c) die Entwickler von wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Neue Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Exercise: %1 times %2.</source>
        <translation>Aufgabe: %1 mal %2.</translation>
    </message>
    <message>
        <source>To zoom in, press Ctrl+plus (or Ctrl+=); to zoom</source>
        <translation>Größer wird alles mit Strg+Plus (oder Strg+=),</translation>
    </message>
    <message>
        <source>out, Ctrl+minus; Ctrl+0 goes back to 100%.</source>
        <translation>kleiner mit Strg+Minus; Strg+0 zeigt wieder 100 %.</translation>
    </message>
    <message>
        <source>Ctrl and the mouse wheel zoom as well.</source>
        <translation>Strg und das Mausrad zoomen auch.</translation>
    </message>
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Größe %1 %</translation>
    </message>
</context>
</TS>
