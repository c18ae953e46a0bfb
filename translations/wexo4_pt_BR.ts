<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Tutor</name>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Olá! Vamos praticar a conta de multiplicar.</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Clique no quadradinho que vem primeiro.</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Um momento, por favor...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Estou com dificuldade para achar uma boa conta para você. Aperte “OK” e eu tento mais um pouco. Desculpe essa falha do programa... estamos tentando corrigir! (Talvez você precise fazer isso várias vezes.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>Agora tente esta...</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Não, que pena... tente de novo</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Isso, quadradinho certo</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Agora digite o algarismo certo nesse quadradinho.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Não, que pena...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Algarismo certo, muito bem</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Clique no quadradinho que vem agora.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Conta terminada! Parabéns!</translation>
    </message>
    <message>
        <source>          (Click &apos;New problem&apos; or &apos;Quit&apos;)</source>
        <translation>          (Clique em “Nova conta” ou “Sair”)</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Click the marked box.</source>
        <translation>Clique no quadradinho marcado.</translation>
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
        <translation>Aqui é multiplicação. %1 × %2, não %1 + %2.</translation>
    </message>
    <message>
        <source>Go on left along the first line.</source>
        <translation>Continue para a esquerda na primeira linha.</translation>
    </message>
    <message>
        <source>Go on left along the second line.</source>
        <translation>Continue para a esquerda na segunda linha.</translation>
    </message>
    <message>
        <source>Go on left along the answer line.</source>
        <translation>Continue para a esquerda no resultado.</translation>
    </message>
    <message>
        <source>The first line starts under the units.</source>
        <translation>A primeira linha começa embaixo das unidades.</translation>
    </message>
    <message>
        <source>The second line starts under the tens.</source>
        <translation>A segunda linha começa embaixo das dezenas.</translation>
    </message>
    <message>
        <source>Now add. The answer starts under the units.</source>
        <translation>Agora some. O resultado começa nas unidades.</translation>
    </message>
    <message>
        <source>First line, units column.</source>
        <translation>Primeira linha, coluna das unidades.</translation>
    </message>
    <message>
        <source>First line, tens column.</source>
        <translation>Primeira linha, coluna das dezenas.</translation>
    </message>
    <message>
        <source>First line, hundreds column.</source>
        <translation>Primeira linha, coluna das centenas.</translation>
    </message>
    <message>
        <source>Second line, tens column.</source>
        <translation>Segunda linha, coluna das dezenas.</translation>
    </message>
    <message>
        <source>Second line, hundreds column.</source>
        <translation>Segunda linha, coluna das centenas.</translation>
    </message>
    <message>
        <source>Second line, thousands column.</source>
        <translation>Segunda linha, coluna das unidades de milhar.</translation>
    </message>
    <message>
        <source>Answer line, units column.</source>
        <translation>Resultado, coluna das unidades.</translation>
    </message>
    <message>
        <source>Answer line, tens column.</source>
        <translation>Resultado, coluna das dezenas.</translation>
    </message>
    <message>
        <source>Answer line, hundreds column.</source>
        <translation>Resultado, coluna das centenas.</translation>
    </message>
    <message>
        <source>Answer line, thousands column.</source>
        <translation>Resultado, coluna das unidades de milhar.</translation>
    </message>
    <message>
        <source>Write %1 and carry %2.</source>
        <translation>Escreva %1 e vai %2.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Escreva %1.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <translation>Multiplique %1 por %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then add the carry %3.</source>
        <translation>Multiplique %1 por %2 e some a reserva %3.</translation>
    </message>
    <message>
        <source>Only %1 is in this column. Bring it down.</source>
        <translation>Só tem o %1 nesta coluna. É só descer.</translation>
    </message>
    <message>
        <source>Nothing to add, %1 comes down.</source>
        <translation>Nada para somar, o %1 desce.</translation>
    </message>
    <message>
        <source>Add the carry %2 to %1.</source>
        <translation>Some a reserva %2 ao %1.</translation>
    </message>
    <message>
        <source>Add %1 and %2.</source>
        <translation>Some %1 e %2.</translation>
    </message>
    <message>
        <source>Add %1, %2 and the carry %3.</source>
        <translation>Some %1, %2 e a reserva %3.</translation>
    </message>
    <message>
        <source>%1 is too big for one box. Carry the %2.</source>
        <translation>%1 não cabe num quadradinho. Vai %2.</translation>
    </message>
    <message>
        <source>One digit only. Press Ctrl+A, then type it.</source>
        <translation>Só um algarismo. Aperte Ctrl+A e digite-o.</translation>
    </message>
    <message>
        <source>You forgot to add the carry %1.</source>
        <translation>Você esqueceu de somar a reserva %1.</translation>
    </message>
    <message>
        <source>%1 is the carry. The box takes the units.</source>
        <translation>%1 é a reserva. Escreva só as unidades.</translation>
    </message>
    <message>
        <source>The second line is one column to the left.</source>
        <translation>A segunda linha fica uma coluna à esquerda.</translation>
    </message>
    <message>
        <source>Use the top digit of this column, %1.</source>
        <translation>Use o algarismo de cima desta coluna, %1.</translation>
    </message>
    <message>
        <source>Check %1 × %2 in the times table.</source>
        <translation>Confira %1 × %2 na tabuada.</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <translation>wexo4- Conta de multiplicar    ver 21Dec96</translation>
    </message>
    <message>
        <source>multiplicand, hundreds</source>
        <translation>primeiro fator, centenas</translation>
    </message>
    <message>
        <source>multiplicand, tens</source>
        <translation>primeiro fator, dezenas</translation>
    </message>
    <message>
        <source>multiplicand, units</source>
        <translation>primeiro fator, unidades</translation>
    </message>
    <message>
        <source>multiplier, tens</source>
        <translation>segundo fator, dezenas</translation>
    </message>
    <message>
        <source>multiplier, units</source>
        <translation>segundo fator, unidades</translation>
    </message>
    <message>
        <source>first partial product, hundreds</source>
        <translation>primeiro produto parcial, centenas</translation>
    </message>
    <message>
        <source>first partial product, tens</source>
        <translation>primeiro produto parcial, dezenas</translation>
    </message>
    <message>
        <source>first partial product, units</source>
        <translation>primeiro produto parcial, unidades</translation>
    </message>
    <message>
        <source>second partial product, thousands column</source>
        <translation>segundo produto parcial, coluna das unidades de milhar</translation>
    </message>
    <message>
        <source>second partial product, hundreds column</source>
        <translation>segundo produto parcial, coluna das centenas</translation>
    </message>
    <message>
        <source>second partial product, tens column</source>
        <translation>segundo produto parcial, coluna das dezenas</translation>
    </message>
    <message>
        <source>product, thousands</source>
        <translation>resultado, unidades de milhar</translation>
    </message>
    <message>
        <source>product, hundreds</source>
        <translation>resultado, centenas</translation>
    </message>
    <message>
        <source>product, tens</source>
        <translation>resultado, dezenas</translation>
    </message>
    <message>
        <source>product, units</source>
        <translation>resultado, unidades</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>traço sob o segundo fator</translation>
    </message>
    <message>
        <source>rule under the second partial product</source>
        <translation>traço sob o segundo produto parcial</translation>
    </message>
    <message>
        <source>message line 1</source>
        <translation>linha de mensagem 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <translation>linha de mensagem 2</translation>
    </message>
    <message>
        <source>score</source>
        <translation>pontos</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <translation>O programa está “em construção”... mas funciona!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <translation>(Me diga se você não concorda!)</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence:</source>
        <translation>O wexo4 é software livre sob a licença MIT:</translation>
    </message>
    <message>
        <source>you may use, copy, change and share it. The</source>
        <translation>você pode usar, copiar, mudar e compartilhar.</translation>
    </message>
    <message>
        <source>full terms are in the LICENSE file beside it.</source>
        <translation>Os termos completos estão no arquivo LICENSE.</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <translation>Ele pode ter poucas funções e alguns defeitos.</translation>
    </message>
    <message>
        <source>The program and its source, newest version</source>
        <translation>O programa e o código-fonte, versão mais</translation>
    </message>
    <message>
        <source>first, are in the project&apos;s repository.</source>
        <translation>nova primeiro, estão no repositório do projeto.</translation>
    </message>
    <message>
        <source>To report a problem or ask for a change,</source>
        <translation>Para relatar um problema ou pedir uma mudança,</translation>
    </message>
    <message>
        <source>open an issue in the project&apos;s issue tracker.</source>
        <translation>abra uma issue no rastreador do projeto.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <translation>Copyright (c) os desenvolvedores do wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Nova conta</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>informações</translation>
    </message>
    <message>
        <source>Exercise: %1 times %2.</source>
        <translation>Conta: %1 vezes %2.</translation>
    </message>
    <message>
        <source>To zoom in, press Ctrl+plus (or Ctrl+=); to zoom</source>
        <translation>Para aumentar, aperte Ctrl+mais (ou Ctrl+=); para</translation>
    </message>
    <message>
        <source>out, Ctrl+minus; Ctrl+0 goes back to 100%.</source>
        <translation>diminuir, Ctrl+menos; Ctrl+0 volta para 100%.</translation>
    </message>
    <message>
        <source>Ctrl and the mouse wheel zoom as well.</source>
        <translation>Ctrl e a rodinha do mouse também dão zoom.</translation>
    </message>
    <message>
        <source>The marked box is %1.</source>
        <extracomment>Told after a hint that marks a box; %1 is the box&apos;s name, such as &quot;product, tens&quot;.</extracomment>
        <translation>O quadradinho marcado é %1.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
</context>
</TS>
