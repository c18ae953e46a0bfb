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
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Tamanho %1%</translation>
    </message>
</context>
</TS>
