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
        <extracomment>Shown in a message box with one button, OK, which Qt&apos;s own catalogue names; &apos;ok&apos; is that button.</extracomment>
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
        <source>Score is %1</source>
        <extracomment>The window&apos;s third line, under the two message lines; %1 is the learner&apos;s score, a whole number from 0 up.</extracomment>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Click the marked box.</source>
        <extracomment>A hint: a striped ring now shows round the box to choose.</extracomment>
        <translation>Klik op het gemarkeerde vakje.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <extracomment>A hint&apos;s working: %1 times %2 gives %3. Write the signs as the learner&apos;s school does.</extracomment>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, %3 + %4 = %5</source>
        <extracomment>A hint&apos;s working: %1 times %2 gives %3; the carry %4 added gives %5.</extracomment>
        <translation>%1 × %2 = %3, %3 + %4 = %5</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <extracomment>A hint&apos;s working: %1 and %2 added give %3.</extracomment>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2 + %3 = %4</source>
        <extracomment>A hint&apos;s working: %1, %2 and the carry %3 added give %4.</extracomment>
        <translation>%1 + %2 + %3 = %4</translation>
    </message>
    <message>
        <source>Write %1 and carry %2.</source>
        <extracomment>A hint: %1 is the digit to write in the box, %2 the digit to carry to the next column.</extracomment>
        <translation>Schrijf %1 op en onthoud %2.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <extracomment>A hint: %1 is the digit to write in the box.</extracomment>
        <translation>Schrijf %1 op.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <extracomment>A hint: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit it is multiplied by. On message line 2, like every hint, with room for about 45 characters.</extracomment>
        <translation>Reken %1 keer %2 uit.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3.</source>
        <extracomment>A hint: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit, %3 the carry from the column to the right.</extracomment>
        <translation>Reken %1 keer %2 uit en tel de onthouden %3 erbij.</translation>
    </message>
    <message>
        <source>Only %1 is in this column. Bring it down.</source>
        <extracomment>A hint for the answer line: %1 is the only digit in the column, and nothing is carried into it.</extracomment>
        <translation>In deze kolom staat alleen %1. Zet die eronder.</translation>
    </message>
    <message>
        <source>Nothing to add, %1 comes down.</source>
        <extracomment>A hint&apos;s working: the digit %1 is written under the line as it is.</extracomment>
        <translation>Niets op te tellen, %1 komt eronder.</translation>
    </message>
    <message>
        <source>Add the carry %2 to %1.</source>
        <extracomment>A hint for the answer line: %1 is the only digit in the column, %2 the carry from the column to the right.</extracomment>
        <translation>Tel de onthouden %2 bij %1 op.</translation>
    </message>
    <message>
        <source>Add %1 and %2.</source>
        <extracomment>A hint for the answer line: %1 and %2 are the column&apos;s digits, top first.</extracomment>
        <translation>Tel %1 en %2 op.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3.</source>
        <extracomment>A hint for the answer line: %1 and %2 are the column&apos;s digits, top first, %3 the carry from the column to the right.</extracomment>
        <translation>Tel %1, %2 en de onthouden %3 op.</translation>
    </message>
    <message>
        <source>%1 is too big for one box. Carry the %2.</source>
        <extracomment>A mistake named: the learner wrote the whole number %1 (two digits) in one box; %2 is its tens digit, to carry.</extracomment>
        <translation>%1 past niet in één vakje. Onthoud de %2.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1.</source>
        <extracomment>A mistake named: %1 is the carry the learner did not add.</extracomment>
        <translation>Je bent de onthouden %1 vergeten.</translation>
    </message>
    <message>
        <source>Check %1 × %2 in the times table.</source>
        <extracomment>A mistake named: the learner&apos;s digit is a neighbour of %1 × %2 in the times table.</extracomment>
        <translation>Kijk in de tafels hoeveel %1 × %2 is.</translation>
    </message>
    <message>
        <source>Not %1. Multiply %2 by %3.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the multiplicand&apos;s digit, %3 the multiplier&apos;s.</extracomment>
        <translation>Niet %1. Reken %2 keer %3 uit.</translation>
    </message>
    <message>
        <source>Not %1. Multiply %2 by %3, then add the carry %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the multiplicand&apos;s digit, %3 the multiplier&apos;s, %4 the carry from the column to the right.</extracomment>
        <translation>Niet %1. %2 keer %3, tel dan de onthouden %4 erbij.</translation>
    </message>
    <message>
        <source>Not %1. Only %2 is in this column. Bring it down.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the only digit in the column, and nothing is carried.</extracomment>
        <translation>Niet %1. In deze kolom staat alleen %2. Zet die eronder.</translation>
    </message>
    <message>
        <source>Not %1. Add the carry %3 to %2.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the only digit in the column, %3 the carry.</extracomment>
        <translation>Niet %1. Tel de onthouden %3 bij %2 op.</translation>
    </message>
    <message>
        <source>Not %1. Add %2 and %3.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 and %3 are the column&apos;s digits, top first.</extracomment>
        <translation>Niet %1. Tel %2 en %3 op.</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and the carry %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 and %3 are the column&apos;s digits, top first, %4 the carry.</extracomment>
        <translation>Niet %1. Tel %2, %3 en de onthouden %4 op.</translation>
    </message>
    <message>
        <source>One digit only. Empty the box, then type one digit.</source>
        <extracomment>A mistake named: the box holds more than one character. Emptying it (with the key that rubs out) and typing one digit needs no shortcut a child may not know.</extracomment>
        <translation>Maar één cijfer. Maak het vakje leeg en typ één cijfer.</translation>
    </message>
    <message>
        <source>%1 is the carry. Write the ones digit of %2 here.</source>
        <extracomment>A mistake named: the learner wrote %1, the digit to carry; the box takes the ones digit of %2, what the working comes to.</extracomment>
        <translation>%1 onthoud je. Schrijf hier de eenheden van %2.</translation>
    </message>
    <message>
        <source>Use the digit %1 of the top number.</source>
        <extracomment>A mistake named: the learner multiplied another digit of the top number (the multiplicand); %1 is the one this box takes.</extracomment>
        <translation>Neem het cijfer %1 van het bovenste getal.</translation>
    </message>
    <message>
        <source>First multiply %1 by %2, then add the carry %3.</source>
        <extracomment>A mistake named: the learner added the carry %3 to %1 before multiplying by %2.</extracomment>
        <translation>Eerst %1 keer %2, dan de onthouden %3 erbij.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>A hint naming the box to choose: %1 is its line, such as &quot;First line&quot; or &quot;Answer line&quot;, %2 its column, such as &quot;ones column&quot;.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>The first line starts under the %1.</source>
        <extracomment>A hint for choosing the first box of a line of working (a partial product): %1 is the column it starts under, such as &quot;ones&quot; or &quot;tens&quot;.</extracomment>
        <translation>De eerste regel begint onder de %1.</translation>
    </message>
    <message>
        <source>The second line starts under the %1.</source>
        <extracomment>The same for the second line of working, one column further left.</extracomment>
        <translation>De tweede regel begint onder de %1.</translation>
    </message>
    <message>
        <source>The third line starts under the %1.</source>
        <extracomment>The same for the third line of working, two columns further left.</extracomment>
        <translation>De derde regel begint onder de %1.</translation>
    </message>
    <message>
        <source>Now add. The answer starts under the %1.</source>
        <extracomment>A hint for choosing the first box of the sum under the lines of working; %1 is its column, &quot;ones&quot;.</extracomment>
        <translation>Tel nu op. De uitkomst begint bij de %1.</translation>
    </message>
    <message>
        <source>first line</source>
        <extracomment>A line of working (a partial product) by its place, from the top, as it names a box after a comma, and at the start of a sentence.</extracomment>
        <translation>eerste regel</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Eerste regel</translation>
    </message>
    <message>
        <source>second line</source>
        <translation>tweede regel</translation>
    </message>
    <message>
        <source>Second line</source>
        <translation>Tweede regel</translation>
    </message>
    <message>
        <source>third line</source>
        <translation>derde regel</translation>
    </message>
    <message>
        <source>Third line</source>
        <translation>Derde regel</translation>
    </message>
    <message>
        <source>answer line</source>
        <extracomment>The sum under the lines of working.</extracomment>
        <translation>uitkomst</translation>
    </message>
    <message>
        <source>Answer line</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>ones column</source>
        <extracomment>A column by its place value, from the right, as it names a box after its line: &quot;First line, ones column.&quot;</extracomment>
        <translation>kolom van de eenheden</translation>
    </message>
    <message>
        <source>tens column</source>
        <translation>kolom van de tientallen</translation>
    </message>
    <message>
        <source>hundreds column</source>
        <translation>kolom van de honderdtallen</translation>
    </message>
    <message>
        <source>thousands column</source>
        <translation>kolom van de duizendtallen</translation>
    </message>
    <message>
        <source>millions column</source>
        <translation>kolom van de miljoenen</translation>
    </message>
    <message>
        <source>ones</source>
        <extracomment>A column by its place value, from the right, as a line starts under it: &quot;The second line starts under the tens.&quot;</extracomment>
        <translation>eenheden</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>tientallen</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>honderdtallen</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>duizendtallen</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>miljoenen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader calls an answer box: %1 is its line, such as &quot;third line&quot;, %2 its column, such as &quot;ten thousands column&quot;.
----------
What a screen reader calls a box of the exercise: %1 is the number it belongs to, %2 its column, such as &quot;tens column&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Add %1, %2 and %3.</source>
        <extracomment>A hint for the answer line: %1, %2 and %3 are the column&apos;s digits, top first.</extracomment>
        <translation>Tel %1, %2 en %3 op.</translation>
    </message>
    <message>
        <source>Add %1, %2 and %3, then the carry %4.</source>
        <extracomment>A hint for the answer line: %1, %2 and %3 are the column&apos;s digits, top first, %4 the carry from the column to the right.</extracomment>
        <translation>Tel %1, %2 en %3 op, en dan de onthouden %4.</translation>
    </message>
    <message>
        <source>%1 + %2 + %3 + %4 = %5</source>
        <extracomment>A hint&apos;s working: %1, %2, %3 and the carry %4 added give %5.</extracomment>
        <translation>%1 + %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Only the carry %1 is left. Write it down.</source>
        <extracomment>A hint for the leftmost box of a line: nothing stands above it, and %1 is the carry from the column to the right.</extracomment>
        <translation>Alleen de onthouden %1 is over. Schrijf die op.</translation>
    </message>
    <message>
        <source>The carry %1 comes down.</source>
        <extracomment>A hint&apos;s working: the carry %1 is written as it is.</extracomment>
        <translation>De onthouden %1 komt eronder.</translation>
    </message>
    <message>
        <source>top number</source>
        <translation>bovenste getal</translation>
    </message>
    <message>
        <source>bottom number</source>
        <translation>onderste getal</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2, %3 and %4 are the column&apos;s digits, top first.</extracomment>
        <translation>Niet %1. Tel %2, %3 en %4 op.</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and %4, then the carry %5.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2, %3 and %4 are the column&apos;s digits, top first, %5 the carry.</extracomment>
        <translation>Niet %1. Tel %2, %3 en %4 op, en dan de onthouden %5.</translation>
    </message>
    <message>
        <source>Not %1. Only the carry %2 is left. Write it down.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: nothing stands above the box, and %2 is the carry.</extracomment>
        <translation>Niet %1. Alleen de onthouden %2 is over. Schrijf die op.</translation>
    </message>
    <message>
        <source>Keep going left along the first line.</source>
        <extracomment>A hint for choosing the next box: where the written method goes next. The first, second and third line are the lines of working (partial products), the answer line the sum under them.</extracomment>
        <translation>Ga op de eerste regel verder naar links.</translation>
    </message>
    <message>
        <source>Keep going left along the second line.</source>
        <translation>Ga op de tweede regel verder naar links.</translation>
    </message>
    <message>
        <source>Keep going left along the third line.</source>
        <translation>Ga op de derde regel verder naar links.</translation>
    </message>
    <message>
        <source>Keep going left along the answer line.</source>
        <translation>Ga bij de uitkomst verder naar links.</translation>
    </message>
    <message>
        <source>ten thousands column</source>
        <translation>kolom van de tienduizendtallen</translation>
    </message>
    <message>
        <source>hundred thousands column</source>
        <translation>kolom van de honderdduizendtallen</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>tienduizendtallen</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>honderdduizendtallen</translation>
    </message>
    <message>
        <source>Multiply here. %1 × %2, not %1 + %2.</source>
        <extracomment>A mistake named: the learner added the digits %1 and %2 where the line of working multiplies them.</extracomment>
        <translation>Hier is het keer. %1 × %2, niet %1 + %2.</translation>
    </message>
    <message>
        <source>In this line you multiply by %1, not by %2.</source>
        <extracomment>A mistake named: the learner multiplied by %2, the multiplier&apos;s digit of another line, where this line multiplies by %1.</extracomment>
        <translation>In deze regel doe je keer %1, niet keer %2.</translation>
    </message>
    <message>
        <source>Multiply here. %1 × %2 + %3, not %1 + %2 + %3.</source>
        <extracomment>A mistake named: the learner added %1, %2 and the carry %3 where the line of working multiplies %1 by %2 and then adds the carry.</extracomment>
        <translation>Hier is het keer. %1 × %2 + %3, niet %1 + %2 + %3.</translation>
    </message>
    <message>
        <source>Each line starts one column further left. Add this column.</source>
        <extracomment>A mistake named: the learner added a line of working as if it stood straight under the first; the digits to add are those written in this box&apos;s own column.</extracomment>
        <translation>Elke regel schuift naar links. Tel deze kolom op.</translation>
    </message>
    <message>
        <source>Top level: %1 of %2 in a row, keep going</source>
        <extracomment>Beside marks under the exercise on the top rung of the ladder: %1 exercises in a row done well (no hint, at most one slip) of %2. After %2 the marks start again.</extracomment>
        <translation>Hoogste niveau: %1 van %2 op rij, ga zo door</translation>
    </message>
    <message>
        <source>%1 of %2 towards level %3</source>
        <extracomment>Beside marks under the exercise: %1 exercises in a row done well (no hint, at most one slip) of the %2 that take the child up to level %3.</extracomment>
        <translation>%1 van %2 naar niveau %3</translation>
    </message>
    <message>
        <source>1-digit</source>
        <extracomment>A factor by its count of digits, as the level names the two factors (&quot;2-digit by 1-digit numbers&quot;); in your language&apos;s form that fits both places of the level&apos;s sentences.</extracomment>
        <translation>1-cijferige</translation>
    </message>
    <message>
        <source>2-digit</source>
        <extracomment>The same, two digits.</extracomment>
        <translation>2-cijferige</translation>
    </message>
    <message>
        <source>3-digit</source>
        <extracomment>The same, three digits.</extracomment>
        <translation>3-cijferige</translation>
    </message>
    <message>
        <source>4-digit</source>
        <extracomment>The same, four digits.</extracomment>
        <translation>4-cijferige</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, no carrying</source>
        <extracomment>The rung of the ladder of practice, in the window under the exercise and in its title: level %3 of %4, exercises of a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), with no carry. In a child&apos;s school words; &quot;Level %3&quot; first.</extracomment>
        <translation>Niveau %3 van %4: %1 keer %2 getallen, zonder onthouden</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, lots of carrying</source>
        <extracomment>The same, with a carry at least at every other digit.</extracomment>
        <translation>Niveau %3 van %4: %1 keer %2 getallen, met veel onthouden</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, with carrying</source>
        <extracomment>The same, with carries as they come.</extracomment>
        <translation>Niveau %3 van %4: %1 keer %2 getallen, met onthouden</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers, no carrying.</source>
        <extracomment>Told once as the child reaches level %3 of the ladder: from now on a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), with no carry.</extracomment>
        <translation>Niveau %3! Nu %1 keer %2 getallen, zonder onthouden.</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers with lots of carrying.</source>
        <extracomment>The same, with a carry at least at every other digit.</extracomment>
        <translation>Niveau %3! Nu %1 keer %2 getallen met veel onthouden.</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers with carrying.</source>
        <extracomment>The same, with carries as they come.</extracomment>
        <translation>Niveau %3! Nu %1 keer %2 getallen met onthouden.</translation>
    </message>
</context>
<context>
    <name>wexo4::CommandLine</name>
    <message>
        <source>Usage: wexo4 [OPTION]...</source>
        <extracomment>The first line of the answer to &quot;wexo4 --help&quot;, and under an unknown option. Keep &quot;wexo4&quot;; OPTION stands for any of the options the help lists.</extracomment>
        <translation>Gebruik: wexo4 [OPTIE]...</translation>
    </message>
    <message>
        <source>wexo4 %1
Free software under the MIT licence; see /usr/share/doc/wexo4/copyright.
</source>
        <extracomment>The answer to &quot;wexo4 --version&quot; in a terminal. %1 is the version number, such as 1.0.0; the path is where Debian keeps the licence.</extracomment>
        <translation>wexo4 %1
Vrije software met de MIT-licentie; zie /usr/share/doc/wexo4/copyright.
</translation>
    </message>
    <message>
        <source>wexo4: unknown option &apos;%1&apos;</source>
        <extracomment>Printed to the terminal for an option wexo4 does not know; %1 is the option as typed, such as --bogus.</extracomment>
        <translation>wexo4: onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>wexo4: unexpected argument &apos;%1&apos;</source>
        <extracomment>Printed to the terminal for an argument wexo4 does not take, such as a file name; %1 is the argument as typed.</extracomment>
        <translation>wexo4: onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>Try &apos;wexo4 --help&apos; for more information.
</source>
        <extracomment>Printed to the terminal under an unknown option or argument. Keep &quot;wexo4 --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Typ ‘wexo4 --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: what -h and --help do. The descriptions stand beside the options: keep each under 50 characters.</extracomment>
        <translation>toon deze hulp en stop</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: what --version does; under 50 characters.</extracomment>
        <translation>toon de versie en stop</translation>
    </message>
    <message>
        <source>record every act in FILE, or the default record</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --record keeps a record of every act of the learner in a CSV file; under 50 characters.</extracomment>
        <translation>leg elke handeling vast in FILE of het standaardlogboek</translation>
    </message>
    <message>
        <source>with --record: the learner&apos;s name on each row</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: the learner&apos;s name written on each row of the record; under 50 characters.</extracomment>
        <translation>met --record: de naam van de leerling op elke regel</translation>
    </message>
    <message>
        <source>print a summary of the record and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --summary prints what the record holds, per learner and day, with no window; under 50 characters.</extracomment>
        <translation>toon een overzicht van het logboek en stop</translation>
    </message>
    <message>
        <source>with --summary: a line per exercise too</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --summary, a line per exercise as well; under 50 characters.</extracomment>
        <translation>met --summary: ook een regel per som</translation>
    </message>
    <message>
        <source>Opens a window for practising long multiplication by the written method.
</source>
        <extracomment>The answer to &quot;wexo4 --help&quot; in a terminal, under the usage line: what the program does, in a line of at most 79 characters.</extracomment>
        <translation>Opent een venster om cijferend vermenigvuldigen te oefenen.
</translation>
    </message>
    <message>
        <source>The options of the Qt toolkit, such as -platform, -style and -display,
work as in every Qt program. See also: man wexo4
</source>
        <extracomment>The end of &quot;wexo4 --help&quot;; lines of at most 79 characters. Keep the options&apos; names (-platform, -style, -display) as they are: they are typed.</extracomment>
        <translation>De opties van de Qt-bibliotheek, zoals -platform, -style en -display,
werken zoals in elk Qt-programma. Zie ook: man wexo4
</translation>
    </message>
    <message>
        <source>wexo4: option &apos;%1&apos; needs a value</source>
        <extracomment>Printed to the terminal for an option given without its value; %1 is the option, such as --level.</extracomment>
        <translation>wexo4: optie ‘%1’ heeft een waarde nodig</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <extracomment>Printed to the terminal for two options that exclude each other; %1 and %2 are the options, such as --size and --level.</extracomment>
        <translation>wexo4: ‘%1’ en ‘%2’ gaan niet samen</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; works only together with &apos;%2&apos;</source>
        <extracomment>Printed to the terminal for an option given without the one it belongs to; %1 is the option, %2 the one it needs, such as --carries and --size.</extracomment>
        <translation>wexo4: ‘%1’ werkt alleen samen met ‘%2’</translation>
    </message>
    <message>
        <source>wexo4: write error: %1</source>
        <extracomment>Printed to the terminal when the answer to --help, --version or a misuse could not be written, as to a full disk; %1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>wexo4: schrijffout: %1</translation>
    </message>
    <message>
        <source>continue at the level last reached in the record</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --level continue starts at the level the learner&apos;s record last reached; under 50 characters.</extracomment>
        <translation>ga verder op het laatst bereikte niveau in het logboek</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last of a list of values typed on the command line, such as &quot;2x1, 2x2, 3x1 or 4x3&quot; or &quot;none, any or many&quot;: %1 is the others, joined by commas, %2 the last.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>Marks the value an option takes when it is not given, in a line of &quot;wexo4 --help&quot;; %1 is the value, as typed.</extracomment>
        <translation>%1 (standaard)</translation>
    </message>
    <message>
        <source>practise by levels, from level K (%1 to %2)</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --level K starts the ladder of levels, from 2x1 with no carry to 4x3, at level K; %1 and %2 are the first and the last level, 1 and 10; under 50 characters.</extracomment>
        <translation>oefen per niveau, vanaf niveau K (%1 tot en met %2)</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or continue</source>
        <extracomment>What --level takes, told under a bad value of it; %1 and %2 are the first and the last level, 1 and 10. Keep &quot;continue&quot;: it is typed.</extracomment>
        <translation>een getal van %1 tot en met %2, of continue</translation>
    </message>
    <message>
        <source>practise one size only, from %2 to %3</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --size MxN, such as 4x2, practises one size only, M digits times N; %2 and %3 are the smallest and the largest size, 2x1 and 4x3; under 50 characters.</extracomment>
        <translation>oefen één formaat, van %2 tot en met %3</translation>
    </message>
    <message>
        <source>with --size: carries %2</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --size, how many carries the exercises have; %2 is the kinds as typed, such as &quot;none, any (default) or many&quot;; under 50 characters.</extracomment>
        <translation>met --size: onthouden %2</translation>
    </message>
    <message>
        <source>wexo4: invalid value &apos;%1&apos; for %2: give %3</source>
        <extracomment>Printed to the terminal for a bad value of an option; %1 is the value as typed, %2 the option, such as --size, %3 what it takes, such as &quot;none, any or many&quot;.</extracomment>
        <translation>wexo4: ongeldige waarde ‘%1’ voor %2: geef %3</translation>
    </message>
</context>
<context>
    <name>wexo4::Display</name>
    <message>
        <source>wexo4: the display has no screen to show the window on</source>
        <extracomment>Printed to the terminal when the program cannot start: the X or Wayland display it was given has no screen.</extracomment>
        <translation>wexo4: het beeldscherm heeft geen scherm om het venster op te tonen</translation>
    </message>
    <message>
        <source>wexo4: the display cannot be drawn on at %1 bits a pixel; it needs 15 or more (for X, start the server with a depth of 16 or 24)</source>
        <extracomment>Printed to the terminal when the program cannot start: %1 is the display&apos;s colour depth, such as 8. Keep the numbers as they are.</extracomment>
        <translation>wexo4: op het beeldscherm kan niet worden getekend bij %1 bits per pixel; er zijn er 15 of meer nodig (start voor X de server met een diepte van 16 of 24)</translation>
    </message>
</context>
<context>
    <name>wexo4::MenuWords</name>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The second message line at the end of an exercise. %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot; as the menu shows them. The ten spaces in front set the line in under the one above; the line has room for about 50 characters.</extracomment>
        <translation>          (Klik op ‘%1’ of ‘%2’)</translation>
    </message>
</context>
<context>
    <name>wexo4::Record</name>
    <message>
        <source>the disk is full</source>
        <extracomment>Why the record cannot be written: no room left for it.</extracomment>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the record cannot be written: the name is that of a folder.</extracomment>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <extracomment>Why the record cannot be written: a folder on its way is missing.</extracomment>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>Not recording to %1: %2.</source>
        <extracomment>Shown in the window and printed when the program cannot record; %1 is the record&apos;s file, %2 why, such as &quot;the disk is full&quot;.</extracomment>
        <translation>Geen logboek in %1: %2.</translation>
    </message>
    <message>
        <source>it is not a record of this program</source>
        <extracomment>Why the program will not record to a file: it holds something else.</extracomment>
        <translation>het is geen logboek van dit programma</translation>
    </message>
    <message>
        <source>Recording what is done here to %1.</source>
        <extracomment>Told once at start, and in the tooltip of the record&apos;s line, while the program records; %1 is the record&apos;s file.</extracomment>
        <translation>Wat hier gedaan wordt, komt in het logboek %1.</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <extracomment>Why the record cannot be written: the system does not allow it.</extracomment>
        <translation>er mag niet in worden geschreven</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>On a line of its own under the exercise while the program records what the learner does; %1 is the record&apos;s file name, without its folders.</extracomment>
        <translation>Logboek: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Summary</name>
    <message>
        <source>wrong box</source>
        <extracomment>A kind of wrong act in the summary: the learner chose a box that was not the next one.</extracomment>
        <translation>verkeerd vakje</translation>
    </message>
    <message>
        <source>no kind named</source>
        <extracomment>A kind of wrong act in the summary: a wrong digit for which the program named no particular mistake.</extracomment>
        <translation>geen soort genoemd</translation>
    </message>
    <message>
        <source>%1 %2: finished in %3, wrong acts %4, hints %5</source>
        <extracomment>A line of the summary&apos;s detail for a finished exercise: %1 the time it started, %2 the exercise such as 295x23, %3 how long it took (minutes:seconds), %4 the wrong acts, %5 the hints.</extracomment>
        <translation>%1 %2: klaar in %3, foute handelingen %4, hints %5</translation>
    </message>
    <message>
        <source>%1 %2: abandoned, steps worked %3, wrong acts %4, hints %5</source>
        <extracomment>A line of the summary&apos;s detail for an exercise left unfinished: %1 the time it started, %2 the exercise, %3 the steps reached, %4 the wrong acts, %5 the hints.</extracomment>
        <translation>%1 %2: afgebroken, stappen gedaan %3, foute handelingen %4, hints %5</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>The summary&apos;s heading for a learner recorded without a name.</extracomment>
        <translation>(geen naam)</translation>
    </message>
    <message>
        <source>others %1</source>
        <extracomment>The wrong acts of every kind after the three most common.</extracomment>
        <translation>andere %1</translation>
    </message>
    <message>
        <source>Exercises: %1 finished, %2 abandoned</source>
        <extracomment>The summary&apos;s line of exercises: %1 finished, %2 left unfinished.</extracomment>
        <translation>Opgaven: %1 klaar, %2 afgebroken</translation>
    </message>
    <message>
        <source>Steps right at the first try: %1 of %2</source>
        <extracomment>%1 of the %2 steps worked had no wrong box or digit, and no hint.</extracomment>
        <translation>Stappen in één keer goed: %1 van %2</translation>
    </message>
    <message>
        <source>Wrong acts: %1</source>
        <extracomment>%1 is the number of wrong boxes and digits and, in brackets, how many were of each kind, the most common first.</extracomment>
        <translation>Foute handelingen: %1</translation>
    </message>
    <message>
        <source>Hints: %1 naming the mistake, %2 at level 1, %3 at level 2, %4 at level 3</source>
        <extracomment>Hints asked: %1 the first hints that named a mistake, %2..%4 those of the three levels of help.</extracomment>
        <translation>Hints: %1 die de fout noemen, %2 op niveau 1, %3 op niveau 2, %4 op niveau 3</translation>
    </message>
    <message>
        <source>Median time per exercise: %1</source>
        <extracomment>The median time a finished exercise took, minutes:seconds.</extracomment>
        <translation>Mediane tijd per opgave: %1</translation>
    </message>
    <message>
        <source>Rung reached: %1</source>
        <extracomment>The highest rung of the ladder worked that day; &quot;-&quot; without a ladder.</extracomment>
        <translation>Bereikte trede: %1</translation>
    </message>
    <message>
        <source>Rows that could not be read: %1 (lines %2)</source>
        <extracomment>After the summary: %1 rows of the record could not be read and were left out; %2 lists the lines they start on.</extracomment>
        <translation>Onleesbare rijen: %1 (regels %2)</translation>
    </message>
    <message>
        <source>wexo4: cannot read %1: %2</source>
        <extracomment>Printed for --summary when the record cannot be read; %1 is its file, %2 the system&apos;s reason.</extracomment>
        <translation>wexo4: %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>wexo4: %1 is not a record of this program</source>
        <extracomment>Printed for --summary when the file holds something else; %1 is the file.</extracomment>
        <translation>wexo4: %1 is geen logboek van dit programma</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <extracomment>The window&apos;s title. Keep &quot;wexo4-&quot; and &quot;ver 21Dec96&quot; as they are; a window manager&apos;s title bar shows about 45 characters of it.</extracomment>
        <translation>wexo4- Vermenigvuldigen    ver 21Dec96</translation>
    </message>
    <message>
        <source>message line 1</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>berichtregel 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>berichtregel 2</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>punten</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <extracomment>The About notice&apos;s first line. The notice has 19 lines, each shown whole in a box about 50 characters wide: keep every line about as long as the English one, or the notice&apos;s font must shrink.</extracomment>
        <translation>Dit programma is ‘in de maak’... maar het werkt!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>(Zeg het me als je het er niet mee eens bent!)</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <extracomment>A line of the About notice; &quot;funtionality&quot; is misspelt on purpose, the translation needs no such slip.</extracomment>
        <translation>Het kan nog niet zo veel en heeft ruwe randjes.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <extracomment>The About notice&apos;s last line, about 50 characters at most.</extracomment>
        <translation>Copyright (c) de makers van wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <extracomment>A menu bar item: it drops the exercise and poses a new one. &apos;&amp;&apos; goes before the letter that Alt+letter picks; the three items need three different letters. The bar holds all three items in 435 pixels at 100 %.</extracomment>
        <translation>&amp;Nieuwe som</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A menu bar item: it ends the program. &apos;&amp;&apos; as in &quot;&amp;New problem&quot;.</extracomment>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A menu bar item: it shows the notice about the program. &apos;&amp;&apos; as in &quot;&amp;New problem&quot;.</extracomment>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>notice</source>
        <extracomment>The name of the About notice&apos;s text box, read out by a screen reader.</extracomment>
        <translation>informatie</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>wexo4 is vrije software met de MIT-licentie.</translation>
    </message>
    <message>
        <source>You may use, copy, change and share it.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Je mag het gebruiken, kopiëren, veranderen en delen.</translation>
    </message>
    <message>
        <source>Full terms: /usr/share/doc/wexo4/copyright</source>
        <extracomment>A line of the About notice. Keep the path as it is: it is where an installed system keeps the licence.</extracomment>
        <translation>Licentie: /usr/share/doc/wexo4/copyright</translation>
    </message>
    <message>
        <source>The project&apos;s repository has the newest version.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>De nieuwste versie staat in de repository.</translation>
    </message>
    <message>
        <source>Its source code is there as well.</source>
        <extracomment>A line of the About notice: &quot;there&quot; is the project&apos;s repository.</extracomment>
        <translation>Daar staat ook de broncode.</translation>
    </message>
    <message>
        <source>Found a problem, or want a change?</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Een fout gevonden of een wens?</translation>
    </message>
    <message>
        <source>Open an issue in the project&apos;s issue tracker.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Meld het in de issuetracker van het project.</translation>
    </message>
    <message>
        <source>Zoom in and out with Ctrl+plus and Ctrl+minus.</source>
        <extracomment>A line of the About notice. Name the keys as the keyboards of your language label them (German: Strg).</extracomment>
        <translation>Groter met Ctrl+plus, kleiner met Ctrl+min.</translation>
    </message>
    <message>
        <source>Ctrl+0 goes back to 100%; Ctrl+wheel zooms too.</source>
        <extracomment>A line of the About notice: Ctrl+0 sets the zoom back to 100 %; Ctrl and the mouse wheel zoom a step per notch.</extracomment>
        <translation>Ctrl+0 geeft weer 100%; Ctrl+muiswiel zoomt ook.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint.</source>
        <extracomment>A line of the About notice: F1 shows a hint for the next step.</extracomment>
        <translation>Zit je vast? Druk op F1 voor een tip.</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The button beside the grid that asks for a hint, shown once a step has gone wrong; about 12 characters fit at 100 %.</extracomment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The exercise is %1 times %2.</source>
        <extracomment>Told to a screen reader as a new exercise appears; %1 is the three-digit number, %2 the two-digit number it is multiplied by. Spoken only: no colon, bracket or quotation mark, which it would name aloud.</extracomment>
        <translation>De som is %1 keer %2.</translation>
    </message>
    <message>
        <source>Marked box, %1.</source>
        <extracomment>Told after a hint that marks a box; %1 is the box&apos;s name, such as &quot;answer line, tens&quot;. Spoken only.</extracomment>
        <translation>Gemarkeerd vakje, %1.</translation>
    </message>
    <message>
        <source>rule under the bottom number</source>
        <extracomment>A rule across the exercise, as a screen reader names it: the one under the two factors.</extracomment>
        <translation>streep onder het onderste getal</translation>
    </message>
    <message>
        <source>rule under the second line</source>
        <extracomment>A rule across the exercise, as a screen reader names it: the one over the sum, under the second line of working (a partial product).</extracomment>
        <translation>streep onder de tweede regel</translation>
    </message>
    <message>
        <source>rule under the third line</source>
        <extracomment>The same under the third line of working.</extracomment>
        <translation>streep onder de derde regel</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The line under the exercise that tells the level, as a screen reader describes it.</extracomment>
        <translation>niveau</translation>
    </message>
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <extracomment>Told to a screen reader after a zoom step; %1 is the new size in percent, such as 150.</extracomment>
        <translation>Vergroting %1%</translation>
    </message>
</context>
</TS>
