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
    <message>
        <source>Click the marked box.</source>
        <translation>Clicca sulla casella segnata.</translation>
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
        <translation>Qui si moltiplica. %1 × %2, non %1 + %2.</translation>
    </message>
    <message>
        <source>Go on left along the first line.</source>
        <translation>Continua verso sinistra nella prima riga.</translation>
    </message>
    <message>
        <source>Go on left along the second line.</source>
        <translation>Continua verso sinistra nella seconda riga.</translation>
    </message>
    <message>
        <source>Go on left along the answer line.</source>
        <translation>Continua verso sinistra nel risultato.</translation>
    </message>
    <message>
        <source>The first line starts under the units.</source>
        <translation>La prima riga comincia sotto le unità.</translation>
    </message>
    <message>
        <source>The second line starts under the tens.</source>
        <translation>La seconda riga comincia sotto le decine.</translation>
    </message>
    <message>
        <source>Now add. The answer starts under the units.</source>
        <translation>Ora somma. Il risultato comincia dalle unità.</translation>
    </message>
    <message>
        <source>First line, units column.</source>
        <translation>Prima riga, colonna delle unità.</translation>
    </message>
    <message>
        <source>First line, tens column.</source>
        <translation>Prima riga, colonna delle decine.</translation>
    </message>
    <message>
        <source>First line, hundreds column.</source>
        <translation>Prima riga, colonna delle centinaia.</translation>
    </message>
    <message>
        <source>Second line, tens column.</source>
        <translation>Seconda riga, colonna delle decine.</translation>
    </message>
    <message>
        <source>Second line, hundreds column.</source>
        <translation>Seconda riga, colonna delle centinaia.</translation>
    </message>
    <message>
        <source>Second line, thousands column.</source>
        <translation>Seconda riga, colonna delle migliaia.</translation>
    </message>
    <message>
        <source>Answer line, units column.</source>
        <translation>Risultato, colonna delle unità.</translation>
    </message>
    <message>
        <source>Answer line, tens column.</source>
        <translation>Risultato, colonna delle decine.</translation>
    </message>
    <message>
        <source>Answer line, hundreds column.</source>
        <translation>Risultato, colonna delle centinaia.</translation>
    </message>
    <message>
        <source>Answer line, thousands column.</source>
        <translation>Risultato, colonna delle migliaia.</translation>
    </message>
    <message>
        <source>Write %1 and carry %2.</source>
        <translation>Scrivi %1 e riporta %2.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Scrivi %1.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <translation>Moltiplica %1 per %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3.</source>
        <translation>Moltiplica %1 per %2, poi aggiungi il riporto %3.</translation>
    </message>
    <message>
        <source>Only %1 is in this column. Bring it down.</source>
        <translation>C’è solo %1 in questa colonna. Scrivilo sotto.</translation>
    </message>
    <message>
        <source>Nothing to add, %1 comes down.</source>
        <translation>Niente da sommare, riscrivi %1 sotto.</translation>
    </message>
    <message>
        <source>Add the carry %2 to %1.</source>
        <translation>Aggiungi il riporto %2 a %1.</translation>
    </message>
    <message>
        <source>Add %1 and %2.</source>
        <translation>Somma %1 e %2.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3.</source>
        <translation>Somma %1, %2 e il riporto %3.</translation>
    </message>
    <message>
        <source>%1 is too big for one box. Carry the %2.</source>
        <translation>%1 non sta in una casella. Riporta %2.</translation>
    </message>
    <message>
        <source>One digit only. Press Ctrl+A, then type it.</source>
        <translation>Una sola cifra. Premi Ctrl+A e poi scrivila.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1.</source>
        <translation>Hai dimenticato il riporto %1.</translation>
    </message>
    <message>
        <source>%1 is the carry. The box takes the units.</source>
        <translation>%1 è il riporto. Nella casella scrivi le unità.</translation>
    </message>
    <message>
        <source>The second line is one column to the left.</source>
        <translation>La seconda riga è una colonna più a sinistra.</translation>
    </message>
    <message>
        <source>Use the top digit of this column, %1.</source>
        <translation>Usa la cifra in alto in questa colonna, %1.</translation>
    </message>
    <message>
        <source>Check %1 × %2 in the times table.</source>
        <translation>Controlla %1 × %2 sulla tabellina.</translation>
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
    <message>
        <source>The marked box is %1.</source>
        <extracomment>Told after a hint that marks a box; %1 is the box&apos;s name, such as &quot;product, tens&quot;.</extracomment>
        <translation>La casella segnata è %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Aiuto</translation>
    </message>
</context>
</TS>
