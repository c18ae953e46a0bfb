<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Tutor</name>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Ciao! Facciamo le moltiplicazioni in colonna!</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Clicca sulla casella da fare per prima.</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Un momento, per favore...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Non riesco a trovare una bella operazione per te. Premi «OK» e riprovo. Scusa per questo difetto del programma... stiamo cercando di toglierlo! (Forse dovrai farlo più volte.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Ora prova con questa...</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>No, mi dispiace... riprova</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Sì, casella giusta</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Ora scrivi la cifra giusta in quella casella.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>No, mi dispiace...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Cifra giusta, bene</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Clicca sulla casella da fare dopo.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Moltiplicazione finita! Ottimo lavoro!</translation>
    </message>
    <message>
        <source>          (Click &apos;New problem&apos; or &apos;Quit&apos;)</source>
        <translation>          (Clicca su «Nuova operazione» o «Esci»)</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <translation>Punti: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <translation>wexo4- Moltiplicare in colonna    ver 21Dec96</translation>
    </message>
    <message>
        <source>multiplicand, hundreds</source>
        <translation>primo fattore, centinaia</translation>
    </message>
    <message>
        <source>multiplicand, tens</source>
        <translation>primo fattore, decine</translation>
    </message>
    <message>
        <source>multiplicand, units</source>
        <translation>primo fattore, unità</translation>
    </message>
    <message>
        <source>multiplier, tens</source>
        <translation>secondo fattore, decine</translation>
    </message>
    <message>
        <source>multiplier, units</source>
        <translation>secondo fattore, unità</translation>
    </message>
    <message>
        <source>first partial product, hundreds</source>
        <translation>primo prodotto parziale, centinaia</translation>
    </message>
    <message>
        <source>first partial product, tens</source>
        <translation>primo prodotto parziale, decine</translation>
    </message>
    <message>
        <source>first partial product, units</source>
        <translation>primo prodotto parziale, unità</translation>
    </message>
    <message>
        <source>second partial product, thousands column</source>
        <translation>secondo prodotto parziale, colonna delle migliaia</translation>
    </message>
    <message>
        <source>second partial product, hundreds column</source>
        <translation>secondo prodotto parziale, colonna delle centinaia</translation>
    </message>
    <message>
        <source>second partial product, tens column</source>
        <translation>secondo prodotto parziale, colonna delle decine</translation>
    </message>
    <message>
        <source>product, thousands</source>
        <translation>risultato, migliaia</translation>
    </message>
    <message>
        <source>product, hundreds</source>
        <translation>risultato, centinaia</translation>
    </message>
    <message>
        <source>product, tens</source>
        <translation>risultato, decine</translation>
    </message>
    <message>
        <source>product, units</source>
        <translation>risultato, unità</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>linea sotto il secondo fattore</translation>
    </message>
    <message>
        <source>rule under the second partial product</source>
        <translation>linea sotto il secondo prodotto parziale</translation>
    </message>
    <message>
        <source>message line 1</source>
        <translation>riga dei messaggi 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <translation>riga dei messaggi 2</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <translation>Il programma è «in lavorazione»... ma funziona!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <translation>(Dimmi se non sei d’accordo!)</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence:</source>
        <translation>wexo4 è software libero con licenza MIT:</translation>
    </message>
    <message>
        <source>you may use, copy, change and share it. The</source>
        <translation>puoi usarlo, copiarlo, cambiarlo e</translation>
    </message>
    <message>
        <source>full terms are in the LICENSE file beside it.</source>
        <translation>condividerlo. Tutto è nel file LICENSE.</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <translation>Può avere poche funzioni e qualche difetto.</translation>
    </message>
    <message>
        <source>The program and its source, newest version</source>
        <translation>Il programma e il suo codice, a partire</translation>
    </message>
    <message>
        <source>first, are in the project&apos;s repository.</source>
        <translation>dalla versione più nuova, sono nel repository.</translation>
    </message>
    <message>
        <source>To report a problem or ask for a change,</source>
        <translation>Per segnalare un problema o chiedere una</translation>
    </message>
    <message>
        <source>open an issue in the project&apos;s issue tracker.</source>
        <translation>modifica, apri una segnalazione nel progetto.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <translation>Copyright (c) gli sviluppatori di wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Nuova operazione</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>informazioni</translation>
    </message>
    <message>
        <source>Exercise: %1 times %2.</source>
        <translation>Operazione: %1 per %2.</translation>
    </message>
    <message>
        <source>To zoom in, press Ctrl+plus (or Ctrl+=); to zoom</source>
        <translation>Per ingrandire premi Ctrl+più (o Ctrl+=); per</translation>
    </message>
    <message>
        <source>out, Ctrl+minus; Ctrl+0 goes back to 100%.</source>
        <translation>rimpicciolire Ctrl+meno; Ctrl+0 torna al 100%.</translation>
    </message>
    <message>
        <source>Ctrl and the mouse wheel zoom as well.</source>
        <translation>Anche Ctrl e la rotellina del mouse fanno zoom.</translation>
    </message>
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Ingrandimento %1%</translation>
    </message>
</context>
</TS>
