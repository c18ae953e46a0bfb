<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>wexo4::Summary</name>
    <message numerus="yes">
        <source>%n steps</source>
        <extracomment>How many steps of an exercise left unfinished were worked, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <extracomment>How many mistakes an exercise had, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <extracomment>How many hints were asked in an exercise, in its line of the summary&apos;s detail.</extracomment>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n at level %1</source>
        <extracomment>Hints asked at a level of help, in the summary&apos;s line of hints: %n how many, %1 the level, 1, 2 or 3.</extracomment>
        <translation>
            <numerusform>%n at level %1</numerusform>
            <numerusform>%n at level %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished</source>
        <extracomment>Exercises finished, in the summary&apos;s line of exercises.</extracomment>
        <translation>
            <numerusform>%n finished</numerusform>
            <numerusform>%n finished</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left unfinished</source>
        <extracomment>Exercises left unfinished, in the summary&apos;s line of exercises.</extracomment>
        <translation>
            <numerusform>%n left unfinished</numerusform>
            <numerusform>%n left unfinished</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Steps right first time: %n of %1</source>
        <extracomment>%n of the %1 steps worked had no wrong box or digit, and no hint.</extracomment>
        <translation>
            <numerusform>Steps right first time: %n of %1</numerusform>
            <numerusform>Steps right first time: %n of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naming the mistake</source>
        <extracomment>The first hints asked after a mistake, which named it, in the summary&apos;s line of hints.</extracomment>
        <translation>
            <numerusform>%n naming the mistake</numerusform>
            <numerusform>%n naming the mistake</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows that could not be read: %n (lines %1)</source>
        <extracomment>After the summary: %n rows of the record could not be read and were left out; %1 lists the lines they start on, the first 20 of them.</extracomment>
        <translation>
            <numerusform>Rows that could not be read: %n (line %1)</numerusform>
            <numerusform>Rows that could not be read: %n (lines %1)</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1 (%n answers)</source>
        <extracomment>A line of what to practise: %1 a mistake that repeats, such as &quot;forgets the carry when adding the lines&quot;; %n the answers that show it.</extracomment>
        <translation>
            <numerusform>%1 (%n answer)</numerusform>
            <numerusform>%1 (%n answers)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rows not summarised, as the summary was full: %n</source>
        <extracomment>After the summary: %n rows of the record, all readable, found no room in the summary, which holds a large school&apos;s record of years: those of the learners, days and exercises after it was full.</extracomment>
        <translation>
            <numerusform>Rows not summarised, as the summary was full: %n</numerusform>
            <numerusform>Rows not summarised, as the summary was full: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
