<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Tutor</name>
    <message>
        <source>Welcome to the long multiplication helper!</source>
        <translation>Witaj w pomocniku do mnożenia pisemnego!</translation>
    </message>
    <message>
        <source>Click on the box which should be done first.</source>
        <translation>Kliknij okienko, które trzeba wypełnić najpierw.</translation>
    </message>
    <message>
        <source>One moment please....</source>
        <translation>Chwileczkę...</translation>
    </message>
    <message>
        <source>Having trouble finding a good question for you. Please press &apos;ok&apos; and I&apos;ll try some more. Sorry about this weakness in the program... trying to eliminate it! (You may have to do this several times.)</source>
        <translation>Trudno mi znaleźć dla ciebie dobre zadanie. Naciśnij „OK”, a spróbuję jeszcze raz. Przepraszam za tę słabość programu... staramy się ją usunąć! (Może trzeba będzie zrobić to kilka razy.)</translation>
    </message>
    <message>
        <source>Now try this one....</source>
        <translation>A teraz spróbuj tego zadania...</translation>
    </message>
    <message>
        <source>No, sorry... try again</source>
        <translation>Nie, niestety... spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>Right box, yes</source>
        <translation>Tak, dobre okienko</translation>
    </message>
    <message>
        <source>Now enter correct digit for that box.</source>
        <translation>Teraz wpisz właściwą cyfrę w to okienko.</translation>
    </message>
    <message>
        <source>No, sorry...</source>
        <translation>Nie, niestety...</translation>
    </message>
    <message>
        <source>Correct digit, good</source>
        <translation>Dobra cyfra, brawo</translation>
    </message>
    <message>
        <source>Click on the box which should be done next.</source>
        <translation>Kliknij okienko, które trzeba wypełnić teraz.</translation>
    </message>
    <message>
        <source>Problem completed! Well done!</source>
        <translation>Zadanie rozwiązane! Świetnie!</translation>
    </message>
    <message>
        <source>          (Click &apos;New problem&apos; or &apos;Quit&apos;)</source>
        <translation>          (Kliknij „Nowe zadanie” lub „Zakończ”)</translation>
    </message>
    <message>
        <source>Score is %1</source>
        <translation>Punkty: %1</translation>
    </message>
</context>
<context>
    <name>wexo4::Twexo4f1</name>
    <message>
        <source>wexo4- Long Multiplication    ver 21Dec96</source>
        <translation>wexo4- Mnożenie pisemne    ver 21Dec96</translation>
    </message>
    <message>
        <source>multiplicand, hundreds</source>
        <translation>pierwszy czynnik, setki</translation>
    </message>
    <message>
        <source>multiplicand, tens</source>
        <translation>pierwszy czynnik, dziesiątki</translation>
    </message>
    <message>
        <source>multiplicand, units</source>
        <translation>pierwszy czynnik, jedności</translation>
    </message>
    <message>
        <source>multiplier, tens</source>
        <translation>drugi czynnik, dziesiątki</translation>
    </message>
    <message>
        <source>multiplier, units</source>
        <translation>drugi czynnik, jedności</translation>
    </message>
    <message>
        <source>first partial product, hundreds</source>
        <translation>pierwszy iloczyn częściowy, setki</translation>
    </message>
    <message>
        <source>first partial product, tens</source>
        <translation>pierwszy iloczyn częściowy, dziesiątki</translation>
    </message>
    <message>
        <source>first partial product, units</source>
        <translation>pierwszy iloczyn częściowy, jedności</translation>
    </message>
    <message>
        <source>second partial product, thousands column</source>
        <translation>drugi iloczyn częściowy, kolumna tysięcy</translation>
    </message>
    <message>
        <source>second partial product, hundreds column</source>
        <translation>drugi iloczyn częściowy, kolumna setek</translation>
    </message>
    <message>
        <source>second partial product, tens column</source>
        <translation>drugi iloczyn częściowy, kolumna dziesiątek</translation>
    </message>
    <message>
        <source>product, thousands</source>
        <translation>wynik, tysiące</translation>
    </message>
    <message>
        <source>product, hundreds</source>
        <translation>wynik, setki</translation>
    </message>
    <message>
        <source>product, tens</source>
        <translation>wynik, dziesiątki</translation>
    </message>
    <message>
        <source>product, units</source>
        <translation>wynik, jedności</translation>
    </message>
    <message>
        <source>rule under the multiplier</source>
        <translation>kreska pod drugim czynnikiem</translation>
    </message>
    <message>
        <source>rule under the second partial product</source>
        <translation>kreska pod drugim iloczynem częściowym</translation>
    </message>
    <message>
        <source>message line 1</source>
        <translation>wiersz komunikatu 1</translation>
    </message>
    <message>
        <source>message line 2</source>
        <translation>wiersz komunikatu 2</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>This program is a &apos;work in progress&apos;...but it does work!! </source>
        <translation>Ten program jest „w budowie”... ale działa!!</translation>
    </message>
    <message>
        <source>(Please tell me if you disagree!)</source>
        <translation>(Napisz mi, jeśli się nie zgadzasz!)</translation>
    </message>
    <message>
        <source>wexo4 is free software under the MIT licence:</source>
        <translation>wexo4 to wolne oprogramowanie na licencji MIT:</translation>
    </message>
    <message>
        <source>you may use, copy, change and share it. The</source>
        <translation>możesz go używać, kopiować, zmieniać i</translation>
    </message>
    <message>
        <source>full terms are in the LICENSE file beside it.</source>
        <translation>udostępniać. Wszystko jest w pliku LICENSE.</translation>
    </message>
    <message>
        <source>It may have limited funtionality and rough edges.</source>
        <translation>Może mieć mało funkcji i drobne niedoróbki.</translation>
    </message>
    <message>
        <source>The program and its source, newest version</source>
        <translation>Program i jego kod źródłowy, najnowsza</translation>
    </message>
    <message>
        <source>first, are in the project&apos;s repository.</source>
        <translation>wersja na początku, są w repozytorium projektu.</translation>
    </message>
    <message>
        <source>To report a problem or ask for a change,</source>
        <translation>Aby zgłosić problem lub poprosić o zmianę,</translation>
    </message>
    <message>
        <source>open an issue in the project&apos;s issue tracker.</source>
        <translation>otwórz zgłoszenie w systemie zgłoszeń projektu.</translation>
    </message>
    <message>
        <source>Copyright (c) the wexo4 developers.</source>
        <translation>Copyright (c) twórcy programu wexo4.</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Nowe zadanie</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>informacje</translation>
    </message>
    <message>
        <source>Exercise: %1 times %2.</source>
        <translation>Zadanie: %1 razy %2.</translation>
    </message>
    <message>
        <source>To zoom in, press Ctrl+plus (or Ctrl+=); to zoom</source>
        <translation>Aby powiększyć, naciśnij Ctrl+plus (lub Ctrl+=);</translation>
    </message>
    <message>
        <source>out, Ctrl+minus; Ctrl+0 goes back to 100%.</source>
        <translation>aby zmniejszyć, Ctrl+minus; Ctrl+0 wraca do 100%.</translation>
    </message>
    <message>
        <source>Ctrl and the mouse wheel zoom as well.</source>
        <translation>Ctrl i kółko myszy też zmieniają powiększenie.</translation>
    </message>
</context>
<context>
    <name>wexo4::Zoom</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Powiększenie %1%</translation>
    </message>
</context>
</TS>
