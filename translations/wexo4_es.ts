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
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Tamaño %1 %</translation>
    </message>
</context>
</TS>
