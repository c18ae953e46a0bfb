<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Tutor</name>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Welkom! Hier oefen je cijferend vermenigvuldigen.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Klik op het vakje dat eerst aan de beurt is.</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Een ogenblikje...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Het lukt niet goed om een fijne som voor je te vinden. Druk op ‘OK’, dan probeer ik het nog eens. Sorry voor dit zwakke punt van het programma... we proberen het op te lossen! (Misschien moet je dit een paar keer doen.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Probeer nu deze maar...</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Nee, helaas... probeer het nog eens</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Ja, goed vakje</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Typ nu het goede cijfer in dat vakje.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Nee, helaas...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Goed cijfer, prima</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Klik op het vakje dat nu aan de beurt is.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>De som is klaar! Goed gedaan!</translation>
    </message>
    <message>
        <source>          (Click &apos;New problem&apos; or &apos;Quit&apos;)</source>
        <translation>          (Klik op ‘Nieuwe som’ of ‘Stoppen’)</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <translation>Punten: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <translation>wexo4- Grote keersommen    ver 21Dec96</translation>
    </message>
    <message>
        <source>multiplicand, hundreds</source>
        <translation>bovenste getal, honderdtallen</translation>
    </message>
    <message>
        <source>multiplicand, tens</source>
        <translation>bovenste getal, tientallen</translation>
    </message>
    <message>
        <source>multiplicand, units</source>
        <translation>bovenste getal, eenheden</translation>
    </message>
    <message>
        <source>multiplier, tens</source>
        <translation>onderste getal, tientallen</translation>
    </message>
    <message>
        <source>multiplier, units</source>
        <translation>onderste getal, eenheden</translation>
    </message>
    <message>
        <source>first partial product, hundreds</source>
        <translation>eerste tussenantwoord, honderdtallen</translation>
    </message>
    <message>
        <source>first partial product, tens</source>
        <translation>eerste tussenantwoord, tientallen</translation>
    </message>
    <message>
        <source>first partial product, units</source>
        <translation>eerste tussenantwoord, eenheden</translation>
    </message>
    <message>
        <source>second partial product, thousands column</source>
        <translation>tweede tussenantwoord, kolom van de duizendtallen</translation>
    </message>
    <message>
        <source>second partial product, hundreds column</source>
        <translation>tweede tussenantwoord, kolom van de honderdtallen</translation>
    </message>
    <message>
        <source>second partial product, tens column</source>
        <translation>tweede tussenantwoord, kolom van de tientallen</translation>
    </message>
    <message>
        <source>product, thousands</source>
        <translation>uitkomst, duizendtallen</translation>
    </message>
    <message>
        <source>product, hundreds</source>
        <translation>uitkomst, honderdtallen</translation>
    </message>
    <message>
        <source>product, tens</source>
        <translation>uitkomst, tientallen</translation>
    </message>
    <message>
        <source>product, units</source>
        <translation>uitkomst, eenheden</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>streep onder het onderste getal</translation>
    </message>
    <message>
        <source>rule under the second partial product</source>
        <translation>streep onder het tweede tussenantwoord</translation>
    </message>
    <message>
        <source>message line 1</source>
        <translation>berichtregel 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <translation>berichtregel 2</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punten</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <translation>Dit programma is ‘in de maak’... maar het werkt!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <translation>(Zeg het me als je het er niet mee eens bent!)</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence:</source>
        <translation>wexo4 is vrije software onder de MIT-licentie:</translation>
    </message>
    <message>
        <source>you may use, copy, change and share it. The</source>
        <translation>je mag het gebruiken, kopiëren, veranderen en</translation>
    </message>
    <message>
        <source>full terms are in the LICENSE file beside it.</source>
        <translation>delen. Alles staat in het bestand LICENSE.</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <translation>Het kan nog niet zo veel en heeft ruwe randjes.</translation>
    </message>
    <message>
        <source>The program and its source, newest version</source>
        <translation>Het programma en de broncode, de nieuwste</translation>
    </message>
    <message>
        <source>first, are in the project&apos;s repository.</source>
        <translation>versie eerst, staan in de repository.</translation>
    </message>
    <message>
        <source>To report a problem or ask for a change,</source>
        <translation>Wil je een probleem melden of iets anders</translation>
    </message>
    <message>
        <source>open an issue in the project&apos;s issue tracker.</source>
        <translation>willen? Open dan een issue bij het project.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <translation>Copyright (c) de makers van wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Nieuwe som</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>informatie</translation>
    </message>
    <message>
        <source>Exercise: %1 times %2.</source>
        <translation>Som: %1 keer %2.</translation>
    </message>
    <message>
        <source>To zoom in, press Ctrl+plus (or Ctrl+=); to zoom</source>
        <translation>Groter maken: Ctrl+plus (of Ctrl+=); kleiner:</translation>
    </message>
    <message>
        <source>out, Ctrl+minus; Ctrl+0 goes back to 100%.</source>
        <translation>Ctrl+min; Ctrl+0 gaat terug naar 100%.</translation>
    </message>
    <message>
        <source>Ctrl and the mouse wheel zoom as well.</source>
        <translation>Ctrl en het muiswieltje zoomen ook.</translation>
    </message>
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Vergroting %1%</translation>
    </message>
</context>
</TS>
