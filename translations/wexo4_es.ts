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
        <source>          (Click &apos;New problem&apos; or &apos;Quit&apos;)</source>
        <translation>          (Haz clic en «Nueva cuenta» o «Salir»)</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Click the marked box.</source>
        <translation>Haz clic en la casilla marcada.</translation>
    </message>
    <message>
        <source>%1 × %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>%1 × %2 = %3, %3 + %4 = %5</source>
        <translation>%1 × %2 = %3, %3 + %4 = %5</translation>
    </message>
    <message>
        <source>%1 + %2 = %3</source>
        <translation>%1 + %2 = %3</translation>
    </message>
    <message>
        <source>%1 + %2 + %3 = %4</source>
        <translation>%1 + %2 + %3 = %4</translation>
    </message>
    <message>
        <source>This line multiplies. %1 × %2, not %1 + %2.</source>
        <translation>Aquí se multiplica. %1 × %2, no %1 + %2.</translation>
    </message>
    <message>
        <source>Go on left along the first line.</source>
        <translation>Sigue hacia la izquierda en la primera fila.</translation>
    </message>
    <message>
        <source>Go on left along the second line.</source>
        <translation>Sigue hacia la izquierda en la segunda fila.</translation>
    </message>
    <message>
        <source>Go on left along the answer line.</source>
        <translation>Sigue hacia la izquierda en el resultado.</translation>
    </message>
    <message>
        <source>The first line starts under the units.</source>
        <translation>La primera fila empieza bajo las unidades.</translation>
    </message>
    <message>
        <source>The second line starts under the tens.</source>
        <translation>La segunda fila empieza bajo las decenas.</translation>
    </message>
    <message>
        <source>Now add. The answer starts under the units.</source>
        <translation>Ahora suma. El resultado empieza por las unidades.</translation>
    </message>
    <message>
        <source>First line, units column.</source>
        <translation>Primera fila, columna de las unidades.</translation>
    </message>
    <message>
        <source>First line, tens column.</source>
        <translation>Primera fila, columna de las decenas.</translation>
    </message>
    <message>
        <source>First line, hundreds column.</source>
        <translation>Primera fila, columna de las centenas.</translation>
    </message>
    <message>
        <source>Second line, tens column.</source>
        <translation>Segunda fila, columna de las decenas.</translation>
    </message>
    <message>
        <source>Second line, hundreds column.</source>
        <translation>Segunda fila, columna de las centenas.</translation>
    </message>
    <message>
        <source>Second line, thousands column.</source>
        <translation>Segunda fila, columna de las unidades de millar.</translation>
    </message>
    <message>
        <source>Answer line, units column.</source>
        <translation>Resultado, columna de las unidades.</translation>
    </message>
    <message>
        <source>Answer line, tens column.</source>
        <translation>Resultado, columna de las decenas.</translation>
    </message>
    <message>
        <source>Answer line, hundreds column.</source>
        <translation>Resultado, columna de las centenas.</translation>
    </message>
    <message>
        <source>Answer line, thousands column.</source>
        <translation>Resultado, columna de las unidades de millar.</translation>
    </message>
    <message>
        <source>Write %1 and carry %2.</source>
        <translation>Escribe %1 y te llevas %2.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Escribe %1.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <translation>Multiplica %1 por %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3.</source>
        <translation>Multiplica %1 por %2 y suma la llevada %3.</translation>
    </message>
    <message>
        <source>Only %1 is in this column. Bring it down.</source>
        <translation>Solo hay %1 en esta columna. Bájalo.</translation>
    </message>
    <message>
        <source>Nothing to add, %1 comes down.</source>
        <translation>Nada que sumar, baja el %1.</translation>
    </message>
    <message>
        <source>Add the carry %2 to %1.</source>
        <translation>Suma la llevada %2 al %1.</translation>
    </message>
    <message>
        <source>Add %1 and %2.</source>
        <translation>Suma %1 y %2.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3.</source>
        <translation>Suma %1, %2 y la llevada %3.</translation>
    </message>
    <message>
        <source>%1 is too big for one box. Carry the %2.</source>
        <translation>%1 no cabe en una casilla. Te llevas %2.</translation>
    </message>
    <message>
        <source>One digit only. Press Ctrl+A, then type it.</source>
        <translation>Solo una cifra. Pulsa Ctrl+A y escríbela.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1.</source>
        <translation>Se te ha olvidado sumar la llevada %1.</translation>
    </message>
    <message>
        <source>%1 is the carry. The box takes the units.</source>
        <translation>%1 es la llevada. Escribe las unidades.</translation>
    </message>
    <message>
        <source>The second line is one column to the left.</source>
        <translation>La segunda fila va una columna a la izquierda.</translation>
    </message>
    <message>
        <source>Use the top digit of this column, %1.</source>
        <translation>Usa la cifra de arriba de esta columna, %1.</translation>
    </message>
    <message>
        <source>Check %1 × %2 in the times table.</source>
        <translation>Repasa %1 × %2 en la tabla de multiplicar.</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <translation>wexo4- Multiplicar paso a paso    ver 21Dec96</translation>
    </message>
    <message>
        <source>multiplicand, hundreds</source>
        <translation>multiplicando, centenas</translation>
    </message>
    <message>
        <source>multiplicand, tens</source>
        <translation>multiplicando, decenas</translation>
    </message>
    <message>
        <source>multiplicand, units</source>
        <translation>multiplicando, unidades</translation>
    </message>
    <message>
        <source>multiplier, tens</source>
        <translation>multiplicador, decenas</translation>
    </message>
    <message>
        <source>multiplier, units</source>
        <translation>multiplicador, unidades</translation>
    </message>
    <message>
        <source>first partial product, hundreds</source>
        <translation>primer producto parcial, centenas</translation>
    </message>
    <message>
        <source>first partial product, tens</source>
        <translation>primer producto parcial, decenas</translation>
    </message>
    <message>
        <source>first partial product, units</source>
        <translation>primer producto parcial, unidades</translation>
    </message>
    <message>
        <source>second partial product, thousands column</source>
        <translation>segundo producto parcial, columna de las unidades de millar</translation>
    </message>
    <message>
        <source>second partial product, hundreds column</source>
        <translation>segundo producto parcial, columna de las centenas</translation>
    </message>
    <message>
        <source>second partial product, tens column</source>
        <translation>segundo producto parcial, columna de las decenas</translation>
    </message>
    <message>
        <source>product, thousands</source>
        <translation>resultado, unidades de millar</translation>
    </message>
    <message>
        <source>product, hundreds</source>
        <translation>resultado, centenas</translation>
    </message>
    <message>
        <source>product, tens</source>
        <translation>resultado, decenas</translation>
    </message>
    <message>
        <source>product, units</source>
        <translation>resultado, unidades</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>raya bajo el multiplicador</translation>
    </message>
    <message>
        <source>rule under the second partial product</source>
        <translation>raya bajo el segundo producto parcial</translation>
    </message>
    <message>
        <source>message line 1</source>
        <translation>línea de mensaje 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <translation>línea de mensaje 2</translation>
    </message>
    <message>
        <source>score</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <translation>Este programa está «en obras»... ¡¡pero funciona!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <translation>(¡Dime si no estás de acuerdo!)</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence:</source>
        <translation>wexo4 es software libre con licencia MIT:</translation>
    </message>
    <message>
        <source>you may use, copy, change and share it. The</source>
        <translation>puedes usarlo, copiarlo, cambiarlo y</translation>
    </message>
    <message>
        <source>full terms are in the LICENSE file beside it.</source>
        <translation>compartirlo. Todo está en el archivo LICENSE.</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <translation>Puede tener pocas funciones y algunos fallos.</translation>
    </message>
    <message>
        <source>The program and its source, newest version</source>
        <translation>El programa y su código fuente, la versión</translation>
    </message>
    <message>
        <source>first, are in the project&apos;s repository.</source>
        <translation>más nueva primero, están en el repositorio.</translation>
    </message>
    <message>
        <source>To report a problem or ask for a change,</source>
        <translation>Para avisar de un problema o pedir un cambio,</translation>
    </message>
    <message>
        <source>open an issue in the project&apos;s issue tracker.</source>
        <translation>abre una incidencia en el gestor del proyecto.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <translation>Copyright (c) los desarrolladores de wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Nueva cuenta</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>información</translation>
    </message>
    <message>
        <source>Exercise: %1 times %2.</source>
        <translation>Cuenta: %1 por %2.</translation>
    </message>
    <message>
        <source>To zoom in, press Ctrl+plus (or Ctrl+=); to zoom</source>
        <translation>Para ampliar, pulsa Ctrl+más (o Ctrl+=); para</translation>
    </message>
    <message>
        <source>out, Ctrl+minus; Ctrl+0 goes back to 100%.</source>
        <translation>reducir, Ctrl+menos; Ctrl+0 vuelve al 100 %.</translation>
    </message>
    <message>
        <source>Ctrl and the mouse wheel zoom as well.</source>
        <translation>Ctrl y la rueda del ratón también sirven.</translation>
    </message>
    <message>
        <source>The marked box is %1.</source>
        <extracomment>Told after a hint that marks a box; %1 is the box&apos;s name, such as &quot;product, tens&quot;.</extracomment>
        <translation>La casilla marcada es %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
</context>
</TS>
