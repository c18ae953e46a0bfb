<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Tutor</name>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Bienvenue dans l’aide à la multiplication posée&#xa0;!</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Clique sur la case à remplir en premier.</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Un instant, s’il te plaît...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <extracomment>Shown in a message box with one button, OK, which Qt&apos;s own catalogue names; &apos;ok&apos; is that button.</extracomment>
        <translation>J’ai du mal à trouver un bon calcul pour toi. Appuie sur «&#xa0;OK&#xa0;» et je vais chercher encore. Désolé pour ce défaut du programme... on essaie de le corriger&#xa0;! (Tu devras peut-être recommencer plusieurs fois.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Essaie maintenant celui-ci...</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Non, désolé... essaie encore</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Oui, c’est la bonne case</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Tape maintenant le bon chiffre pour cette case.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Non, désolé...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Bon chiffre, très bien</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Clique sur la case à remplir ensuite.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Multiplication terminée&#xa0;! Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>The window&apos;s third line, under the two message lines; %1 is the learner&apos;s score, a whole number from 0 up.</extracomment>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Click the marked box.</source>
        <extracomment>A hint: a striped ring now shows round the box to choose.</extracomment>
        <translation>Clique sur la case marquée.</translation>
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
        <translation>Écris %1 et retiens %2.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <extracomment>A hint: %1 is the digit to write in the box.</extracomment>
        <translation>Écris %1.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <extracomment>A hint: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit it is multiplied by. On message line 2, like every hint, with room for about 45 characters.</extracomment>
        <translation>Multiplie %1 par %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3.</source>
        <extracomment>A hint: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit, %3 the carry from the column to the right.</extracomment>
        <translation>Multiplie %1 par %2, puis ajoute la retenue %3.</translation>
    </message>
    <message>
        <source>Only %1 is in this column. Bring it down.</source>
        <extracomment>A hint for the answer line: %1 is the only digit in the column, and nothing is carried into it.</extracomment>
        <translation>Il n’y a que le %1 dans la colonne. Recopie-le.</translation>
    </message>
    <message>
        <source>Nothing to add, %1 comes down.</source>
        <extracomment>A hint&apos;s working: the digit %1 is written under the line as it is.</extracomment>
        <translation>Rien à ajouter, tu recopies %1.</translation>
    </message>
    <message>
        <source>Add the carry %2 to %1.</source>
        <extracomment>A hint for the answer line: %1 is the only digit in the column, %2 the carry from the column to the right.</extracomment>
        <translation>Ajoute la retenue %2 à %1.</translation>
    </message>
    <message>
        <source>Add %1 and %2.</source>
        <extracomment>A hint for the answer line: %1 and %2 are the column&apos;s digits, top first.</extracomment>
        <translation>Additionne %1 et %2.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3.</source>
        <extracomment>A hint for the answer line: %1 and %2 are the column&apos;s digits, top first, %3 the carry from the column to the right.</extracomment>
        <translation>Additionne %1, %2 et la retenue %3.</translation>
    </message>
    <message>
        <source>%1 is too big for one box. Carry the %2.</source>
        <extracomment>A mistake named: the learner wrote the whole number %1 (two digits) in one box; %2 is its tens digit, to carry.</extracomment>
        <translation>%1 ne tient pas dans une case. Retiens %2.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1.</source>
        <extracomment>A mistake named: %1 is the carry the learner did not add.</extracomment>
        <translation>Tu as oublié d’ajouter la retenue %1.</translation>
    </message>
    <message>
        <source>Check %1 × %2 in the times table.</source>
        <extracomment>A mistake named: the learner&apos;s digit is a neighbour of %1 × %2 in the times table.</extracomment>
        <translation>Vérifie %1 × %2 dans tes tables.</translation>
    </message>
    <message>
        <source>Not %1. Multiply %2 by %3.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the multiplicand&apos;s digit, %3 the multiplier&apos;s.</extracomment>
        <translation>Ce n’est pas %1. Multiplie %2 par %3.</translation>
    </message>
    <message>
        <source>Not %1. Multiply %2 by %3, then add the carry %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the multiplicand&apos;s digit, %3 the multiplier&apos;s, %4 the carry from the column to the right.</extracomment>
        <translation>Ce n’est pas %1. Fais %2 fois %3, plus la retenue %4.</translation>
    </message>
    <message>
        <source>Not %1. Only %2 is in this column. Bring it down.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the only digit in the column, and nothing is carried.</extracomment>
        <translation>Ce n’est pas %1. Il n’y a que le %2 ici. Recopie-le.</translation>
    </message>
    <message>
        <source>Not %1. Add the carry %3 to %2.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the only digit in the column, %3 the carry.</extracomment>
        <translation>Ce n’est pas %1. Ajoute la retenue %3 à %2.</translation>
    </message>
    <message>
        <source>Not %1. Add %2 and %3.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 and %3 are the column&apos;s digits, top first.</extracomment>
        <translation>Ce n’est pas %1. Additionne %2 et %3.</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and the carry %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 and %3 are the column&apos;s digits, top first, %4 the carry.</extracomment>
        <translation>Ce n’est pas %1. Additionne %2, %3 et la retenue %4.</translation>
    </message>
    <message>
        <source>One digit only. Empty the box, then type one digit.</source>
        <extracomment>A mistake named: the box holds more than one character. Emptying it (with the key that rubs out) and typing one digit needs no shortcut a child may not know.</extracomment>
        <translation>Un seul chiffre. Vide la case, puis tape un chiffre.</translation>
    </message>
    <message>
        <source>%1 is the carry. Write the ones digit of %2 here.</source>
        <extracomment>A mistake named: the learner wrote %1, the digit to carry; the box takes the ones digit of %2, what the working comes to.</extracomment>
        <translation>%1, c’est la retenue. Écris ici le chiffre des unités de %2.</translation>
    </message>
    <message>
        <source>Use the digit %1 of the top number.</source>
        <extracomment>A mistake named: the learner multiplied another digit of the top number (the multiplicand); %1 is the one this box takes.</extracomment>
        <translation>Prends le chiffre %1 du nombre du haut.</translation>
    </message>
    <message>
        <source>First multiply %1 by %2, then add the carry %3.</source>
        <extracomment>A mistake named: the learner added the carry %3 to %1 before multiplying by %2.</extracomment>
        <translation>Multiplie d’abord %1 par %2, puis ajoute la retenue %3.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>A hint naming the box to choose: %1 is its line, such as &quot;First line&quot; or &quot;Answer line&quot;, %2 its column, such as &quot;ones column&quot;.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>The first line starts under the %1.</source>
        <extracomment>A hint for choosing the first box of a line of working (a partial product): %1 is the column it starts under, such as &quot;ones&quot; or &quot;tens&quot;.</extracomment>
        <translation>La première ligne commence sous %1.</translation>
    </message>
    <message>
        <source>The second line starts under the %1.</source>
        <extracomment>The same for the second line of working, one column further left.</extracomment>
        <translation>La deuxième ligne commence sous %1.</translation>
    </message>
    <message>
        <source>The third line starts under the %1.</source>
        <extracomment>The same for the third line of working, two columns further left.</extracomment>
        <translation>La troisième ligne commence sous %1.</translation>
    </message>
    <message>
        <source>Now add. The answer starts under the %1.</source>
        <extracomment>A hint for choosing the first box of the sum under the lines of working; %1 is its column, &quot;ones&quot;.</extracomment>
        <translation>Additionne. Le résultat commence sous %1.</translation>
    </message>
    <message>
        <source>first line</source>
        <extracomment>A line of working (a partial product) by its place, from the top, as it names a box after a comma, and at the start of a sentence.</extracomment>
        <translation>première ligne</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>second line</source>
        <translation>deuxième ligne</translation>
    </message>
    <message>
        <source>Second line</source>
        <translation>Deuxième ligne</translation>
    </message>
    <message>
        <source>third line</source>
        <translation>troisième ligne</translation>
    </message>
    <message>
        <source>Third line</source>
        <translation>Troisième ligne</translation>
    </message>
    <message>
        <source>answer line</source>
        <extracomment>The sum under the lines of working.</extracomment>
        <translation>ligne du résultat</translation>
    </message>
    <message>
        <source>Answer line</source>
        <translation>Ligne du résultat</translation>
    </message>
    <message>
        <source>ones column</source>
        <extracomment>A column by its place value, from the right, as it names a box after its line: &quot;First line, ones column.&quot;</extracomment>
        <translation>colonne des unités</translation>
    </message>
    <message>
        <source>tens column</source>
        <translation>colonne des dizaines</translation>
    </message>
    <message>
        <source>hundreds column</source>
        <translation>colonne des centaines</translation>
    </message>
    <message>
        <source>thousands column</source>
        <translation>colonne des milliers</translation>
    </message>
    <message>
        <source>millions column</source>
        <translation>colonne des millions</translation>
    </message>
    <message>
        <source>ones</source>
        <extracomment>A column by its place value, from the right, as a line starts under it: &quot;The second line starts under the tens.&quot;</extracomment>
        <translation>les unités</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>les dizaines</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>les centaines</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>les milliers</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>les millions</translation>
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
        <translation>Additionne %1, %2 et %3.</translation>
    </message>
    <message>
        <source>Add %1, %2 and %3, then the carry %4.</source>
        <extracomment>A hint for the answer line: %1, %2 and %3 are the column&apos;s digits, top first, %4 the carry from the column to the right.</extracomment>
        <translation>Additionne %1, %2 et %3, puis la retenue %4.</translation>
    </message>
    <message>
        <source>%1 + %2 + %3 + %4 = %5</source>
        <extracomment>A hint&apos;s working: %1, %2, %3 and the carry %4 added give %5.</extracomment>
        <translation>%1 + %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Only the carry %1 is left. Write it down.</source>
        <extracomment>A hint for the leftmost box of a line: nothing stands above it, and %1 is the carry from the column to the right.</extracomment>
        <translation>Il ne reste que la retenue %1. Écris-la.</translation>
    </message>
    <message>
        <source>The carry %1 comes down.</source>
        <extracomment>A hint&apos;s working: the carry %1 is written as it is.</extracomment>
        <translation>La retenue %1 descend.</translation>
    </message>
    <message>
        <source>top number</source>
        <translation>nombre du haut</translation>
    </message>
    <message>
        <source>bottom number</source>
        <translation>nombre du bas</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2, %3 and %4 are the column&apos;s digits, top first.</extracomment>
        <translation>Ce n’est pas %1. Additionne %2, %3 et %4.</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and %4, then the carry %5.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2, %3 and %4 are the column&apos;s digits, top first, %5 the carry.</extracomment>
        <translation>Ce n’est pas %1. Additionne %2, %3, %4 et la retenue %5.</translation>
    </message>
    <message>
        <source>Not %1. Only the carry %2 is left. Write it down.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: nothing stands above the box, and %2 is the carry.</extracomment>
        <translation>Ce n’est pas %1. Il ne reste que la retenue %2. Écris-la.</translation>
    </message>
    <message>
        <source>Keep going left along the first line.</source>
        <extracomment>A hint for choosing the next box: where the written method goes next. The first, second and third line are the lines of working (partial products), the answer line the sum under them.</extracomment>
        <translation>Continue la première ligne vers la gauche.</translation>
    </message>
    <message>
        <source>Keep going left along the second line.</source>
        <translation>Continue la deuxième ligne vers la gauche.</translation>
    </message>
    <message>
        <source>Keep going left along the third line.</source>
        <translation>Continue la troisième ligne vers la gauche.</translation>
    </message>
    <message>
        <source>Keep going left along the answer line.</source>
        <translation>Continue la ligne du résultat vers la gauche.</translation>
    </message>
    <message>
        <source>ten thousands column</source>
        <translation>colonne des dizaines de mille</translation>
    </message>
    <message>
        <source>hundred thousands column</source>
        <translation>colonne des centaines de mille</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>les dizaines de mille</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>les centaines de mille</translation>
    </message>
    <message>
        <source>Multiply here. %1 × %2, not %1 + %2.</source>
        <extracomment>A mistake named: the learner added the digits %1 and %2 where the line of working multiplies them.</extracomment>
        <translation>Ici, on multiplie. %1 × %2, pas %1 + %2.</translation>
    </message>
    <message>
        <source>In this line you multiply by %1, not by %2.</source>
        <extracomment>A mistake named: the learner multiplied by %2, the multiplier&apos;s digit of another line, where this line multiplies by %1.</extracomment>
        <translation>Dans cette ligne, on multiplie par %1, pas par %2.</translation>
    </message>
    <message>
        <source>Multiply here. %1 × %2 + %3, not %1 + %2 + %3.</source>
        <extracomment>A mistake named: the learner added %1, %2 and the carry %3 where the line of working multiplies %1 by %2 and then adds the carry.</extracomment>
        <translation>Ici, on multiplie. %1 × %2 + %3, pas %1 + %2 + %3.</translation>
    </message>
    <message>
        <source>Each line starts one column further left. Add this column.</source>
        <extracomment>A mistake named: the learner added a line of working as if it stood straight under the first; the digits to add are those written in this box&apos;s own column.</extracomment>
        <translation>Chaque ligne est décalée. Additionne cette colonne.</translation>
    </message>
    <message>
        <source>Top level: %1 of %2 in a row, keep going</source>
        <extracomment>Beside marks under the exercise on the top rung of the ladder: %1 exercises in a row done well (no hint, at most one slip) of %2. After %2 the marks start again.</extracomment>
        <translation>Niveau le plus haut&#xa0;: %1 sur %2 d’affilée, continue</translation>
    </message>
    <message>
        <source>%1 of %2 towards level %3</source>
        <extracomment>Beside marks under the exercise: %1 exercises in a row done well (no hint, at most one slip) of the %2 that take the child up to level %3.</extracomment>
        <translation>%1 sur %2 vers le niveau %3</translation>
    </message>
    <message>
        <source>1-digit</source>
        <extracomment>A factor by its count of digits, as the level names the two factors (&quot;2-digit by 1-digit numbers&quot;); in your language&apos;s form that fits both places of the level&apos;s sentences.</extracomment>
        <translation>à 1 chiffre</translation>
    </message>
    <message>
        <source>2-digit</source>
        <extracomment>The same, two digits.</extracomment>
        <translation>à 2 chiffres</translation>
    </message>
    <message>
        <source>3-digit</source>
        <extracomment>The same, three digits.</extracomment>
        <translation>à 3 chiffres</translation>
    </message>
    <message>
        <source>4-digit</source>
        <extracomment>The same, four digits.</extracomment>
        <translation>à 4 chiffres</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, no carrying</source>
        <extracomment>The rung of the ladder of practice, in the window under the exercise and in its title: level %3 of %4, exercises of a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), with no carry. In a child&apos;s school words; &quot;Level %3&quot; first.</extracomment>
        <translation>Niveau %3 sur %4&#xa0;: nombre %1 fois nombre %2, sans retenue</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, lots of carrying</source>
        <extracomment>The same, with a carry at least at every other digit.</extracomment>
        <translation>Niveau %3 sur %4&#xa0;: nombre %1 fois nombre %2, avec beaucoup de retenues</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, with carrying</source>
        <extracomment>The same, with carries as they come.</extracomment>
        <translation>Niveau %3 sur %4&#xa0;: nombre %1 fois nombre %2, avec retenues</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers, no carrying.</source>
        <extracomment>Told once as the child reaches level %3 of the ladder: from now on a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), with no carry.</extracomment>
        <translation>Niveau %3&#xa0;! Maintenant, nombre %1 fois nombre %2, sans retenue.</translation>
    </message>
    <message>
        <source>Careful: %1 × %2 = %3</source>
        <extracomment>A reminder on message line 2, before the learner types the digit of a step whose times-table fact the learner keeps getting wrong: %1 × %2 is %3.</extracomment>
        <translation>Attention : %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Remember the carry here.</source>
        <extracomment>A reminder on message line 2, before the learner types the digit of a step that takes a carry, for a learner who keeps forgetting to add it.</extracomment>
        <translation>N’oublie pas la retenue ici.</translation>
    </message>
    <message>
        <source>Multiply first, then add the carry.</source>
        <extracomment>A reminder, for a learner who keeps adding the carry to the top digit before multiplying.</extracomment>
        <translation>Multiplie d’abord, puis ajoute la retenue.</translation>
    </message>
    <message>
        <source>Write the ones here and carry the tens.</source>
        <extracomment>A reminder, for a learner who keeps writing the tens (the digit to carry) in the box instead of the ones.</extracomment>
        <translation>Écris ici les unités et retiens les dizaines.</translation>
    </message>
    <message>
        <source>Each line starts one column further left.</source>
        <extracomment>A reminder in the sum, for a learner who keeps adding the lines of working as if each stood straight under the first.</extracomment>
        <translation>Chaque ligne commence une colonne plus à gauche.</translation>
    </message>
    <message>
        <source>This line multiplies.</source>
        <extracomment>A reminder, for a learner who keeps adding the two digits where the line of working multiplies them.</extracomment>
        <translation>Dans cette ligne, on multiplie.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the first line.</source>
        <extracomment>What a screen reader says as a carry is written small on the sheet, over the column that takes it: %2 is the carry, %1 the column, as a line starts under it (&quot;tens&quot;). Spoken only: no colon, bracket or quotation mark, which it would name aloud.</extracomment>
        <translation>Retenue %2, sur %1 de la première ligne.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the second line.</source>
        <extracomment>The same over the second line of working.</extracomment>
        <translation>Retenue %2, sur %1 de la deuxième ligne.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the third line.</source>
        <extracomment>The same over the third line of working.</extracomment>
        <translation>Retenue %2, sur %1 de la troisième ligne.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the answer line.</source>
        <extracomment>The same over the answer line, the sum under the lines of working.</extracomment>
        <translation>Retenue %2, sur %1 de la ligne du résultat.</translation>
    </message>
    <message>
        <source>You carry well now: the small carry digits are gone.</source>
        <extracomment>Told once on message line 2, at a new exercise, when the small carry digits written on the sheet stop showing because the learner carries well. Room for about 55 characters.</extracomment>
        <translation>Tu sais bien retenir&#xa0;: les petites retenues sont parties.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3 written above.</source>
        <extracomment>A hint where the carry is written small over the box: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit, %3 the carry. On message line 2, with room for about 55 characters.</extracomment>
        <translation>Multiplie %1 par %2 et ajoute la retenue %3 d’en haut.</translation>
    </message>
    <message>
        <source>Add the carry %2 written above to %1.</source>
        <extracomment>A hint for the answer line where the carry is written small over the box: %1 is the only digit in the column, %2 the carry.</extracomment>
        <translation>Ajoute la retenue %2 d’en haut à %1.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3 written above.</source>
        <extracomment>A hint for the answer line where the carry is written small over the box: %1 and %2 are the column&apos;s digits, top first, %3 the carry.</extracomment>
        <translation>Additionne %1, %2 et la retenue %3 d’en haut.</translation>
    </message>
    <message>
        <source>Add %1, %2, %3 and the carry %4 written above.</source>
        <extracomment>A hint for the answer line where the carry is written small over the box: %1, %2 and %3 are the column&apos;s digits, top first, %4 the carry.</extracomment>
        <translation>Additionne %1, %2, %3 et la retenue %4 d’en haut.</translation>
    </message>
    <message>
        <source>Only the carry %1 written above is left. Write it down.</source>
        <extracomment>A hint for the leftmost box of a line where the carry is written small over it: nothing else stands above it; %1 is the carry.</extracomment>
        <translation>Il ne reste que la retenue %1 d’en haut. Écris-la.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1 written above.</source>
        <extracomment>A mistake named where the carry is written small over the box: %1 is the carry the learner did not add.</extracomment>
        <translation>Tu as oublié d’ajouter la retenue %1 d’en haut.</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers with lots of carrying.</source>
        <extracomment>The same, with a carry at least at every other digit.</extracomment>
        <translation>Niveau %3&#xa0;! Maintenant, nombre %1 fois nombre %2 avec beaucoup de retenues.</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers with carrying.</source>
        <extracomment>The same, with carries as they come.</extracomment>
        <translation>Niveau %3&#xa0;! Maintenant, nombre %1 fois nombre %2 avec retenues.</translation>
    </message>
    <message>
        <source>Review: %1 by %2 numbers</source>
        <extracomment>The level line during a review exercise, one of an earlier level, that neither counts for the climb nor breaks it: exercises of a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), as the level line names them.</extracomment>
        <translation>Révision&#xa0;: nombre %1 fois nombre %2</translation>
    </message>
</context>
<context>
    <name>wexo4::CommandLine</name>
    <message>
        <source>Usage: wexo4 [OPTION]...</source>
        <extracomment>The first line of the answer to &quot;wexo4 --help&quot;, and under an unknown option. Keep &quot;wexo4&quot;; OPTION stands for any of the options the help lists.</extracomment>
        <translation>Utilisation&#xa0;: wexo4 [OPTION]...</translation>
    </message>
    <message>
        <source>wexo4 %1
Free software under the MIT licence; see /usr/share/doc/wexo4/copyright.
</source>
        <extracomment>The answer to &quot;wexo4 --version&quot; in a terminal. %1 is the version number, such as 1.0.0; the path is where Debian keeps the licence.</extracomment>
        <translation>wexo4 %1
Logiciel libre sous licence MIT&#xa0;; voir /usr/share/doc/wexo4/copyright.
</translation>
    </message>
    <message>
        <source>wexo4: unknown option &apos;%1&apos;</source>
        <extracomment>Printed to the terminal for an option wexo4 does not know; %1 is the option as typed, such as --bogus.</extracomment>
        <translation>wexo4&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>wexo4: unexpected argument &apos;%1&apos;</source>
        <extracomment>Printed to the terminal for an argument wexo4 does not take, such as a file name; %1 is the argument as typed.</extracomment>
        <translation>wexo4&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Try &apos;wexo4 --help&apos; for more information.
</source>
        <extracomment>Printed to the terminal under an unknown option or argument. Keep &quot;wexo4 --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Essayez «&#xa0;wexo4 --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: what -h and --help do. The descriptions stand beside the options: keep each under 50 characters.</extracomment>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: what --version does; under 50 characters.</extracomment>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>record every act in FILE, or the default record</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --record keeps a record of every act of the learner in a CSV file; under 50 characters.</extracomment>
        <translation>enregistre chaque action dans FILE ou le journal</translation>
    </message>
    <message>
        <source>with --record: the learner&apos;s name on each row</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: the learner&apos;s name written on each row of the record; under 50 characters.</extracomment>
        <translation>avec --record&#xa0;: le nom de l’élève sur chaque ligne</translation>
    </message>
    <message>
        <source>print a summary of the record and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --summary prints what the record holds, per learner and day, with no window; under 50 characters.</extracomment>
        <translation>affiche un résumé du journal et quitte</translation>
    </message>
    <message>
        <source>with --summary: a line per exercise too</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --summary, a line per exercise as well; under 50 characters.</extracomment>
        <translation>avec --summary&#xa0;: une ligne par exercice en plus</translation>
    </message>
    <message>
        <source>Opens a window for practising long multiplication by the written method.
</source>
        <extracomment>The answer to &quot;wexo4 --help&quot; in a terminal, under the usage line: what the program does, in a line of at most 79 characters.</extracomment>
        <translation>Ouvre une fenêtre pour s’entraîner à la multiplication posée.
</translation>
    </message>
    <message>
        <source>The options of the Qt toolkit, such as -platform, -style and -display,
work as in every Qt program. See also: man wexo4
</source>
        <extracomment>The end of &quot;wexo4 --help&quot;; lines of at most 79 characters. Keep the options&apos; names (-platform, -style, -display) as they are: they are typed.</extracomment>
        <translation>Les options de la bibliothèque Qt, comme -platform, -style et -display,
fonctionnent comme dans tout programme Qt. Voir aussi&#xa0;: man wexo4
</translation>
    </message>
    <message>
        <source>wexo4: option &apos;%1&apos; needs a value</source>
        <extracomment>Printed to the terminal for an option given without its value; %1 is the option, such as --level.</extracomment>
        <translation>wexo4&#xa0;: l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <extracomment>Printed to the terminal for two options that exclude each other; %1 and %2 are the options, such as --size and --level.</extracomment>
        <translation>wexo4&#xa0;: «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; works only together with &apos;%2&apos;</source>
        <extracomment>Printed to the terminal for an option given without the one it belongs to; %1 is the option, %2 the one it needs, such as --carries and --size.</extracomment>
        <translation>wexo4&#xa0;: «&#xa0;%1&#xa0;» ne va qu’avec «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>wexo4: write error: %1</source>
        <extracomment>Printed to the terminal when the answer to --help, --version or a misuse could not be written, as to a full disk; %1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>wexo4&#xa0;: erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>continue at the level last reached in the record</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --level continue starts at the level the learner&apos;s record last reached; under 50 characters.</extracomment>
        <translation>reprend au dernier niveau atteint dans le journal</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last of a list of values typed on the command line, such as &quot;2x1, 2x2, 3x1 or 4x3&quot; or &quot;none, any or many&quot;: %1 is the others, joined by commas, %2 the last.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>Marks the value an option takes when it is not given, in a line of &quot;wexo4 --help&quot;; %1 is the value, as typed.</extracomment>
        <translation>%1 (défaut)</translation>
    </message>
    <message>
        <source>practise by levels, from level K (%1 to %2)</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --level K starts the ladder of levels, from 2x1 with no carry to 4x3, at level K; %1 and %2 are the first and the last level, 1 and 10; under 50 characters.</extracomment>
        <translation>entraînement par niveaux à partir de K (%1 à %2)</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or continue</source>
        <extracomment>What --level takes, told under a bad value of it; %1 and %2 are the first and the last level, 1 and 10. Keep &quot;continue&quot;: it is typed.</extracomment>
        <translation>un nombre de %1 à %2 ou continue</translation>
    </message>
    <message>
        <source>practise one size only, from %2 to %3</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --size MxN, such as 4x2, practises one size only, M digits times N; %2 and %3 are the smallest and the largest size, 2x1 and 4x3; under 50 characters.</extracomment>
        <translation>entraînement sur une seule taille, de %2 à %3</translation>
    </message>
    <message>
        <source>with --size: carries %2</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --size, how many carries the exercises have; %2 is the kinds as typed, such as &quot;none, any (default) or many&quot;; under 50 characters.</extracomment>
        <translation>avec --size&#xa0;: retenues %2</translation>
    </message>
    <message>
        <source>wexo4: invalid value &apos;%1&apos; for %2: give %3</source>
        <extracomment>Printed to the terminal for a bad value of an option; %1 is the value as typed, %2 the option, such as --size, %3 what it takes, such as &quot;none, any or many&quot;.</extracomment>
        <translation>wexo4&#xa0;: valeur «&#xa0;%1&#xa0;» invalide pour %2&#xa0;: donnez %3</translation>
    </message>
    <message>
        <source>carry digits %2</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --level or --size, whether the carries show as small digits on the sheet: always, until the learner carries well, or never; %2 is the settings as typed, such as &quot;shown, fading (default) or hidden&quot;; under 50 characters.</extracomment>
        <translation>petites retenues %2</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; works only together with &apos;%2&apos; or &apos;%3&apos;</source>
        <extracomment>Printed to the terminal for an option given without either of the two it belongs to; %1 is the option, %2 and %3 the two, such as --level and --size.</extracomment>
        <translation>wexo4&#xa0;: «&#xa0;%1&#xa0;» ne va qu’avec «&#xa0;%2&#xa0;» ou «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>with --record: pick the name in a window first</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --learner ask lets the learner pick their name from the record&apos;s learners in a window; under 50 characters.</extracomment>
        <translation>avec --record&#xa0;: fait d’abord choisir le nom dans une fenêtre</translation>
    </message>
    <message>
        <source>write a progress report page and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --report writes the teacher&apos;s progress report of records and folders of records as a web page; under 50 characters. PATH is a record or a folder of records; without one, the default record.</extracomment>
        <translation>écrit une page de bilan des progrès et quitte</translation>
    </message>
    <message>
        <source>with --report: write the page to FILE</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, the file the page goes to instead of the user&apos;s cache; under 50 characters.</extracomment>
        <translation>avec --report&#xa0;: écrit la page dans FILE</translation>
    </message>
    <message>
        <source>with --report: open it in the browser</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, open the page in the web browser; under 50 characters.</extracomment>
        <translation>avec --report&#xa0;: l’ouvre dans le navigateur</translation>
    </message>
    <message>
        <source>with --report: count practice from DATE on</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, count only the practice from the day DATE on, DATE included; under 50 characters. Keep DATE as the --until line has it.</extracomment>
        <translation>avec --report : compte l’entraînement dès DATE</translation>
    </message>
    <message>
        <source>a day written as 2026-09-01, today or earlier</source>
        <extracomment>What --since takes, told under a bad value of it: a day written year-month-day with digits, as typed, not after today.</extracomment>
        <translation>un jour écrit 2026-09-01, aujourd’hui ou avant</translation>
    </message>
    <message>
        <source>with --report: count practice up to DATE</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, count only the practice up to the day DATE, DATE included; under 50 characters.</extracomment>
        <translation>avec --report : compte l’entraînement jusqu’à DATE</translation>
    </message>
    <message>
        <source>a day written as 2026-09-01, not before --since</source>
        <extracomment>What --until takes, told under a bad value of it: a day written year-month-day with digits, as typed, not before the --since day.</extracomment>
        <translation>un jour écrit 2026-09-01, pas avant --since</translation>
    </message>
</context>
<context>
    <name>wexo4::Display</name>
    <message>
        <source>wexo4: the display has no screen to show the window on</source>
        <extracomment>Printed to the terminal when the program cannot start: the X or Wayland display it was given has no screen.</extracomment>
        <translation>wexo4&#xa0;: l’affichage n’a aucun écran où montrer la fenêtre</translation>
    </message>
    <message>
        <source>wexo4: the display cannot be drawn on at %1 bits a pixel; it needs 15 or more (for X, start the server with a depth of 16 or 24)</source>
        <extracomment>Printed to the terminal when the program cannot start: %1 is the display&apos;s colour depth, such as 8. Keep the numbers as they are.</extracomment>
        <translation>wexo4&#xa0;: impossible de dessiner sur l’affichage à %1 bits par pixel&#xa0;; il en faut 15 ou plus (pour X, lancez le serveur avec une profondeur de 16 ou 24)</translation>
    </message>
</context>
<context>
    <name>wexo4::LearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The title of the window that asks a learner for their name before practice, on a computer a class shares.</extracomment>
        <translation>Qui s’entraîne ?</translation>
    </message>
    <message>
        <source>&amp;Who is practising? Pick your name:</source>
        <extracomment>Above the list of the learners of the record; Alt and the underlined letter reach the list.</extracomment>
        <translation>&amp;Qui s’entraîne ? Choisis ton nom :</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader calls the list of the learners&apos; names.</extracomment>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Or type a &amp;new name:</source>
        <extracomment>Above the field for a learner whose name is not in the list yet.</extracomment>
        <translation>Ou tape un &amp;nouveau nom :</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The button that starts practice with the name picked or typed.</extracomment>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Who is practising? Type your &amp;name:</source>
        <extracomment>Above the name field when the record holds no learner yet.</extracomment>
        <translation>Qui s’entraîne ? Tape ton &amp;nom :</translation>
    </message>
</context>
<context>
    <name>wexo4::MenuWords</name>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The second message line at the end of an exercise. %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot; as the menu shows them. The ten spaces in front set the line in under the one above; the line has room for about 50 characters.</extracomment>
        <translation>          (Clique sur «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;»)</translation>
    </message>
</context>
<context>
    <name>wexo4::Record</name>
    <message>
        <source>the disk is full</source>
        <extracomment>Why the record cannot be written: no room left for it.</extracomment>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the record cannot be written: the name is that of a folder.</extracomment>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <extracomment>Why the record cannot be written: a folder on its way is missing.</extracomment>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>Not recording to %1: %2.</source>
        <extracomment>Shown in the window, told and printed when the program cannot record; %1 is the record&apos;s file (printed and in the tooltip its whole path, shown and told its name alone, as &quot;record.csv&quot;), %2 why, such as &quot;the disk is full&quot;.</extracomment>
        <translation>Pas de journal dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a record of this program</source>
        <extracomment>Why the program will not record to a file: it holds something else.</extracomment>
        <translation>ce n’est pas un journal de ce programme</translation>
    </message>
    <message>
        <source>Recording what is done here to %1.</source>
        <extracomment>Told once at start, and in the tooltip of the record&apos;s line, while the program records; %1 is the record&apos;s file: told, its name alone, as &quot;record.csv&quot;, and in the tooltip the whole path.</extracomment>
        <translation>Ce qui est fait ici est noté dans le journal %1.</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <extracomment>Why the record cannot be written: the system does not allow it.</extracomment>
        <translation>l’écriture n’y est pas permise</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <extracomment>Why the record cannot be written or read: its name is a symbolic link, and the file it names does not exist.</extracomment>
        <translation>c’est un lien vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why the record cannot be written or read: the name is that of a named pipe, a device or a socket.</extracomment>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>its line %1 is not a row of this program</source>
        <extracomment>Why the program will not record to a file: a line of it holds something other than one of the program&apos;s rows, such as a note.</extracomment>
        <translation>sa ligne %1 n’est pas une ligne de ce programme</translation>
    </message>
    <message>
        <source>Not recording: %1.</source>
        <extracomment>Shown in the window and printed when the program cannot record and has no file to name; %1 is why.</extracomment>
        <translation>Pas de journal&#xa0;: %1.</translation>
    </message>
    <message>
        <source>no home folder is known for the record</source>
        <extracomment>Why there is no default record: neither HOME nor the user database names a home folder to keep it in.</extracomment>
        <translation>aucun dossier personnel n’est connu pour le journal</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>On a line of its own under the exercise while the program records what the learner does; %1 is the record&apos;s file name, without its folders.</extracomment>
        <translation>Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>wexo4: %1</source>
        <extracomment>Printed to the terminal when the program stops recording or cannot record; %1 is why, naming the record by its whole path.</extracomment>
        <translation>wexo4&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Report</name>
    <message>
        <source>No earlier practice: starting at level 1.</source>
        <extracomment>Shown at start with --level continue when the record holds no practice by levels of a learner without a name.</extracomment>
        <translation>Pas encore d’entraînement : on commence au niveau 1.</translation>
    </message>
    <message>
        <source>No earlier practice for %1: starting at level 1.</source>
        <extracomment>Shown at start with --level continue when the record holds no practice by levels of the learner %1, such as &quot;Ali&quot;.</extracomment>
        <translation>Pas encore d’entraînement pour %1 : on commence au niveau 1.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>The report&apos;s name for a learner recorded without a name.</extracomment>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent, as the language writes it: &quot;78 %&quot; in German.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none worked</source>
        <extracomment>In the column of steps right first time: no step was worked that week.</extracomment>
        <translation>aucune travaillée</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Steps right first time: %1 the share in percent, %2 the steps worked, such as &quot;78% of 120&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>no levels</source>
        <extracomment>The level reached by a learner who practised by size only.</extracomment>
        <translation>pas de niveaux</translation>
    </message>
    <message>
        <source>%1, unchanged</source>
        <extracomment>The level reached, %1, the same as at the start of the records or of the period.</extracomment>
        <translation>%1, inchangé</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>The level reached, %1, and the level at the start of the records or of the period, %2.</extracomment>
        <translation>%1 (depuis %2)</translation>
    </message>
    <message>
        <source>the facts %1</source>
        <extracomment>On the class page, what to practise: %1 lists times-table facts, such as &quot;7 × 8, 6 × 9&quot;.</extracomment>
        <translation>les résultats %1</translation>
    </message>
    <message>
        <source>nothing stands out</source>
        <extracomment>On the class page, for a learner with no mistake that repeats of late.</extracomment>
        <translation>rien de particulier</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class table: the learner&apos;s name.</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Days practised</source>
        <extracomment>A column of the class table: on how many days the learner practised.</extracomment>
        <translation>Jours d’entraînement</translation>
    </message>
    <message>
        <source>Exercises finished</source>
        <extracomment>A column of the class table: how many exercises the learner finished.</extracomment>
        <translation>Exercices terminés</translation>
    </message>
    <message>
        <source>Time practised</source>
        <extracomment>A column of the class table: how long the learner practised, such as 1 h 20 min.</extracomment>
        <translation>Temps d’entraînement</translation>
    </message>
    <message>
        <source>Level reached</source>
        <extracomment>A column of the class table: the highest level of the ladder reached.</extracomment>
        <translation>Niveau atteint</translation>
    </message>
    <message>
        <source>Last week</source>
        <extracomment>A column: the steps right first time the week before.</extracomment>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>To practise</source>
        <extracomment>A column of the class table: what the learner should practise next, in words.</extracomment>
        <translation>À travailler</translation>
    </message>
    <message>
        <source>Last seen</source>
        <extracomment>A column: the last day the mistake was seen.</extracomment>
        <translation>Vu pour la dernière fois</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>Where a row that could not be read is: %1 the record&apos;s file, %2 its line.</extracomment>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>Rows that could not be read, left out: %1 (%2).</source>
        <extracomment>Under the class table: %1 how many rows of the records could not be read and were left out, %2 where they are.</extracomment>
        <translation>Lignes illisibles, laissées de côté : %1 (%2).</translation>
    </message>
    <message>
        <source>From %1, practice from %2 to %3. Made %4.</source>
        <extracomment>Under the report&apos;s title: %1 the records read, %2 and %3 the first and the last day they hold, %4 when the report was made.</extracomment>
        <translation>D’après %1, entraînement du %2 au %3. Établi le %4.</translation>
    </message>
    <message>
        <source>The records hold no practice yet.</source>
        <extracomment>The report of records that hold no practice yet.</extracomment>
        <translation>Les journaux ne contiennent encore aucun entraînement.</translation>
    </message>
    <message>
        <source>The class at a glance</source>
        <extracomment>The heading of the class table on the teacher&apos;s report.</extracomment>
        <translation>La classe en un coup d’œil</translation>
    </message>
    <message>
        <source>%1: level %2</source>
        <extracomment>A point of the chart of levels, for a screen reader: %1 the day, %2 the level.</extracomment>
        <translation>%1 : niveau %2</translation>
    </message>
    <message>
        <source>Level over the days</source>
        <extracomment>The heading, and the title, of a chart of a learner&apos;s level on each day practised.</extracomment>
        <translation>Niveau au fil des jours</translation>
    </message>
    <message>
        <source>No practice by levels yet.</source>
        <extracomment>Instead of the chart of levels, for a learner who practised by size only.</extracomment>
        <translation>Pas encore d’entraînement par niveaux.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bar of the chart of steps right first time, for a screen reader: %1 the day or the week&apos;s first day, %2 the share and steps.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column: how many answers showed the mistake.</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>finished</source>
        <extracomment>Whether an exercise was finished: it was.</extracomment>
        <translation>terminé</translation>
    </message>
    <message>
        <source>The last ten exercises</source>
        <extracomment>The heading of the table of a learner&apos;s last ten exercises.</extracomment>
        <translation>Les dix derniers exercices</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the last exercises: when the exercise started.</extracomment>
        <translation>Commencé</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>A column of the last exercises: the exercise, such as 295 × 23.</extracomment>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column: whether the exercise was finished.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>A column of the last exercises: how long the exercise took.</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Wrong boxes</source>
        <extracomment>A column of the last exercises: how many boxes were chosen out of turn.</extracomment>
        <translation>Mauvaises cases</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <extracomment>A column of the last exercises: how many wrong digits were typed.</extracomment>
        <translation>Mauvais chiffres</translation>
    </message>
    <message>
        <source>Mistakes named</source>
        <extracomment>A column of the last exercises: the mistakes the program named, in words.</extracomment>
        <translation>Erreurs nommées</translation>
    </message>
    <message>
        <source>Hints</source>
        <extracomment>A column of the last exercises: how many hints were asked for.</extracomment>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Mistakes that repeat</source>
        <extracomment>The heading of the table of a learner&apos;s mistakes that two or more answers showed.</extracomment>
        <translation>Erreurs qui se répètent</translation>
    </message>
    <message>
        <source>Mistake</source>
        <extracomment>A column: a kind of mistake, in words.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No mistake repeats.</source>
        <extracomment>Instead of the table of mistakes that repeat.</extracomment>
        <translation>Aucune erreur ne se répète.</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The heading of the table of the times-table facts a learner slipped in.</extracomment>
        <translation>Tables à revoir</translation>
    </message>
    <message>
        <source>Fact</source>
        <extracomment>A column: a times-table fact, such as 7 × 8.</extracomment>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>No times-table fact slipped.</source>
        <extracomment>Instead of the table of facts to practise.</extracomment>
        <translation>Aucun résultat des tables manqué.</translation>
    </message>
    <message>
        <source>Back to the class</source>
        <extracomment>A link at the end of a learner&apos;s page, shown on screen only.</extracomment>
        <translation>Retour à la classe</translation>
    </message>
    <message>
        <source>Progress report</source>
        <extracomment>The title of the teacher&apos;s report, and its heading.</extracomment>
        <translation>Bilan des progrès</translation>
    </message>
    <message>
        <source>wexo4: cannot read %1: %2</source>
        <extracomment>Printed for --report when a record cannot be read; %1 is its file, %2 the system&apos;s reason.</extracomment>
        <translation>wexo4&#xa0;: impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>wexo4: %1 is not a record of this program</source>
        <extracomment>Printed for --report when a file named holds something else; %1 is the file.</extracomment>
        <translation>wexo4&#xa0;: %1 n’est pas un journal de ce programme</translation>
    </message>
    <message>
        <source>There is no record yet, so there is no progress to show. A record is kept from the first practice with a name (Practise with my name); it will be %1.</source>
        <extracomment>Printed, and shown in a window from the desktop, when there is no record to report on; %1 is where the record would be.</extracomment>
        <translation>Il n’y a pas encore de journal, donc aucun progrès à montrer. Un journal est tenu dès le premier entraînement avec un nom (S’entraîner avec mon nom) ; il sera dans %1.</translation>
    </message>
    <message>
        <source>wexo4: no record in %1</source>
        <extracomment>Printed for --report when the folders named hold no record; %1 lists them.</extracomment>
        <translation>wexo4&#xa0;: aucun journal dans %1</translation>
    </message>
    <message>
        <source>wexo4: cannot write %1: %2</source>
        <extracomment>Printed for --report when the report cannot be written; %1 is its file, %2 the system&apos;s reason.</extracomment>
        <translation>wexo4 : impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>The report is written to %1, but no web browser could open it.</source>
        <extracomment>Shown in a window when the report is written but no web browser could be started to show it; %1 is the report&apos;s file.</extracomment>
        <translation>Le bilan est écrit dans %1, mais aucun navigateur n’a pu l’ouvrir.</translation>
    </message>
    <message>
        <source>Right first time, this week</source>
        <extracomment>A column: the steps right first time this week.</extracomment>
        <translation>Justes du premier coup, cette semaine</translation>
    </message>
    <message>
        <source>Who needs help most comes first: the lowest share of steps right first time this week first, then those who have not practised this week, the longest unseen first.</source>
        <extracomment>How the class table is sorted, said above it.</extracomment>
        <translation>Qui a le plus besoin d’aide vient en premier : d’abord la plus faible part d’étapes justes du premier coup cette semaine, puis ceux qui ne se sont pas entraînés cette semaine, le plus longtemps absent d’abord.</translation>
    </message>
    <message>
        <source>A step is right first time when its box and its digit came with no wrong choice and no hint. This week began on %1. Time practised counts the time between acts, leaving out pauses longer than five minutes. To practise: the mistakes that two or more answers showed this week and last week, and the times-table facts that slipped then.</source>
        <extracomment>The words of the class table, said under it; %1 the first day of this week.</extracomment>
        <translation>Une étape est juste du premier coup quand sa case et son chiffre sont venus sans mauvais choix ni indice. Cette semaine a commencé le %1. Le temps d’entraînement compte le temps entre les actions, sans les pauses de plus de cinq minutes. À travailler : les erreurs montrées par au moins deux réponses cette semaine et la semaine dernière, et les résultats des tables manqués pendant ce temps.</translation>
    </message>
    <message>
        <source>Steps right first time, by week</source>
        <extracomment>The heading, and the title, of a bar chart: the share of steps right first time in each week.</extracomment>
        <translation>Étapes justes du premier coup, par semaine</translation>
    </message>
    <message>
        <source>Steps right first time, by day</source>
        <extracomment>The heading, and the title, of a bar chart: the share of steps right first time on each day practised.</extracomment>
        <translation>Étapes justes du premier coup, par jour</translation>
    </message>
    <message>
        <source>left unfinished</source>
        <extracomment>Whether an exercise was finished: it was left unfinished.</extracomment>
        <translation>non terminé</translation>
    </message>
    <message>
        <source>Right first time</source>
        <extracomment>A column of the last exercises: the steps right first time.</extracomment>
        <translation>Juste du premier coup</translation>
    </message>
    <message>
        <source>Days practised: %1. Exercises finished: %2, left unfinished: %3. Time practised: %4. Level reached: %5. Last seen: %6.</source>
        <extracomment>A learner&apos;s page, under the name: %1 days practised, %2 exercises finished, %3 left unfinished, %4 the time practised, %5 the level reached (and where it started), %6 the last day seen.</extracomment>
        <translation>Jours d’entraînement&#xa0;: %1. Exercices terminés&#xa0;: %2, non terminés&#xa0;: %3. Temps d’entraînement&#xa0;: %4. Niveau atteint&#xa0;: %5. Vu pour la dernière fois&#xa0;: %6.</translation>
    </message>
    <message>
        <source>Less often: %1.</source>
        <extracomment>Under the table of the mistakes or the facts that repeat most: %1 lists the others, less often seen, so that the page stays one page.</extracomment>
        <translation>Moins souvent : %1.</translation>
    </message>
    <message>
        <source>To practise: %1.</source>
        <extracomment>A learner&apos;s page, under the numbers: %1 what the learner should practise, in words, as the class table says it.</extracomment>
        <translation>À travailler : %1.</translation>
    </message>
    <message>
        <source>No exercise worked in this period.</source>
        <extracomment>Instead of the charts and tables of a learner&apos;s page, or of the class table, where no exercise was worked in the period the report counts.</extracomment>
        <translation>Aucun exercice travaillé pendant cette période.</translation>
    </message>
    <message>
        <source>From %1, the period up to %2. Made %3.</source>
        <extracomment>Under the report&apos;s title, for a period chosen with --until alone and no practice in it: %1 the records read, %2 the period&apos;s last day, %3 when the report was made.</extracomment>
        <translation>D’après %1, la période jusqu’au %2. Établi le %3.</translation>
    </message>
    <message>
        <source>From %1, the period from %2 to %3. Made %4.</source>
        <extracomment>Under the report&apos;s title, for a period chosen with --since or --until: %1 the records read, %2 and %3 the period&apos;s first and last day, both counted, %4 when the report was made.</extracomment>
        <translation>D’après %1, la période du %2 au %3. Établi le %4.</translation>
    </message>
    <message>
        <source>Rows not in the report, as it was full: %1.</source>
        <extracomment>Under the class table: %1 how many rows of the records, all readable, found no room in the report, which holds a large school&apos;s records of years: those of the learners, days and exercises after it was full.</extracomment>
        <translation>Lignes absentes du bilan, celui-ci étant plein&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>wexo4::Summary</name>
    <message>
        <source>wrong box</source>
        <extracomment>A kind of mistake in the summary: the learner chose a box that was not the next one.</extracomment>
        <translation>mauvaise case</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>The summary&apos;s heading for a learner recorded without a name.</extracomment>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Median time per exercise: %1</source>
        <extracomment>The median time a finished exercise took, such as &quot;1 min 53 s&quot;.</extracomment>
        <translation>Temps médian par exercice&#xa0;: %1</translation>
    </message>
    <message>
        <source>wexo4: cannot read %1: %2</source>
        <extracomment>Printed for --summary when the record cannot be read; %1 is its file, %2 the system&apos;s reason.</extracomment>
        <translation>wexo4&#xa0;: impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>wexo4: %1 is not a record of this program</source>
        <extracomment>Printed for --summary when the file holds something else; %1 is the file.</extracomment>
        <translation>wexo4&#xa0;: %1 n’est pas un journal de ce programme</translation>
    </message>
    <message>
        <source>%1 %2: finished in %3, %4, %5</source>
        <extracomment>A line of the summary&apos;s detail for a finished exercise: %1 the time it started, %2 the exercise such as 295x23, %3 how long it took, such as &quot;12 min 40 s&quot;, %4 its mistakes, such as &quot;3 mistakes&quot;, %5 its hints, such as &quot;1 hint&quot;.</extracomment>
        <translation>%1 %2&#xa0;: terminé en %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 %2: left unfinished after %3, %4, %5</source>
        <extracomment>A line of the summary&apos;s detail for an exercise left unfinished: %1 the time it started, %2 the exercise, %3 the steps worked, such as &quot;4 steps&quot;, %4 its mistakes, %5 its hints.</extracomment>
        <translation>%1 %2&#xa0;: non terminé après %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <extracomment>How many steps of an exercise left unfinished were worked, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n étape</numerusform>
            <numerusform>%n étapes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <extracomment>How many mistakes an exercise had, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <extracomment>How many hints were asked in an exercise, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of mistake and how many there were of it, in the brackets of the summary&apos;s line of mistakes: %1 the kind, such as &quot;forgot the carry&quot;, %2 the number.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>other kinds</source>
        <extracomment>The mistakes of every kind after the three most common, as a kind of its own.</extracomment>
        <translation>autres types</translation>
    </message>
    <message numerus="yes">
        <source>%n at level %1</source>
        <extracomment>Hints asked at a level of help, in the summary&apos;s line of hints: %n how many, %1 the level, 1, 2 or 3.</extracomment>
        <translation>
            <numerusform>%n au niveau %1</numerusform>
            <numerusform>%n au niveau %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Exercises: %1, %2</source>
        <extracomment>The summary&apos;s line of exercises: %1 those finished, such as &quot;3 finished&quot;, %2 those left unfinished, such as &quot;1 left unfinished&quot;.</extracomment>
        <translation>Exercices&#xa0;: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n finished</source>
        <extracomment>Exercises finished, in the summary&apos;s line of exercises.</extracomment>
        <translation>
            <numerusform>%n terminé</numerusform>
            <numerusform>%n terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left unfinished</source>
        <extracomment>Exercises left unfinished, in the summary&apos;s line of exercises.</extracomment>
        <translation>
            <numerusform>%n non terminé</numerusform>
            <numerusform>%n non terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Steps right first time: %n of %1</source>
        <extracomment>%n of the %1 steps worked had no wrong box or digit, and no hint.</extracomment>
        <translation>
            <numerusform>Étapes justes du premier coup&#xa0;: %n sur %1</numerusform>
            <numerusform>Étapes justes du premier coup&#xa0;: %n sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <extracomment>%1 is the number of wrong boxes and digits and, in brackets, how many were of each kind, the most common first.</extracomment>
        <translation>Erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hints: %1, %2, %3, %4</source>
        <extracomment>The summary&apos;s line of hints asked: %1 those that named a mistake, such as &quot;2 naming the mistake&quot;, %2 to %4 those of the three levels of help, such as &quot;1 at level 2&quot;.</extracomment>
        <translation>Indices&#xa0;: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n naming the mistake</source>
        <extracomment>The first hints asked after a mistake, which named it, in the summary&apos;s line of hints.</extracomment>
        <translation>
            <numerusform>%n sur l’erreur</numerusform>
            <numerusform>%n sur l’erreur</numerusform>
        </translation>
    </message>
    <message>
        <source>Highest level reached: %1</source>
        <extracomment>The highest level of the ladder worked that day; &quot;-&quot; without a ladder.</extracomment>
        <translation>Niveau le plus haut atteint&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Rows that could not be read: %n (lines %1)</source>
        <extracomment>After the summary: %n rows of the record could not be read and were left out; %1 lists the lines they start on, the first 20 of them.</extracomment>
        <translation>
            <numerusform>Lignes illisibles&#xa0;: %n (ligne %1)</numerusform>
            <numerusform>Lignes illisibles&#xa0;: %n (lignes %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>two digits in one box</source>
        <extracomment>A kind of mistake in the summary, as a teacher would name it: the whole product or sum, two digits, written in one box.</extracomment>
        <translation>deux chiffres dans une case</translation>
    </message>
    <message>
        <source>more than one digit</source>
        <extracomment>A kind of mistake in the summary: more than one character in a box.</extracomment>
        <translation>plus d’un chiffre</translation>
    </message>
    <message>
        <source>forgot the carry</source>
        <extracomment>A kind of mistake in the summary: the carry was not added.</extracomment>
        <translation>retenue oubliée</translation>
    </message>
    <message>
        <source>wrote the carry</source>
        <extracomment>A kind of mistake in the summary: the digit to carry was written instead of the ones digit.</extracomment>
        <translation>retenue écrite à la place des unités</translation>
    </message>
    <message>
        <source>added instead of multiplied</source>
        <extracomment>A kind of mistake in the summary: two digits added where they are multiplied.</extracomment>
        <translation>addition au lieu de multiplication</translation>
    </message>
    <message>
        <source>other digit of the top number</source>
        <extracomment>A kind of mistake in the summary: another digit of the top number (the multiplicand) was multiplied.</extracomment>
        <translation>autre chiffre du nombre du haut</translation>
    </message>
    <message>
        <source>times table</source>
        <extracomment>A kind of mistake in the summary: a slip in the times table.</extracomment>
        <translation>tables de multiplication</translation>
    </message>
    <message>
        <source>other digit of the bottom number</source>
        <extracomment>A kind of mistake in the summary: multiplied by the digit of the bottom number (the multiplier) that belongs to another line.</extracomment>
        <translation>autre chiffre du nombre du bas</translation>
    </message>
    <message>
        <source>carry added before multiplying</source>
        <extracomment>A kind of mistake in the summary: the carry added before multiplying.</extracomment>
        <translation>retenue ajoutée avant de multiplier</translation>
    </message>
    <message>
        <source>added with the carry</source>
        <extracomment>A kind of mistake in the summary: the two digits and the carry added where the digits are multiplied.</extracomment>
        <translation>addition avec la retenue au lieu de multiplication</translation>
    </message>
    <message>
        <source>line not shifted</source>
        <extracomment>A kind of mistake in the summary: a line of working added as if it stood straight under the first, not shifted left.</extracomment>
        <translation>ligne non décalée</translation>
    </message>
    <message>
        <source>mistake not identified</source>
        <extracomment>A kind of mistake in the summary: a wrong digit that fits no kind the program knows.</extracomment>
        <translation>erreur non identifiée</translation>
    </message>
    <message>
        <source>several possible mistakes</source>
        <extracomment>A kind of mistake in the summary: a wrong digit that more than one kind of mistake explains, so that none was named.</extracomment>
        <translation>plusieurs erreurs possibles</translation>
    </message>
    <message>
        <source>kind not known</source>
        <extracomment>A kind of mistake in the summary: one the record names that this version of the program does not know, as a newer version may write.</extracomment>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A duration the record cannot tell, as when the clock was set back.</extracomment>
        <translation>inconnu</translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <extracomment>A duration&apos;s hours, written with the unit&apos;s short form, as &quot;1 h&quot;.</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A duration&apos;s minutes, written with the unit&apos;s short form, as &quot;12 min&quot;.</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <extracomment>A duration&apos;s seconds, written with the unit&apos;s short form, as &quot;40 s&quot;.</extracomment>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two units, the larger first, as &quot;12 min 40 s&quot; or &quot;1 h 5 min&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>wexo4: %1</source>
        <extracomment>Printed for --summary when no record can be named; %1 is why.</extracomment>
        <translation>wexo4&#xa0;: %1</translation>
    </message>
    <message>
        <source>forgets to add the carry after multiplying</source>
        <extracomment>What a learner should practise, in the summary: a mistake the learner makes again and again, told from their answers. Here the carry is not added after multiplying.</extracomment>
        <translation>oublie d’ajouter la retenue après la multiplication</translation>
    </message>
    <message>
        <source>forgets the carry when adding the lines</source>
        <extracomment>The same: the carry is not added in the sum of the lines.</extracomment>
        <translation>oublie la retenue en additionnant les lignes</translation>
    </message>
    <message>
        <source>adds the carry before multiplying</source>
        <extracomment>The same: the carry is added to the top digit before multiplying.</extracomment>
        <translation>ajoute la retenue avant de multiplier</translation>
    </message>
    <message>
        <source>writes the tens instead of the ones</source>
        <extracomment>The same: the tens (the digit to carry) written in the box.</extracomment>
        <translation>écrit les dizaines au lieu des unités</translation>
    </message>
    <message>
        <source>adds the lines without shifting them</source>
        <extracomment>The same: the lines of working added as if each stood under the first.</extracomment>
        <translation>additionne les lignes sans les décaler</translation>
    </message>
    <message>
        <source>adds where the line multiplies</source>
        <extracomment>The same: the two digits added where the line multiplies them.</extracomment>
        <translation>additionne là où la ligne multiplie</translation>
    </message>
    <message>
        <source>takes 0 × n to be n</source>
        <extracomment>The same: the learner takes 0 times a digit to be the digit.</extracomment>
        <translation>croit que 0 × n fait n</translation>
    </message>
    <message>
        <source>wrong at %1 × %2: ones digit %3, not %4</source>
        <extracomment>The same, for one times-table fact always wrong: %1 × %2 given a wrong ones digit, %3, where it is %4.</extracomment>
        <translation>se trompe à %1 × %2 : unités %3, pas %4</translation>
    </message>
    <message>
        <source>0 × n</source>
        <extracomment>A rule of multiplying not yet mastered, in the summary&apos;s list of facts. A rule of multiplying not yet mastered, in the summary&apos;s list of facts: 0 times any digit.</extracomment>
        <translation>0 fois un nombre</translation>
    </message>
    <message>
        <source>1 × n</source>
        <extracomment>The same: 1 times any digit.</extracomment>
        <translation>1 fois un nombre</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n answers)</source>
        <extracomment>A line of what to practise: %1 a mistake that repeats, such as &quot;forgets the carry when adding the lines&quot;; %n the answers that show it.</extracomment>
        <translation>
            <numerusform>%1 (%n réponse)</numerusform>
            <numerusform>%1 (%n réponses)</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet mastered: %1</source>
        <extracomment>A line of what to practise: the times-table facts the learner has met but not yet mastered, the weakest first, such as &quot;7 × 8, 6 × 9&quot;.</extracomment>
        <translation>Tables pas encore sues : %1</translation>
    </message>
    <message>
        <source>To practise:</source>
        <extracomment>The heading of what a learner should practise, after the learner&apos;s last day in the summary; the lines under it follow.</extracomment>
        <translation>À travailler :</translation>
    </message>
    <message numerus="yes">
        <source>Rows not summarised, as the summary was full: %n</source>
        <extracomment>After the summary: %n rows of the record, all readable, found no room in the summary, which holds a large school&apos;s record of years: those of the learners, days and exercises after it was full.</extracomment>
        <translation>
            <numerusform>Lignes non résumées, le résumé étant plein&#xa0;: %n</numerusform>
            <numerusform>Lignes non résumées, le résumé étant plein&#xa0;: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <extracomment>The window&apos;s title. Keep &quot;wexo4-&quot; and &quot;ver 21Dec96&quot; as they are; a window manager&apos;s title bar shows about 45 characters of it.</extracomment>
        <translation>wexo4- Multiplication posée    ver 21Dec96</translation>
    </message>
    <message>
        <source>message line 1</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>ligne de message 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>ligne de message 2</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>points</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <extracomment>The About notice&apos;s first line. The notice has 19 lines, each shown whole in a box about 50 characters wide: keep every line about as long as the English one, or the notice&apos;s font must shrink.</extracomment>
        <translation>Ce programme n’est pas fini... mais il marche&#xa0;!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>(Dis-moi si tu n’es pas d’accord&#xa0;!)</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <extracomment>A line of the About notice; &quot;funtionality&quot; is misspelt on purpose, the translation needs no such slip.</extracomment>
        <translation>Il a peut-être peu de fonctions et des défauts.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <extracomment>The About notice&apos;s last line, about 50 characters at most.</extracomment>
        <translation>Copyright (c) les développeurs de wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <extracomment>A menu bar item: it drops the exercise and poses a new one. &apos;&amp;&apos; goes before the letter that Alt+letter picks; the three items need three different letters. The bar holds all three items in 435 pixels at 100 %.</extracomment>
        <translation>&amp;Nouveau calcul</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A menu bar item: it ends the program. &apos;&amp;&apos; as in &quot;&amp;New problem&quot;.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A menu bar item: it shows the notice about the program. &apos;&amp;&apos; as in &quot;&amp;New problem&quot;.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>notice</source>
        <extracomment>The name of the About notice&apos;s text box, read out by a screen reader.</extracomment>
        <translation>informations</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>wexo4 est un logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>You may use, copy, change and share it.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Tu peux l’utiliser, le copier, le modifier et le partager.</translation>
    </message>
    <message>
        <source>Full terms: /usr/share/doc/wexo4/copyright</source>
        <extracomment>A line of the About notice. Keep the path as it is: it is where an installed system keeps the licence.</extracomment>
        <translation>Licence&#xa0;: /usr/share/doc/wexo4/copyright</translation>
    </message>
    <message>
        <source>The project&apos;s repository has the newest version.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>La dernière version est dans le dépôt du projet.</translation>
    </message>
    <message>
        <source>Its source code is there as well.</source>
        <extracomment>A line of the About notice: &quot;there&quot; is the project&apos;s repository.</extracomment>
        <translation>Son code source s’y trouve aussi.</translation>
    </message>
    <message>
        <source>Found a problem, or want a change?</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Un problème ou une idée de changement&#xa0;?</translation>
    </message>
    <message>
        <source>Open an issue in the project&apos;s issue tracker.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Ouvre un ticket dans le suivi du projet.</translation>
    </message>
    <message>
        <source>Zoom in and out with Ctrl+plus and Ctrl+minus.</source>
        <extracomment>A line of the About notice. Name the keys as the keyboards of your language label them (German: Strg).</extracomment>
        <translation>Agrandis avec Ctrl+plus, réduis avec Ctrl+moins.</translation>
    </message>
    <message>
        <source>Ctrl+0 goes back to 100%; Ctrl+wheel zooms too.</source>
        <extracomment>A line of the About notice: Ctrl+0 sets the zoom back to 100 %; Ctrl and the mouse wheel zoom a step per notch.</extracomment>
        <translation>Ctrl+0 revient à 100&#xa0;%, Ctrl+molette zoome aussi.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint.</source>
        <extracomment>A line of the About notice: F1 shows a hint for the next step.</extracomment>
        <translation>Tu bloques&#xa0;? Appuie sur F1 pour un indice.</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The button beside the grid that asks for a hint, shown once a step has gone wrong; about 12 characters fit at 100 %.</extracomment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>The exercise is %1 times %2.</source>
        <extracomment>Told to a screen reader as a new exercise appears; %1 is the three-digit number, %2 the two-digit number it is multiplied by. Spoken only: no colon, bracket or quotation mark, which it would name aloud.</extracomment>
        <translation>Le calcul est %1 fois %2.</translation>
    </message>
    <message>
        <source>Marked box, %1.</source>
        <extracomment>Told after a hint that marks a box; %1 is the box&apos;s name, such as &quot;answer line, tens&quot;. Spoken only.</extracomment>
        <translation>Case marquée, %1.</translation>
    </message>
    <message>
        <source>rule under the bottom number</source>
        <extracomment>A rule across the exercise, as a screen reader names it: the one under the two factors.</extracomment>
        <translation>trait sous le nombre du bas</translation>
    </message>
    <message>
        <source>rule under the second line</source>
        <extracomment>A rule across the exercise, as a screen reader names it: the one over the sum, under the second line of working (a partial product).</extracomment>
        <translation>trait sous la deuxième ligne</translation>
    </message>
    <message>
        <source>rule under the third line</source>
        <extracomment>The same under the third line of working.</extracomment>
        <translation>trait sous la troisième ligne</translation>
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
        <translation>Zoom %1&#xa0;%</translation>
    </message>
</context>
</TS>
