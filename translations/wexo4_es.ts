<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Tutor</name>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>¡Hola! Vamos a practicar la multiplicación.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Haz clic en la casilla que va primero.</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Un momento, por favor...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <extracomment>Shown in a message box with one button, OK, which Qt&apos;s own catalogue names; &apos;ok&apos; is that button.</extracomment>
        <translation>Me cuesta encontrar una buena cuenta para ti. Pulsa «Aceptar» y lo intentaré otra vez. Perdona este fallo del programa... ¡estamos intentando quitarlo! (Puede que tengas que hacerlo varias veces.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Ahora prueba con esta...</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>No, lo siento... inténtalo otra vez</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Sí, casilla correcta</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Ahora escribe la cifra correcta en la casilla.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>No, lo siento...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Cifra correcta, ¡bien!</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Haz clic en la casilla que toca ahora.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>¡Multiplicación terminada! ¡Muy bien!</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <extracomment>The window&apos;s third line, under the two message lines; %1 is the learner&apos;s score, a whole number from 0 up.</extracomment>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Click the marked box.</source>
        <extracomment>A hint: a striped ring now shows round the box to choose.</extracomment>
        <translation>Haz clic en la casilla marcada.</translation>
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
        <translation>Escribe %1 y te llevas %2.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <extracomment>A hint: %1 is the digit to write in the box.</extracomment>
        <translation>Escribe %1.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <extracomment>A hint: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit it is multiplied by. On message line 2, like every hint, with room for about 45 characters.</extracomment>
        <translation>Multiplica %1 por %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3.</source>
        <extracomment>A hint: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit, %3 the carry from the column to the right.</extracomment>
        <translation>Multiplica %1 por %2 y suma la llevada %3.</translation>
    </message>
    <message>
        <source>Only %1 is in this column. Bring it down.</source>
        <extracomment>A hint for the answer line: %1 is the only digit in the column, and nothing is carried into it.</extracomment>
        <translation>Solo está el %1 en esta columna. Bájalo.</translation>
    </message>
    <message>
        <source>Nothing to add, %1 comes down.</source>
        <extracomment>A hint&apos;s working: the digit %1 is written under the line as it is.</extracomment>
        <translation>Nada que sumar, baja el %1.</translation>
    </message>
    <message>
        <source>Add the carry %2 to %1.</source>
        <extracomment>A hint for the answer line: %1 is the only digit in the column, %2 the carry from the column to the right.</extracomment>
        <translation>Suma la llevada %2 al %1.</translation>
    </message>
    <message>
        <source>Add %1 and %2.</source>
        <extracomment>A hint for the answer line: %1 and %2 are the column&apos;s digits, top first.</extracomment>
        <translation>Suma %1 y %2.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3.</source>
        <extracomment>A hint for the answer line: %1 and %2 are the column&apos;s digits, top first, %3 the carry from the column to the right.</extracomment>
        <translation>Suma %1, %2 y la llevada %3.</translation>
    </message>
    <message>
        <source>%1 is too big for one box. Carry the %2.</source>
        <extracomment>A mistake named: the learner wrote the whole number %1 (two digits) in one box; %2 is its tens digit, to carry.</extracomment>
        <translation>%1 no cabe en una casilla. Te llevas %2.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1.</source>
        <extracomment>A mistake named: %1 is the carry the learner did not add.</extracomment>
        <translation>Se te ha olvidado sumar la llevada %1.</translation>
    </message>
    <message>
        <source>Check %1 × %2 in the times table.</source>
        <extracomment>A mistake named: the learner&apos;s digit is a neighbour of %1 × %2 in the times table.</extracomment>
        <translation>Repasa %1 × %2 en la tabla de multiplicar.</translation>
    </message>
    <message>
        <source>Not %1. Multiply %2 by %3.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the multiplicand&apos;s digit, %3 the multiplier&apos;s.</extracomment>
        <translation>No es %1. Multiplica %2 por %3.</translation>
    </message>
    <message>
        <source>Not %1. Multiply %2 by %3, then add the carry %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the multiplicand&apos;s digit, %3 the multiplier&apos;s, %4 the carry from the column to the right.</extracomment>
        <translation>No es %1. Multiplica %2 por %3 y suma la llevada %4.</translation>
    </message>
    <message>
        <source>Not %1. Only %2 is in this column. Bring it down.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the only digit in the column, and nothing is carried.</extracomment>
        <translation>No es %1. Solo está el %2 en esta columna. Bájalo.</translation>
    </message>
    <message>
        <source>Not %1. Add the carry %3 to %2.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 is the only digit in the column, %3 the carry.</extracomment>
        <translation>No es %1. Suma la llevada %3 al %2.</translation>
    </message>
    <message>
        <source>Not %1. Add %2 and %3.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 and %3 are the column&apos;s digits, top first.</extracomment>
        <translation>No es %1. Suma %2 y %3.</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and the carry %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2 and %3 are the column&apos;s digits, top first, %4 the carry.</extracomment>
        <translation>No es %1. Suma %2, %3 y la llevada %4.</translation>
    </message>
    <message>
        <source>One digit only. Empty the box, then type one digit.</source>
        <extracomment>A mistake named: the box holds more than one character. Emptying it (with the key that rubs out) and typing one digit needs no shortcut a child may not know.</extracomment>
        <translation>Solo una cifra. Vacía la casilla y escribe una cifra.</translation>
    </message>
    <message>
        <source>%1 is the carry. Write the ones digit of %2 here.</source>
        <extracomment>A mistake named: the learner wrote %1, the digit to carry; the box takes the ones digit of %2, what the working comes to.</extracomment>
        <translation>%1 es la llevada. Escribe aquí las unidades de %2.</translation>
    </message>
    <message>
        <source>Use the digit %1 of the top number.</source>
        <extracomment>A mistake named: the learner multiplied another digit of the top number (the multiplicand); %1 is the one this box takes.</extracomment>
        <translation>Usa la cifra %1 del número de arriba.</translation>
    </message>
    <message>
        <source>First multiply %1 by %2, then add the carry %3.</source>
        <extracomment>A mistake named: the learner added the carry %3 to %1 before multiplying by %2.</extracomment>
        <translation>Multiplica primero %1 por %2 y luego suma la llevada %3.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>A hint naming the box to choose: %1 is its line, such as &quot;First line&quot; or &quot;Answer line&quot;, %2 its column, such as &quot;ones column&quot;.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>The first line starts under the %1.</source>
        <extracomment>A hint for choosing the first box of a line of working (a partial product): %1 is the column it starts under, such as &quot;ones&quot; or &quot;tens&quot;.</extracomment>
        <translation>La primera fila empieza debajo de %1.</translation>
    </message>
    <message>
        <source>The second line starts under the %1.</source>
        <extracomment>The same for the second line of working, one column further left.</extracomment>
        <translation>La segunda fila empieza debajo de %1.</translation>
    </message>
    <message>
        <source>The third line starts under the %1.</source>
        <extracomment>The same for the third line of working, two columns further left.</extracomment>
        <translation>La tercera fila empieza debajo de %1.</translation>
    </message>
    <message>
        <source>Now add. The answer starts under the %1.</source>
        <extracomment>A hint for choosing the first box of the sum under the lines of working; %1 is its column, &quot;ones&quot;.</extracomment>
        <translation>Ahora suma. El resultado empieza por %1.</translation>
    </message>
    <message>
        <source>first line</source>
        <extracomment>A line of working (a partial product) by its place, from the top, as it names a box after a comma, and at the start of a sentence.</extracomment>
        <translation>primera fila</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primera fila</translation>
    </message>
    <message>
        <source>second line</source>
        <translation>segunda fila</translation>
    </message>
    <message>
        <source>Second line</source>
        <translation>Segunda fila</translation>
    </message>
    <message>
        <source>third line</source>
        <translation>tercera fila</translation>
    </message>
    <message>
        <source>Third line</source>
        <translation>Tercera fila</translation>
    </message>
    <message>
        <source>answer line</source>
        <extracomment>The sum under the lines of working.</extracomment>
        <translation>resultado</translation>
    </message>
    <message>
        <source>Answer line</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>ones column</source>
        <extracomment>A column by its place value, from the right, as it names a box after its line: &quot;First line, ones column.&quot;</extracomment>
        <translation>columna de las unidades</translation>
    </message>
    <message>
        <source>tens column</source>
        <translation>columna de las decenas</translation>
    </message>
    <message>
        <source>hundreds column</source>
        <translation>columna de las centenas</translation>
    </message>
    <message>
        <source>thousands column</source>
        <translation>columna de las unidades de millar</translation>
    </message>
    <message>
        <source>millions column</source>
        <translation>columna de los millones</translation>
    </message>
    <message>
        <source>ones</source>
        <extracomment>A column by its place value, from the right, as a line starts under it: &quot;The second line starts under the tens.&quot;</extracomment>
        <translation>las unidades</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>las decenas</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>las centenas</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>las unidades de millar</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>los millones</translation>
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
        <translation>Suma %1, %2 y %3.</translation>
    </message>
    <message>
        <source>Add %1, %2 and %3, then the carry %4.</source>
        <extracomment>A hint for the answer line: %1, %2 and %3 are the column&apos;s digits, top first, %4 the carry from the column to the right.</extracomment>
        <translation>Suma %1, %2 y %3, y luego la llevada %4.</translation>
    </message>
    <message>
        <source>%1 + %2 + %3 + %4 = %5</source>
        <extracomment>A hint&apos;s working: %1, %2, %3 and the carry %4 added give %5.</extracomment>
        <translation>%1 + %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Only the carry %1 is left. Write it down.</source>
        <extracomment>A hint for the leftmost box of a line: nothing stands above it, and %1 is the carry from the column to the right.</extracomment>
        <translation>Solo queda la llevada %1. Escríbela.</translation>
    </message>
    <message>
        <source>The carry %1 comes down.</source>
        <extracomment>A hint&apos;s working: the carry %1 is written as it is.</extracomment>
        <translation>La llevada %1 baja.</translation>
    </message>
    <message>
        <source>top number</source>
        <translation>número de arriba</translation>
    </message>
    <message>
        <source>bottom number</source>
        <translation>número de abajo</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and %4.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2, %3 and %4 are the column&apos;s digits, top first.</extracomment>
        <translation>No es %1. Suma %2, %3 y %4.</translation>
    </message>
    <message>
        <source>Not %1. Add %2, %3 and %4, then the carry %5.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: %2, %3 and %4 are the column&apos;s digits, top first, %5 the carry.</extracomment>
        <translation>No es %1. Suma %2, %3 y %4, y luego la llevada %5.</translation>
    </message>
    <message>
        <source>Not %1. Only the carry %2 is left. Write it down.</source>
        <extracomment>A hint after a wrong digit %1 that more than one mistake could explain: nothing stands above the box, and %2 is the carry.</extracomment>
        <translation>No es %1. Solo queda la llevada %2. Escríbela.</translation>
    </message>
    <message>
        <source>Keep going left along the first line.</source>
        <extracomment>A hint for choosing the next box: where the written method goes next. The first, second and third line are the lines of working (partial products), the answer line the sum under them.</extracomment>
        <translation>Sigue hacia la izquierda en la primera fila.</translation>
    </message>
    <message>
        <source>Keep going left along the second line.</source>
        <translation>Sigue hacia la izquierda en la segunda fila.</translation>
    </message>
    <message>
        <source>Keep going left along the third line.</source>
        <translation>Sigue hacia la izquierda en la tercera fila.</translation>
    </message>
    <message>
        <source>Keep going left along the answer line.</source>
        <translation>Sigue hacia la izquierda en el resultado.</translation>
    </message>
    <message>
        <source>ten thousands column</source>
        <translation>columna de las decenas de millar</translation>
    </message>
    <message>
        <source>hundred thousands column</source>
        <translation>columna de las centenas de millar</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>las decenas de millar</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>las centenas de millar</translation>
    </message>
    <message>
        <source>Multiply here. %1 × %2, not %1 + %2.</source>
        <extracomment>A mistake named: the learner added the digits %1 and %2 where the line of working multiplies them.</extracomment>
        <translation>Aquí se multiplica. %1 × %2, no %1 + %2.</translation>
    </message>
    <message>
        <source>In this line you multiply by %1, not by %2.</source>
        <extracomment>A mistake named: the learner multiplied by %2, the multiplier&apos;s digit of another line, where this line multiplies by %1.</extracomment>
        <translation>En esta fila se multiplica por %1, no por %2.</translation>
    </message>
    <message>
        <source>Multiply here. %1 × %2 + %3, not %1 + %2 + %3.</source>
        <extracomment>A mistake named: the learner added %1, %2 and the carry %3 where the line of working multiplies %1 by %2 and then adds the carry.</extracomment>
        <translation>Aquí se multiplica. %1 × %2 + %3, no %1 + %2 + %3.</translation>
    </message>
    <message>
        <source>Each line starts one column further left. Add this column.</source>
        <extracomment>A mistake named: the learner added a line of working as if it stood straight under the first; the digits to add are those written in this box&apos;s own column.</extracomment>
        <translation>Cada fila está desplazada. Suma esta columna.</translation>
    </message>
    <message>
        <source>Top level: %1 of %2 in a row, keep going</source>
        <extracomment>Beside marks under the exercise on the top rung of the ladder: %1 exercises in a row done well (no hint, at most one slip) of %2. After %2 the marks start again.</extracomment>
        <translation>Nivel más alto: %1 de %2 seguidos, sigue así</translation>
    </message>
    <message>
        <source>%1 of %2 towards level %3</source>
        <extracomment>Beside marks under the exercise: %1 exercises in a row done well (no hint, at most one slip) of the %2 that take the child up to level %3.</extracomment>
        <translation>%1 de %2 para el nivel %3</translation>
    </message>
    <message>
        <source>1-digit</source>
        <extracomment>A factor by its count of digits, as the level names the two factors (&quot;2-digit by 1-digit numbers&quot;); in your language&apos;s form that fits both places of the level&apos;s sentences.</extracomment>
        <translation>de 1 cifra</translation>
    </message>
    <message>
        <source>2-digit</source>
        <extracomment>The same, two digits.</extracomment>
        <translation>de 2 cifras</translation>
    </message>
    <message>
        <source>3-digit</source>
        <extracomment>The same, three digits.</extracomment>
        <translation>de 3 cifras</translation>
    </message>
    <message>
        <source>4-digit</source>
        <extracomment>The same, four digits.</extracomment>
        <translation>de 4 cifras</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, no carrying</source>
        <extracomment>The rung of the ladder of practice, in the window under the exercise and in its title: level %3 of %4, exercises of a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), with no carry. In a child&apos;s school words; &quot;Level %3&quot; first.</extracomment>
        <translation>Nivel %3 de %4: números %1 por %2, sin llevadas</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, lots of carrying</source>
        <extracomment>The same, with a carry at least at every other digit.</extracomment>
        <translation>Nivel %3 de %4: números %1 por %2, con muchas llevadas</translation>
    </message>
    <message>
        <source>Level %3 of %4: %1 by %2 numbers, with carrying</source>
        <extracomment>The same, with carries as they come.</extracomment>
        <translation>Nivel %3 de %4: números %1 por %2, con llevadas</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers, no carrying.</source>
        <extracomment>Told once as the child reaches level %3 of the ladder: from now on a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), with no carry.</extracomment>
        <translation>¡Nivel %3! Ahora números %1 por %2, sin llevadas.</translation>
    </message>
    <message>
        <source>Careful: %1 × %2 = %3</source>
        <extracomment>A reminder on message line 2, before the learner types the digit of a step whose times-table fact the learner keeps getting wrong: %1 × %2 is %3.</extracomment>
        <translation>Cuidado: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Remember the carry here.</source>
        <extracomment>A reminder on message line 2, before the learner types the digit of a step that takes a carry, for a learner who keeps forgetting to add it.</extracomment>
        <translation>Aquí no olvides la llevada.</translation>
    </message>
    <message>
        <source>Multiply first, then add the carry.</source>
        <extracomment>A reminder, for a learner who keeps adding the carry to the top digit before multiplying.</extracomment>
        <translation>Primero multiplica y luego suma la llevada.</translation>
    </message>
    <message>
        <source>Write the ones here and carry the tens.</source>
        <extracomment>A reminder, for a learner who keeps writing the tens (the digit to carry) in the box instead of the ones.</extracomment>
        <translation>Escribe aquí las unidades y llévate las decenas.</translation>
    </message>
    <message>
        <source>Each line starts one column further left.</source>
        <extracomment>A reminder in the sum, for a learner who keeps adding the lines of working as if each stood straight under the first.</extracomment>
        <translation>Cada fila empieza una columna más a la izquierda.</translation>
    </message>
    <message>
        <source>This line multiplies.</source>
        <extracomment>A reminder, for a learner who keeps adding the two digits where the line of working multiplies them.</extracomment>
        <translation>En esta fila se multiplica.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the first line.</source>
        <extracomment>What a screen reader says as a carry is written small on the sheet, over the column that takes it: %2 is the carry, %1 the column, as a line starts under it (&quot;tens&quot;). Spoken only: no colon, bracket or quotation mark, which it would name aloud.</extracomment>
        <translation>Llevada %2, sobre %1 de la primera fila.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the second line.</source>
        <extracomment>The same over the second line of working.</extracomment>
        <translation>Llevada %2, sobre %1 de la segunda fila.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the third line.</source>
        <extracomment>The same over the third line of working.</extracomment>
        <translation>Llevada %2, sobre %1 de la tercera fila.</translation>
    </message>
    <message>
        <source>Carry %2, above the %1 of the answer line.</source>
        <extracomment>The same over the answer line, the sum under the lines of working.</extracomment>
        <translation>Llevada %2, sobre %1 del resultado.</translation>
    </message>
    <message>
        <source>You carry well now: the small carry digits are gone.</source>
        <extracomment>Told once on message line 2, at a new exercise, when the small carry digits written on the sheet stop showing because the learner carries well. Room for about 55 characters.</extracomment>
        <translation>Ya sabes llevar bien: las llevadas pequeñas ya no están.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3 written above.</source>
        <extracomment>A hint where the carry is written small over the box: %1 is the multiplicand&apos;s digit above the box, %2 the multiplier&apos;s digit, %3 the carry. On message line 2, with room for about 55 characters.</extracomment>
        <translation>Multiplica %1 por %2 y suma la llevada %3 de arriba.</translation>
    </message>
    <message>
        <source>Add the carry %2 written above to %1.</source>
        <extracomment>A hint for the answer line where the carry is written small over the box: %1 is the only digit in the column, %2 the carry.</extracomment>
        <translation>Suma la llevada %2 de arriba al %1.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3 written above.</source>
        <extracomment>A hint for the answer line where the carry is written small over the box: %1 and %2 are the column&apos;s digits, top first, %3 the carry.</extracomment>
        <translation>Suma %1, %2 y la llevada %3 de arriba.</translation>
    </message>
    <message>
        <source>Add %1, %2, %3 and the carry %4 written above.</source>
        <extracomment>A hint for the answer line where the carry is written small over the box: %1, %2 and %3 are the column&apos;s digits, top first, %4 the carry.</extracomment>
        <translation>Suma %1, %2, %3 y la llevada %4 de arriba.</translation>
    </message>
    <message>
        <source>Only the carry %1 written above is left. Write it down.</source>
        <extracomment>A hint for the leftmost box of a line where the carry is written small over it: nothing else stands above it; %1 is the carry.</extracomment>
        <translation>Solo queda la llevada %1 de arriba. Escríbela.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1 written above.</source>
        <extracomment>A mistake named where the carry is written small over the box: %1 is the carry the learner did not add.</extracomment>
        <translation>Se te ha olvidado sumar la llevada %1 de arriba.</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers with lots of carrying.</source>
        <extracomment>The same, with a carry at least at every other digit.</extracomment>
        <translation>¡Nivel %3! Ahora números %1 por %2 con muchas llevadas.</translation>
    </message>
    <message>
        <source>Level %3! Now %1 by %2 numbers with carrying.</source>
        <extracomment>The same, with carries as they come.</extracomment>
        <translation>¡Nivel %3! Ahora números %1 por %2 con llevadas.</translation>
    </message>
    <message>
        <source>Review: %1 by %2 numbers</source>
        <extracomment>The level line during a review exercise, one of an earlier level, that neither counts for the climb nor breaks it: exercises of a number of %1 times one of %2 (each a word such as &quot;2-digit&quot;), as the level line names them.</extracomment>
        <translation>Repaso: números %1 por %2</translation>
    </message>
</context>
<context>
    <name>wexo4::CommandLine</name>
    <message>
        <source>Usage: wexo4 [OPTION]...</source>
        <extracomment>The first line of the answer to &quot;wexo4 --help&quot;, and under an unknown option. Keep &quot;wexo4&quot;; OPTION stands for any of the options the help lists.</extracomment>
        <translation>Uso: wexo4 [OPCIÓN]...</translation>
    </message>
    <message>
        <source>wexo4 %1
Free software under the MIT licence; see /usr/share/doc/wexo4/copyright.
</source>
        <extracomment>The answer to &quot;wexo4 --version&quot; in a terminal. %1 is the version number, such as 1.0.0; the path is where Debian keeps the licence.</extracomment>
        <translation>wexo4 %1
Software libre con licencia MIT; véase /usr/share/doc/wexo4/copyright.
</translation>
    </message>
    <message>
        <source>wexo4: unknown option &apos;%1&apos;</source>
        <extracomment>Printed to the terminal for an option wexo4 does not know; %1 is the option as typed, such as --bogus.</extracomment>
        <translation>wexo4: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>wexo4: unexpected argument &apos;%1&apos;</source>
        <extracomment>Printed to the terminal for an argument wexo4 does not take, such as a file name; %1 is the argument as typed.</extracomment>
        <translation>wexo4: argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>Try &apos;wexo4 --help&apos; for more information.
</source>
        <extracomment>Printed to the terminal under an unknown option or argument. Keep &quot;wexo4 --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Pruebe «wexo4 --help» para más información.
</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: what -h and --help do. The descriptions stand beside the options: keep each under 50 characters.</extracomment>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: what --version does; under 50 characters.</extracomment>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>record every act in FILE, or the default record</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --record keeps a record of every act of the learner in a CSV file; under 50 characters.</extracomment>
        <translation>registra cada acción en FILE o en el registro estándar</translation>
    </message>
    <message>
        <source>with --record: the learner&apos;s name on each row</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: the learner&apos;s name written on each row of the record; under 50 characters.</extracomment>
        <translation>con --record: el nombre del alumno en cada fila</translation>
    </message>
    <message>
        <source>print a summary of the record and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --summary prints what the record holds, per learner and day, with no window; under 50 characters.</extracomment>
        <translation>imprime un resumen del registro y sale</translation>
    </message>
    <message>
        <source>with --summary: a line per exercise too</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --summary, a line per exercise as well; under 50 characters.</extracomment>
        <translation>con --summary: también una línea por ejercicio</translation>
    </message>
    <message>
        <source>Opens a window for practising long multiplication by the written method.
</source>
        <extracomment>The answer to &quot;wexo4 --help&quot; in a terminal, under the usage line: what the program does, in a line of at most 79 characters.</extracomment>
        <translation>Abre una ventana para practicar la multiplicación por escrito.
</translation>
    </message>
    <message>
        <source>The options of the Qt toolkit, such as -platform, -style and -display,
work as in every Qt program. See also: man wexo4
</source>
        <extracomment>The end of &quot;wexo4 --help&quot;; lines of at most 79 characters. Keep the options&apos; names (-platform, -style, -display) as they are: they are typed.</extracomment>
        <translation>Las opciones de la biblioteca Qt, como -platform, -style y -display,
funcionan como en cualquier programa Qt. Véase también: man wexo4
</translation>
    </message>
    <message>
        <source>wexo4: option &apos;%1&apos; needs a value</source>
        <extracomment>Printed to the terminal for an option given without its value; %1 is the option, such as --level.</extracomment>
        <translation>wexo4: la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <extracomment>Printed to the terminal for two options that exclude each other; %1 and %2 are the options, such as --size and --level.</extracomment>
        <translation>wexo4: «%1» y «%2» no pueden usarse juntas</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; works only together with &apos;%2&apos;</source>
        <extracomment>Printed to the terminal for an option given without the one it belongs to; %1 is the option, %2 the one it needs, such as --carries and --size.</extracomment>
        <translation>wexo4: «%1» solo funciona junto con «%2»</translation>
    </message>
    <message>
        <source>wexo4: write error: %1</source>
        <extracomment>Printed to the terminal when the answer to --help, --version or a misuse could not be written, as to a full disk; %1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>wexo4: error de escritura: %1</translation>
    </message>
    <message>
        <source>continue at the level last reached in the record</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --level continue starts at the level the learner&apos;s record last reached; under 50 characters.</extracomment>
        <translation>sigue en el último nivel alcanzado en el registro</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last of a list of values typed on the command line, such as &quot;2x1, 2x2, 3x1 or 4x3&quot; or &quot;none, any or many&quot;: %1 is the others, joined by commas, %2 the last.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>Marks the value an option takes when it is not given, in a line of &quot;wexo4 --help&quot;; %1 is the value, as typed.</extracomment>
        <translation>%1 (por defecto)</translation>
    </message>
    <message>
        <source>practise by levels, from level K (%1 to %2)</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --level K starts the ladder of levels, from 2x1 with no carry to 4x3, at level K; %1 and %2 are the first and the last level, 1 and 10; under 50 characters.</extracomment>
        <translation>practica por niveles, desde el nivel K (%1 a %2)</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or continue</source>
        <extracomment>What --level takes, told under a bad value of it; %1 and %2 are the first and the last level, 1 and 10. Keep &quot;continue&quot;: it is typed.</extracomment>
        <translation>un número de %1 a %2 o continue</translation>
    </message>
    <message>
        <source>practise one size only, from %2 to %3</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --size MxN, such as 4x2, practises one size only, M digits times N; %2 and %3 are the smallest and the largest size, 2x1 and 4x3; under 50 characters.</extracomment>
        <translation>practica un solo tamaño, de %2 a %3</translation>
    </message>
    <message>
        <source>with --size: carries %2</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --size, how many carries the exercises have; %2 is the kinds as typed, such as &quot;none, any (default) or many&quot;; under 50 characters.</extracomment>
        <translation>con --size: llevadas %2</translation>
    </message>
    <message>
        <source>wexo4: invalid value &apos;%1&apos; for %2: give %3</source>
        <extracomment>Printed to the terminal for a bad value of an option; %1 is the value as typed, %2 the option, such as --size, %3 what it takes, such as &quot;none, any or many&quot;.</extracomment>
        <translation>wexo4: valor «%1» no válido para %2: indique %3</translation>
    </message>
    <message>
        <source>carry digits %2</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --level or --size, whether the carries show as small digits on the sheet: always, until the learner carries well, or never; %2 is the settings as typed, such as &quot;shown, fading (default) or hidden&quot;; under 50 characters.</extracomment>
        <translation>llevadas pequeñas %2</translation>
    </message>
    <message>
        <source>wexo4: &apos;%1&apos; works only together with &apos;%2&apos; or &apos;%3&apos;</source>
        <extracomment>Printed to the terminal for an option given without either of the two it belongs to; %1 is the option, %2 and %3 the two, such as --level and --size.</extracomment>
        <translation>wexo4: «%1» solo funciona junto con «%2» o «%3»</translation>
    </message>
    <message>
        <source>with --record: pick the name in a window first</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --learner ask lets the learner pick their name from the record&apos;s learners in a window; under 50 characters.</extracomment>
        <translation>con --record: pide antes el nombre en una ventana</translation>
    </message>
    <message>
        <source>write a progress report page and exit</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: --report writes the teacher&apos;s progress report of records and folders of records as a web page; under 50 characters. PATH is a record or a folder of records; without one, the default record.</extracomment>
        <translation>escribe una página de informe de progreso y sale</translation>
    </message>
    <message>
        <source>with --report: write the page to FILE</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, the file the page goes to instead of the user&apos;s cache; under 50 characters.</extracomment>
        <translation>con --report: escribe la página en FILE</translation>
    </message>
    <message>
        <source>with --report: open it in the browser</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, open the page in the web browser; under 50 characters.</extracomment>
        <translation>con --report: la abre en el navegador</translation>
    </message>
    <message>
        <source>with --report: count practice from DATE on</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, count only the practice from the day DATE on, DATE included; under 50 characters. Keep DATE as the --until line has it.</extracomment>
        <translation>con --report: cuenta la práctica desde DATE</translation>
    </message>
    <message>
        <source>a day written as 2026-09-01, today or earlier</source>
        <extracomment>What --since takes, told under a bad value of it: a day written year-month-day with digits, as typed, not after today.</extracomment>
        <translation>un día escrito como 2026-09-01, hoy o antes</translation>
    </message>
    <message>
        <source>with --report: count practice up to DATE</source>
        <extracomment>A line of &quot;wexo4 --help&quot;: with --report, count only the practice up to the day DATE, DATE included; under 50 characters.</extracomment>
        <translation>con --report: cuenta la práctica hasta DATE</translation>
    </message>
    <message>
        <source>a day written as 2026-09-01, not before --since</source>
        <extracomment>What --until takes, told under a bad value of it: a day written year-month-day with digits, as typed, not before the --since day.</extracomment>
        <translation>un día escrito como 2026-09-01, no antes de --since</translation>
    </message>
</context>
<context>
    <name>wexo4::Display</name>
    <message>
        <source>wexo4: the display has no screen to show the window on</source>
        <extracomment>Printed to the terminal when the program cannot start: the X or Wayland display it was given has no screen.</extracomment>
        <translation>wexo4: la pantalla no tiene ningún monitor donde mostrar la ventana</translation>
    </message>
    <message>
        <source>wexo4: the display cannot be drawn on at %1 bits a pixel; it needs 15 or more (for X, start the server with a depth of 16 or 24)</source>
        <extracomment>Printed to the terminal when the program cannot start: %1 is the display&apos;s colour depth, such as 8. Keep the numbers as they are.</extracomment>
        <translation>wexo4: no se puede dibujar en la pantalla a %1 bits por píxel; hacen falta 15 o más (para X, inicie el servidor con una profundidad de 16 o 24)</translation>
    </message>
</context>
<context>
    <name>wexo4::LearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The title of the window that asks a learner for their name before practice, on a computer a class shares.</extracomment>
        <translation>¿Quién practica?</translation>
    </message>
    <message>
        <source>&amp;Who is practising? Pick your name:</source>
        <extracomment>Above the list of the learners of the record; Alt and the underlined letter reach the list.</extracomment>
        <translation>¿&amp;Quién practica? Elige tu nombre:</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader calls the list of the learners&apos; names.</extracomment>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Or type a &amp;new name:</source>
        <extracomment>Above the field for a learner whose name is not in the list yet.</extracomment>
        <translation>O escribe un nombre &amp;nuevo:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The button that starts practice with the name picked or typed.</extracomment>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Who is practising? Type your &amp;name:</source>
        <extracomment>Above the name field when the record holds no learner yet.</extracomment>
        <translation>¿Quién practica? Escribe tu &amp;nombre:</translation>
    </message>
</context>
<context>
    <name>wexo4::MenuWords</name>
    <message>
        <source>          (Click &apos;%1&apos; or &apos;%2&apos;)</source>
        <extracomment>The second message line at the end of an exercise. %1 and %2 are the menu items &quot;New problem&quot; and &quot;Quit&quot; as the menu shows them. The ten spaces in front set the line in under the one above; the line has room for about 50 characters.</extracomment>
        <translation>          (Haz clic en «%1» o «%2»)</translation>
    </message>
</context>
<context>
    <name>wexo4::Record</name>
    <message>
        <source>the disk is full</source>
        <extracomment>Why the record cannot be written: no room left for it.</extracomment>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the record cannot be written: the name is that of a folder.</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <extracomment>Why the record cannot be written: a folder on its way is missing.</extracomment>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>Not recording to %1: %2.</source>
        <extracomment>Shown in the window, told and printed when the program cannot record; %1 is the record&apos;s file (printed and in the tooltip its whole path, shown and told its name alone, as &quot;record.csv&quot;), %2 why, such as &quot;the disk is full&quot;.</extracomment>
        <translation>No se registra en %1: %2.</translation>
    </message>
    <message>
        <source>it is not a record of this program</source>
        <extracomment>Why the program will not record to a file: it holds something else.</extracomment>
        <translation>no es un registro de este programa</translation>
    </message>
    <message>
        <source>Recording what is done here to %1.</source>
        <extracomment>Told once at start, and in the tooltip of the record&apos;s line, while the program records; %1 is the record&apos;s file: told, its name alone, as &quot;record.csv&quot;, and in the tooltip the whole path.</extracomment>
        <translation>Lo que se hace aquí se registra en %1.</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <extracomment>Why the record cannot be written: the system does not allow it.</extracomment>
        <translation>no hay permiso para escribir en él</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <extracomment>Why the record cannot be written or read: its name is a symbolic link, and the file it names does not exist.</extracomment>
        <translation>es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why the record cannot be written or read: the name is that of a named pipe, a device or a socket.</extracomment>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>its line %1 is not a row of this program</source>
        <extracomment>Why the program will not record to a file: a line of it holds something other than one of the program&apos;s rows, such as a note.</extracomment>
        <translation>su línea %1 no es una fila de este programa</translation>
    </message>
    <message>
        <source>Not recording: %1.</source>
        <extracomment>Shown in the window and printed when the program cannot record and has no file to name; %1 is why.</extracomment>
        <translation>No se registra: %1.</translation>
    </message>
    <message>
        <source>no home folder is known for the record</source>
        <extracomment>Why there is no default record: neither HOME nor the user database names a home folder to keep it in.</extracomment>
        <translation>no se conoce ninguna carpeta personal para el registro</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>On a line of its own under the exercise while the program records what the learner does; %1 is the record&apos;s file name, without its folders.</extracomment>
        <translation>Registrando: %1</translation>
    </message>
    <message>
        <source>wexo4: %1</source>
        <extracomment>Printed to the terminal when the program stops recording or cannot record; %1 is why, naming the record by its whole path.</extracomment>
        <translation>wexo4: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Report</name>
    <message>
        <source>No earlier practice: starting at level 1.</source>
        <extracomment>Shown at start with --level continue when the record holds no practice by levels of a learner without a name.</extracomment>
        <translation>Aún no hay práctica: se empieza en el nivel 1.</translation>
    </message>
    <message>
        <source>No earlier practice for %1: starting at level 1.</source>
        <extracomment>Shown at start with --level continue when the record holds no practice by levels of the learner %1, such as &quot;Ali&quot;.</extracomment>
        <translation>Aún no hay práctica de %1: se empieza en el nivel 1.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>The report&apos;s name for a learner recorded without a name.</extracomment>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent, as the language writes it: &quot;78 %&quot; in German.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none worked</source>
        <extracomment>In the column of steps right first time: no step was worked that week.</extracomment>
        <translation>ninguno trabajado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Steps right first time: %1 the share in percent, %2 the steps worked, such as &quot;78% of 120&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>no levels</source>
        <extracomment>The level reached by a learner who practised by size only.</extracomment>
        <translation>sin niveles</translation>
    </message>
    <message>
        <source>%1, unchanged</source>
        <extracomment>The level reached, %1, the same as at the start of the records or of the period.</extracomment>
        <translation>%1, sin cambios</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>The level reached, %1, and the level at the start of the records or of the period, %2.</extracomment>
        <translation>%1 (desde %2)</translation>
    </message>
    <message>
        <source>the facts %1</source>
        <extracomment>On the class page, what to practise: %1 lists times-table facts, such as &quot;7 × 8, 6 × 9&quot;.</extracomment>
        <translation>las tablas %1</translation>
    </message>
    <message>
        <source>nothing stands out</source>
        <extracomment>On the class page, for a learner with no mistake that repeats of late.</extracomment>
        <translation>nada destacable</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class table: the learner&apos;s name.</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Days practised</source>
        <extracomment>A column of the class table: on how many days the learner practised.</extracomment>
        <translation>Días de práctica</translation>
    </message>
    <message>
        <source>Exercises finished</source>
        <extracomment>A column of the class table: how many exercises the learner finished.</extracomment>
        <translation>Ejercicios terminados</translation>
    </message>
    <message>
        <source>Time practised</source>
        <extracomment>A column of the class table: how long the learner practised, such as 1 h 20 min.</extracomment>
        <translation>Tiempo de práctica</translation>
    </message>
    <message>
        <source>Level reached</source>
        <extracomment>A column of the class table: the highest level of the ladder reached.</extracomment>
        <translation>Nivel alcanzado</translation>
    </message>
    <message>
        <source>Last week</source>
        <extracomment>A column: the steps right first time the week before.</extracomment>
        <translation>Semana pasada</translation>
    </message>
    <message>
        <source>To practise</source>
        <extracomment>A column of the class table: what the learner should practise next, in words.</extracomment>
        <translation>Para practicar</translation>
    </message>
    <message>
        <source>Last seen</source>
        <extracomment>A column: the last day the mistake was seen.</extracomment>
        <translation>Visto por última vez</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>Where a row that could not be read is: %1 the record&apos;s file, %2 its line.</extracomment>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>Rows that could not be read, left out: %1 (%2).</source>
        <extracomment>Under the class table: %1 how many rows of the records could not be read and were left out, %2 where they are.</extracomment>
        <translation>Filas que no se pudieron leer, omitidas: %1 (%2).</translation>
    </message>
    <message>
        <source>From %1, practice from %2 to %3. Made %4.</source>
        <extracomment>Under the report&apos;s title: %1 the records read, %2 and %3 the first and the last day they hold, %4 when the report was made.</extracomment>
        <translation>De %1, práctica del %2 al %3. Hecho el %4.</translation>
    </message>
    <message>
        <source>The records hold no practice yet.</source>
        <extracomment>The report of records that hold no practice yet.</extracomment>
        <translation>Los registros aún no tienen práctica.</translation>
    </message>
    <message>
        <source>The class at a glance</source>
        <extracomment>The heading of the class table on the teacher&apos;s report.</extracomment>
        <translation>La clase de un vistazo</translation>
    </message>
    <message>
        <source>%1: level %2</source>
        <extracomment>A point of the chart of levels, for a screen reader: %1 the day, %2 the level.</extracomment>
        <translation>%1: nivel %2</translation>
    </message>
    <message>
        <source>Level over the days</source>
        <extracomment>The heading, and the title, of a chart of a learner&apos;s level on each day practised.</extracomment>
        <translation>Nivel a lo largo de los días</translation>
    </message>
    <message>
        <source>No practice by levels yet.</source>
        <extracomment>Instead of the chart of levels, for a learner who practised by size only.</extracomment>
        <translation>Aún no hay práctica por niveles.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bar of the chart of steps right first time, for a screen reader: %1 the day or the week&apos;s first day, %2 the share and steps.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column: how many answers showed the mistake.</extracomment>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>finished</source>
        <extracomment>Whether an exercise was finished: it was.</extracomment>
        <translation>terminado</translation>
    </message>
    <message>
        <source>The last ten exercises</source>
        <extracomment>The heading of the table of a learner&apos;s last ten exercises.</extracomment>
        <translation>Los últimos diez ejercicios</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the last exercises: when the exercise started.</extracomment>
        <translation>Empezado</translation>
    </message>
    <message>
        <source>Exercise</source>
        <extracomment>A column of the last exercises: the exercise, such as 295 × 23.</extracomment>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column: whether the exercise was finished.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time taken</source>
        <extracomment>A column of the last exercises: how long the exercise took.</extracomment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Wrong boxes</source>
        <extracomment>A column of the last exercises: how many boxes were chosen out of turn.</extracomment>
        <translation>Casillas equivocadas</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <extracomment>A column of the last exercises: how many wrong digits were typed.</extracomment>
        <translation>Cifras equivocadas</translation>
    </message>
    <message>
        <source>Mistakes named</source>
        <extracomment>A column of the last exercises: the mistakes the program named, in words.</extracomment>
        <translation>Errores nombrados</translation>
    </message>
    <message>
        <source>Hints</source>
        <extracomment>A column of the last exercises: how many hints were asked for.</extracomment>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Mistakes that repeat</source>
        <extracomment>The heading of the table of a learner&apos;s mistakes that two or more answers showed.</extracomment>
        <translation>Errores que se repiten</translation>
    </message>
    <message>
        <source>Mistake</source>
        <extracomment>A column: a kind of mistake, in words.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>No mistake repeats.</source>
        <extracomment>Instead of the table of mistakes that repeat.</extracomment>
        <translation>Ningún error se repite.</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The heading of the table of the times-table facts a learner slipped in.</extracomment>
        <translation>Tablas para practicar</translation>
    </message>
    <message>
        <source>Fact</source>
        <extracomment>A column: a times-table fact, such as 7 × 8.</extracomment>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>No times-table fact slipped.</source>
        <extracomment>Instead of the table of facts to practise.</extracomment>
        <translation>No falló ninguna tabla.</translation>
    </message>
    <message>
        <source>Back to the class</source>
        <extracomment>A link at the end of a learner&apos;s page, shown on screen only.</extracomment>
        <translation>Volver a la clase</translation>
    </message>
    <message>
        <source>Progress report</source>
        <extracomment>The title of the teacher&apos;s report, and its heading.</extracomment>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>wexo4: cannot read %1: %2</source>
        <extracomment>Printed for --report when a record cannot be read; %1 is its file, %2 the system&apos;s reason.</extracomment>
        <translation>wexo4: no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>wexo4: %1 is not a record of this program</source>
        <extracomment>Printed for --report when a file named holds something else; %1 is the file.</extracomment>
        <translation>wexo4: %1 no es un registro de este programa</translation>
    </message>
    <message>
        <source>There is no record yet, so there is no progress to show. A record is kept from the first practice with a name (Practise with my name); it will be %1.</source>
        <extracomment>Printed, and shown in a window from the desktop, when there is no record to report on; %1 is where the record would be.</extracomment>
        <translation>Aún no hay ningún registro, así que no hay progreso que mostrar. Se lleva un registro desde la primera práctica con nombre (Practicar con mi nombre); estará en %1.</translation>
    </message>
    <message>
        <source>wexo4: no record in %1</source>
        <extracomment>Printed for --report when the folders named hold no record; %1 lists them.</extracomment>
        <translation>wexo4: no hay ningún registro en %1</translation>
    </message>
    <message>
        <source>wexo4: cannot write %1: %2</source>
        <extracomment>Printed for --report when the report cannot be written; %1 is its file, %2 the system&apos;s reason.</extracomment>
        <translation>wexo4: no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The report is written to %1, but no web browser could open it.</source>
        <extracomment>Shown in a window when the report is written but no web browser could be started to show it; %1 is the report&apos;s file.</extracomment>
        <translation>El informe está en %1, pero ningún navegador pudo abrirlo.</translation>
    </message>
    <message>
        <source>Right first time, this week</source>
        <extracomment>A column: the steps right first time this week.</extracomment>
        <translation>Correctos al primer intento, esta semana</translation>
    </message>
    <message>
        <source>Who needs help most comes first: the lowest share of steps right first time this week first, then those who have not practised this week, the longest unseen first.</source>
        <extracomment>How the class table is sorted, said above it.</extracomment>
        <translation>Quien más ayuda necesita va primero: primero la menor proporción de pasos correctos al primer intento esta semana, luego quienes no han practicado esta semana, primero quien lleva más tiempo sin aparecer.</translation>
    </message>
    <message>
        <source>A step is right first time when its box and its digit came with no wrong choice and no hint. This week began on %1. Time practised counts the time between acts, leaving out pauses longer than five minutes. To practise: the mistakes that two or more answers showed this week and last week, and the times-table facts that slipped then.</source>
        <extracomment>The words of the class table, said under it; %1 the first day of this week.</extracomment>
        <translation>Un paso es correcto al primer intento cuando su casilla y su cifra llegaron sin una elección equivocada y sin pista. Esta semana empezó el %1. El tiempo de práctica cuenta el tiempo entre acciones, sin las pausas de más de cinco minutos. Para practicar: los errores que mostraron dos o más respuestas esta semana y la pasada, y las tablas que fallaron entonces.</translation>
    </message>
    <message>
        <source>Steps right first time, by week</source>
        <extracomment>The heading, and the title, of a bar chart: the share of steps right first time in each week.</extracomment>
        <translation>Pasos correctos al primer intento, por semana</translation>
    </message>
    <message>
        <source>Steps right first time, by day</source>
        <extracomment>The heading, and the title, of a bar chart: the share of steps right first time on each day practised.</extracomment>
        <translation>Pasos correctos al primer intento, por día</translation>
    </message>
    <message>
        <source>left unfinished</source>
        <extracomment>Whether an exercise was finished: it was left unfinished.</extracomment>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>Right first time</source>
        <extracomment>A column of the last exercises: the steps right first time.</extracomment>
        <translation>Correctos al primer intento</translation>
    </message>
    <message>
        <source>Days practised: %1. Exercises finished: %2, left unfinished: %3. Time practised: %4. Level reached: %5. Last seen: %6.</source>
        <extracomment>A learner&apos;s page, under the name: %1 days practised, %2 exercises finished, %3 left unfinished, %4 the time practised, %5 the level reached (and where it started), %6 the last day seen.</extracomment>
        <translation>Días de práctica: %1. Ejercicios terminados: %2, sin terminar: %3. Tiempo de práctica: %4. Nivel alcanzado: %5. Visto por última vez: %6.</translation>
    </message>
    <message>
        <source>Less often: %1.</source>
        <extracomment>Under the table of the mistakes or the facts that repeat most: %1 lists the others, less often seen, so that the page stays one page.</extracomment>
        <translation>Con menos frecuencia: %1.</translation>
    </message>
    <message>
        <source>To practise: %1.</source>
        <extracomment>A learner&apos;s page, under the numbers: %1 what the learner should practise, in words, as the class table says it.</extracomment>
        <translation>Para practicar: %1.</translation>
    </message>
    <message>
        <source>No exercise worked in this period.</source>
        <extracomment>Instead of the charts and tables of a learner&apos;s page, or of the class table, where no exercise was worked in the period the report counts.</extracomment>
        <translation>Ningún ejercicio trabajado en este periodo.</translation>
    </message>
    <message>
        <source>From %1, the period up to %2. Made %3.</source>
        <extracomment>Under the report&apos;s title, for a period chosen with --until alone and no practice in it: %1 the records read, %2 the period&apos;s last day, %3 when the report was made.</extracomment>
        <translation>De %1, el periodo hasta el %2. Hecho el %3.</translation>
    </message>
    <message>
        <source>From %1, the period from %2 to %3. Made %4.</source>
        <extracomment>Under the report&apos;s title, for a period chosen with --since or --until: %1 the records read, %2 and %3 the period&apos;s first and last day, both counted, %4 when the report was made.</extracomment>
        <translation>De %1, el periodo del %2 al %3. Hecho el %4.</translation>
    </message>
    <message>
        <source>Rows not in the report, as it was full: %1.</source>
        <extracomment>Under the class table: %1 how many rows of the records, all readable, found no room in the report, which holds a large school&apos;s records of years: those of the learners, days and exercises after it was full.</extracomment>
        <translation>Filas que no están en el informe, porque estaba lleno: %1.</translation>
    </message>
</context>
<context>
    <name>wexo4::Summary</name>
    <message>
        <source>wrong box</source>
        <extracomment>A kind of mistake in the summary: the learner chose a box that was not the next one.</extracomment>
        <translation>casilla equivocada</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>The summary&apos;s heading for a learner recorded without a name.</extracomment>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Median time per exercise: %1</source>
        <extracomment>The median time a finished exercise took, such as &quot;1 min 53 s&quot;.</extracomment>
        <translation>Tiempo mediano por ejercicio: %1</translation>
    </message>
    <message>
        <source>wexo4: cannot read %1: %2</source>
        <extracomment>Printed for --summary when the record cannot be read; %1 is its file, %2 the system&apos;s reason.</extracomment>
        <translation>wexo4: no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>wexo4: %1 is not a record of this program</source>
        <extracomment>Printed for --summary when the file holds something else; %1 is the file.</extracomment>
        <translation>wexo4: %1 no es un registro de este programa</translation>
    </message>
    <message>
        <source>%1 %2: finished in %3, %4, %5</source>
        <extracomment>A line of the summary&apos;s detail for a finished exercise: %1 the time it started, %2 the exercise such as 295x23, %3 how long it took, such as &quot;12 min 40 s&quot;, %4 its mistakes, such as &quot;3 mistakes&quot;, %5 its hints, such as &quot;1 hint&quot;.</extracomment>
        <translation>%1 %2: terminado en %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 %2: left unfinished after %3, %4, %5</source>
        <extracomment>A line of the summary&apos;s detail for an exercise left unfinished: %1 the time it started, %2 the exercise, %3 the steps worked, such as &quot;4 steps&quot;, %4 its mistakes, %5 its hints.</extracomment>
        <translation>%1 %2: sin terminar tras %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <extracomment>How many steps of an exercise left unfinished were worked, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <extracomment>How many mistakes an exercise had, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <extracomment>How many hints were asked in an exercise, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of mistake and how many there were of it, in the brackets of the summary&apos;s line of mistakes: %1 the kind, such as &quot;forgot the carry&quot;, %2 the number.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>other kinds</source>
        <extracomment>The mistakes of every kind after the three most common, as a kind of its own.</extracomment>
        <translation>otros tipos</translation>
    </message>
    <message numerus="yes">
        <source>%n at level %1</source>
        <extracomment>Hints asked at a level of help, in the summary&apos;s line of hints: %n how many, %1 the level, 1, 2 or 3.</extracomment>
        <translation>
            <numerusform>%n de nivel %1</numerusform>
            <numerusform>%n de nivel %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Exercises: %1, %2</source>
        <extracomment>The summary&apos;s line of exercises: %1 those finished, such as &quot;3 finished&quot;, %2 those left unfinished, such as &quot;1 left unfinished&quot;.</extracomment>
        <translation>Ejercicios: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n finished</source>
        <extracomment>Exercises finished, in the summary&apos;s line of exercises.</extracomment>
        <translation>
            <numerusform>%n terminado</numerusform>
            <numerusform>%n terminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left unfinished</source>
        <extracomment>Exercises left unfinished, in the summary&apos;s line of exercises.</extracomment>
        <translation>
            <numerusform>%n sin terminar</numerusform>
            <numerusform>%n sin terminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Steps right first time: %n of %1</source>
        <extracomment>%n of the %1 steps worked had no wrong box or digit, and no hint.</extracomment>
        <translation>
            <numerusform>Pasos correctos al primer intento: %n de %1</numerusform>
            <numerusform>Pasos correctos al primer intento: %n de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Mistakes: %1</source>
        <extracomment>%1 is the number of wrong boxes and digits and, in brackets, how many were of each kind, the most common first.</extracomment>
        <translation>Errores: %1</translation>
    </message>
    <message>
        <source>Hints: %1, %2, %3, %4</source>
        <extracomment>The summary&apos;s line of hints asked: %1 those that named a mistake, such as &quot;2 naming the mistake&quot;, %2 to %4 those of the three levels of help, such as &quot;1 at level 2&quot;.</extracomment>
        <translation>Pistas: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n naming the mistake</source>
        <extracomment>The first hints asked after a mistake, which named it, in the summary&apos;s line of hints.</extracomment>
        <translation>
            <numerusform>%n sobre el error</numerusform>
            <numerusform>%n sobre el error</numerusform>
        </translation>
    </message>
    <message>
        <source>Highest level reached: %1</source>
        <extracomment>The highest level of the ladder worked that day; &quot;-&quot; without a ladder.</extracomment>
        <translation>Nivel más alto alcanzado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Rows that could not be read: %n (lines %1)</source>
        <extracomment>After the summary: %n rows of the record could not be read and were left out; %1 lists the lines they start on, the first 20 of them.</extracomment>
        <translation>
            <numerusform>Filas que no se pudieron leer: %n (fila %1)</numerusform>
            <numerusform>Filas que no se pudieron leer: %n (filas %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>two digits in one box</source>
        <extracomment>A kind of mistake in the summary, as a teacher would name it: the whole product or sum, two digits, written in one box.</extracomment>
        <translation>dos cifras en una casilla</translation>
    </message>
    <message>
        <source>more than one digit</source>
        <extracomment>A kind of mistake in the summary: more than one character in a box.</extracomment>
        <translation>más de una cifra</translation>
    </message>
    <message>
        <source>forgot the carry</source>
        <extracomment>A kind of mistake in the summary: the carry was not added.</extracomment>
        <translation>olvidó la llevada</translation>
    </message>
    <message>
        <source>wrote the carry</source>
        <extracomment>A kind of mistake in the summary: the digit to carry was written instead of the ones digit.</extracomment>
        <translation>escribió la llevada</translation>
    </message>
    <message>
        <source>added instead of multiplied</source>
        <extracomment>A kind of mistake in the summary: two digits added where they are multiplied.</extracomment>
        <translation>sumó en vez de multiplicar</translation>
    </message>
    <message>
        <source>other digit of the top number</source>
        <extracomment>A kind of mistake in the summary: another digit of the top number (the multiplicand) was multiplied.</extracomment>
        <translation>otra cifra del número de arriba</translation>
    </message>
    <message>
        <source>times table</source>
        <extracomment>A kind of mistake in the summary: a slip in the times table.</extracomment>
        <translation>tabla de multiplicar</translation>
    </message>
    <message>
        <source>other digit of the bottom number</source>
        <extracomment>A kind of mistake in the summary: multiplied by the digit of the bottom number (the multiplier) that belongs to another line.</extracomment>
        <translation>otra cifra del número de abajo</translation>
    </message>
    <message>
        <source>carry added before multiplying</source>
        <extracomment>A kind of mistake in the summary: the carry added before multiplying.</extracomment>
        <translation>llevada sumada antes de multiplicar</translation>
    </message>
    <message>
        <source>added with the carry</source>
        <extracomment>A kind of mistake in the summary: the two digits and the carry added where the digits are multiplied.</extracomment>
        <translation>sumó con la llevada en vez de multiplicar</translation>
    </message>
    <message>
        <source>line not shifted</source>
        <extracomment>A kind of mistake in the summary: a line of working added as if it stood straight under the first, not shifted left.</extracomment>
        <translation>fila sin desplazar</translation>
    </message>
    <message>
        <source>mistake not identified</source>
        <extracomment>A kind of mistake in the summary: a wrong digit that fits no kind the program knows.</extracomment>
        <translation>error sin identificar</translation>
    </message>
    <message>
        <source>several possible mistakes</source>
        <extracomment>A kind of mistake in the summary: a wrong digit that more than one kind of mistake explains, so that none was named.</extracomment>
        <translation>varios errores posibles</translation>
    </message>
    <message>
        <source>kind not known</source>
        <extracomment>A kind of mistake in the summary: one the record names that this version of the program does not know, as a newer version may write.</extracomment>
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A duration the record cannot tell, as when the clock was set back.</extracomment>
        <translation>desconocido</translation>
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
        <translation>wexo4: %1</translation>
    </message>
    <message>
        <source>forgets to add the carry after multiplying</source>
        <extracomment>What a learner should practise, in the summary: a mistake the learner makes again and again, told from their answers. Here the carry is not added after multiplying.</extracomment>
        <translation>olvida sumar la llevada después de multiplicar</translation>
    </message>
    <message>
        <source>forgets the carry when adding the lines</source>
        <extracomment>The same: the carry is not added in the sum of the lines.</extracomment>
        <translation>olvida la llevada al sumar las filas</translation>
    </message>
    <message>
        <source>adds the carry before multiplying</source>
        <extracomment>The same: the carry is added to the top digit before multiplying.</extracomment>
        <translation>suma la llevada antes de multiplicar</translation>
    </message>
    <message>
        <source>writes the tens instead of the ones</source>
        <extracomment>The same: the tens (the digit to carry) written in the box.</extracomment>
        <translation>escribe las decenas en lugar de las unidades</translation>
    </message>
    <message>
        <source>adds the lines without shifting them</source>
        <extracomment>The same: the lines of working added as if each stood under the first.</extracomment>
        <translation>suma las filas sin desplazarlas</translation>
    </message>
    <message>
        <source>adds where the line multiplies</source>
        <extracomment>The same: the two digits added where the line multiplies them.</extracomment>
        <translation>suma donde la fila multiplica</translation>
    </message>
    <message>
        <source>takes 0 × n to be n</source>
        <extracomment>The same: the learner takes 0 times a digit to be the digit.</extracomment>
        <translation>cree que 0 × n es n</translation>
    </message>
    <message>
        <source>wrong at %1 × %2: ones digit %3, not %4</source>
        <extracomment>The same, for one times-table fact always wrong: %1 × %2 given a wrong ones digit, %3, where it is %4.</extracomment>
        <translation>se equivoca en %1 × %2: unidades %3, no %4</translation>
    </message>
    <message>
        <source>0 × n</source>
        <extracomment>A rule of multiplying not yet mastered, in the summary&apos;s list of facts. A rule of multiplying not yet mastered, in the summary&apos;s list of facts: 0 times any digit.</extracomment>
        <translation>0 por un número</translation>
    </message>
    <message>
        <source>1 × n</source>
        <extracomment>The same: 1 times any digit.</extracomment>
        <translation>1 por un número</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n answers)</source>
        <extracomment>A line of what to practise: %1 a mistake that repeats, such as &quot;forgets the carry when adding the lines&quot;; %n the answers that show it.</extracomment>
        <translation>
            <numerusform>%1 (%n respuesta)</numerusform>
            <numerusform>%1 (%n respuestas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet mastered: %1</source>
        <extracomment>A line of what to practise: the times-table facts the learner has met but not yet mastered, the weakest first, such as &quot;7 × 8, 6 × 9&quot;.</extracomment>
        <translation>Tablas aún no dominadas: %1</translation>
    </message>
    <message>
        <source>To practise:</source>
        <extracomment>The heading of what a learner should practise, after the learner&apos;s last day in the summary; the lines under it follow.</extracomment>
        <translation>Para practicar:</translation>
    </message>
    <message numerus="yes">
        <source>Rows not summarised, as the summary was full: %n</source>
        <extracomment>After the summary: %n rows of the record, all readable, found no room in the summary, which holds a large school&apos;s record of years: those of the learners, days and exercises after it was full.</extracomment>
        <translation>
            <numerusform>Filas no resumidas, porque el resumen estaba lleno: %n</numerusform>
            <numerusform>Filas no resumidas, porque el resumen estaba lleno: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <extracomment>The window&apos;s title. Keep &quot;wexo4-&quot; and &quot;ver 21Dec96&quot; as they are; a window manager&apos;s title bar shows about 45 characters of it.</extracomment>
        <translation>wexo4- Multiplicar paso a paso    ver 21Dec96</translation>
    </message>
    <message>
        <source>message line 1</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>línea de mensaje 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>línea de mensaje 2</translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>One of the text lines at the top, as a screen reader describes it.</extracomment>
        <translation>puntos</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <extracomment>The About notice&apos;s first line. The notice has 19 lines, each shown whole in a box about 50 characters wide: keep every line about as long as the English one, or the notice&apos;s font must shrink.</extracomment>
        <translation>Este programa está «en obras»... ¡¡pero funciona!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>(¡Dime si no estás de acuerdo!)</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <extracomment>A line of the About notice; &quot;funtionality&quot; is misspelt on purpose, the translation needs no such slip.</extracomment>
        <translation>Puede tener pocas funciones y algunos fallos.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <extracomment>The About notice&apos;s last line, about 50 characters at most.</extracomment>
        <translation>Copyright (c) los desarrolladores de wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <extracomment>A menu bar item: it drops the exercise and poses a new one. &apos;&amp;&apos; goes before the letter that Alt+letter picks; the three items need three different letters. The bar holds all three items in 435 pixels at 100 %.</extracomment>
        <translation>&amp;Nueva cuenta</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A menu bar item: it ends the program. &apos;&amp;&apos; as in &quot;&amp;New problem&quot;.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A menu bar item: it shows the notice about the program. &apos;&amp;&apos; as in &quot;&amp;New problem&quot;.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>notice</source>
        <extracomment>The name of the About notice&apos;s text box, read out by a screen reader.</extracomment>
        <translation>información</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>wexo4 es software libre con licencia MIT.</translation>
    </message>
    <message>
        <source>You may use, copy, change and share it.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Puedes usarlo, copiarlo, cambiarlo y compartirlo.</translation>
    </message>
    <message>
        <source>Full terms: /usr/share/doc/wexo4/copyright</source>
        <extracomment>A line of the About notice. Keep the path as it is: it is where an installed system keeps the licence.</extracomment>
        <translation>Licencia: /usr/share/doc/wexo4/copyright</translation>
    </message>
    <message>
        <source>The project&apos;s repository has the newest version.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>La versión más reciente está en el repositorio.</translation>
    </message>
    <message>
        <source>Its source code is there as well.</source>
        <extracomment>A line of the About notice: &quot;there&quot; is the project&apos;s repository.</extracomment>
        <translation>Allí también está su código fuente.</translation>
    </message>
    <message>
        <source>Found a problem, or want a change?</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>¿Has encontrado un fallo o quieres un cambio?</translation>
    </message>
    <message>
        <source>Open an issue in the project&apos;s issue tracker.</source>
        <extracomment>A line of the About notice, about 50 characters at most.</extracomment>
        <translation>Abre una incidencia en el proyecto.</translation>
    </message>
    <message>
        <source>Zoom in and out with Ctrl+plus and Ctrl+minus.</source>
        <extracomment>A line of the About notice. Name the keys as the keyboards of your language label them (German: Strg).</extracomment>
        <translation>Amplía con Ctrl+más y reduce con Ctrl+menos.</translation>
    </message>
    <message>
        <source>Ctrl+0 goes back to 100%; Ctrl+wheel zooms too.</source>
        <extracomment>A line of the About notice: Ctrl+0 sets the zoom back to 100 %; Ctrl and the mouse wheel zoom a step per notch.</extracomment>
        <translation>Ctrl+0 vuelve al 100 %; Ctrl+rueda también sirve.</translation>
    </message>
    <message>
        <source>Stuck? Press F1 for a hint.</source>
        <extracomment>A line of the About notice: F1 shows a hint for the next step.</extracomment>
        <translation>¿Te has atascado? Pulsa F1 para ver una pista.</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>The button beside the grid that asks for a hint, shown once a step has gone wrong; about 12 characters fit at 100 %.</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>The exercise is %1 times %2.</source>
        <extracomment>Told to a screen reader as a new exercise appears; %1 is the three-digit number, %2 the two-digit number it is multiplied by. Spoken only: no colon, bracket or quotation mark, which it would name aloud.</extracomment>
        <translation>La cuenta es %1 por %2.</translation>
    </message>
    <message>
        <source>Marked box, %1.</source>
        <extracomment>Told after a hint that marks a box; %1 is the box&apos;s name, such as &quot;answer line, tens&quot;. Spoken only.</extracomment>
        <translation>Casilla marcada, %1.</translation>
    </message>
    <message>
        <source>rule under the bottom number</source>
        <extracomment>A rule across the exercise, as a screen reader names it: the one under the two factors.</extracomment>
        <translation>raya bajo el número de abajo</translation>
    </message>
    <message>
        <source>rule under the second line</source>
        <extracomment>A rule across the exercise, as a screen reader names it: the one over the sum, under the second line of working (a partial product).</extracomment>
        <translation>raya bajo la segunda fila</translation>
    </message>
    <message>
        <source>rule under the third line</source>
        <extracomment>The same under the third line of working.</extracomment>
        <translation>raya bajo la tercera fila</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The line under the exercise that tells the level, as a screen reader describes it.</extracomment>
        <translation>nivel</translation>
    </message>
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <extracomment>Told to a screen reader after a zoom step; %1 is the new size in percent, such as 150.</extracomment>
        <translation>Tamaño %1 %</translation>
    </message>
</context>
</TS>
