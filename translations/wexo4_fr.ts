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
        <translation>J’ai du mal à trouver un bon calcul pour toi. Appuie sur «&#xa0;OK&#xa0;» et je vais chercher encore. Désolé pour ce défaut du programme... on essaie de le corriger&#xa0;! (Tu devras peut-être recommencer plusieurs fois.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Essaie maintenant celle-ci...</translation>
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
        <source>          (Click &apos;New problem&apos; or &apos;Quit&apos;)</source>
        <translation>          (Clique sur «&#xa0;Nouveau calcul&#xa0;» ou «&#xa0;Quitter&#xa0;»)</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <translation>wexo4- Multiplication posée    ver 21Dec96</translation>
    </message>
    <message>
        <source>multiplicand, hundreds</source>
        <translation>premier nombre, centaines</translation>
    </message>
    <message>
        <source>multiplicand, tens</source>
        <translation>premier nombre, dizaines</translation>
    </message>
    <message>
        <source>multiplicand, units</source>
        <translation>premier nombre, unités</translation>
    </message>
    <message>
        <source>multiplier, tens</source>
        <translation>deuxième nombre, dizaines</translation>
    </message>
    <message>
        <source>multiplier, units</source>
        <translation>deuxième nombre, unités</translation>
    </message>
    <message>
        <source>first partial product, hundreds</source>
        <translation>premier produit partiel, centaines</translation>
    </message>
    <message>
        <source>first partial product, tens</source>
        <translation>premier produit partiel, dizaines</translation>
    </message>
    <message>
        <source>first partial product, units</source>
        <translation>premier produit partiel, unités</translation>
    </message>
    <message>
        <source>second partial product, thousands column</source>
        <translation>deuxième produit partiel, colonne des milliers</translation>
    </message>
    <message>
        <source>second partial product, hundreds column</source>
        <translation>deuxième produit partiel, colonne des centaines</translation>
    </message>
    <message>
        <source>second partial product, tens column</source>
        <translation>deuxième produit partiel, colonne des dizaines</translation>
    </message>
    <message>
        <source>product, thousands</source>
        <translation>résultat, milliers</translation>
    </message>
    <message>
        <source>product, hundreds</source>
        <translation>résultat, centaines</translation>
    </message>
    <message>
        <source>product, tens</source>
        <translation>résultat, dizaines</translation>
    </message>
    <message>
        <source>product, units</source>
        <translation>résultat, unités</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>trait sous le deuxième nombre</translation>
    </message>
    <message>
        <source>rule under the second partial product</source>
        <translation>trait sous le deuxième produit partiel</translation>
    </message>
    <message>
        <source>message line 1</source>
        <translation>ligne de message 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <translation>ligne de message 2</translation>
    </message>
    <message>
        <source>score</source>
        <translation>points</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <translation>Ce programme n’est pas fini... mais il marche&#xa0;!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <translation>(Dis-moi si tu n’es pas d’accord&#xa0;!)</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence:</source>
        <translation>wexo4 est un logiciel libre sous licence MIT&#xa0;:</translation>
    </message>
    <message>
        <source>you may use, copy, change and share it. The</source>
        <translation>tu peux l’utiliser, le copier, le modifier et le</translation>
    </message>
    <message>
        <source>full terms are in the LICENSE file beside it.</source>
        <translation>partager. Tout est dans le fichier LICENSE.</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <translation>Il a peut-être peu de fonctions et des défauts.</translation>
    </message>
    <message>
        <source>The program and its source, newest version</source>
        <translation>Le programme et son code source, en version</translation>
    </message>
    <message>
        <source>first, are in the project&apos;s repository.</source>
        <translation>la plus récente, sont dans le dépôt du projet.</translation>
    </message>
    <message>
        <source>To report a problem or ask for a change,</source>
        <translation>Pour signaler un problème ou demander un</translation>
    </message>
    <message>
        <source>open an issue in the project&apos;s issue tracker.</source>
        <translation>changement, ouvre un ticket dans le projet.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <translation>Copyright (c) les développeurs de wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Nouveau calcul</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>informations</translation>
    </message>
    <message>
        <source>Exercise: %1 times %2.</source>
        <translation>Calcul&#xa0;: %1 fois %2.</translation>
    </message>
    <message>
        <source>To zoom in, press Ctrl+plus (or Ctrl+=); to zoom</source>
        <translation>Pour agrandir, appuie sur Ctrl+plus (ou Ctrl+=)&#xa0;;</translation>
    </message>
    <message>
        <source>out, Ctrl+minus; Ctrl+0 goes back to 100%.</source>
        <translation>pour réduire, Ctrl+moins&#xa0;; Ctrl+0 revient à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Ctrl and the mouse wheel zoom as well.</source>
        <translation>Ctrl et la molette de la souris zooment aussi.</translation>
    </message>
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1&#xa0;%</translation>
    </message>
</context>
</TS>
