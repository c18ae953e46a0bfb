#include <QTest>

#include "language/VisibleText.h"

// What a name or a record's field shows as on a terminal, in the window and
// to a screen reader.
class VisibleTextTest : public QObject {
    Q_OBJECT

private slots:
    void escapesWhatDrivesOrReorders_data();
    void escapesWhatDrivesOrReorders();
    void keepsEveryScript_data();
    void keepsEveryScript();
};

namespace {

QString Character(char16_t code) {
    return {QChar(code)};
}

}  // namespace

void VisibleTextTest::escapesWhatDrivesOrReorders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("clear screen") << QString("Ada\x1b[2J") << QString(R"(Ada\x1b[2J)");
    QTest::newRow("terminal title")
        << QString("\x1b]0;owned\x07") << QString(R"(\x1b]0;owned\x07)");
    QTest::newRow("backspace and delete")
        << QString("Ada\b\b\x7f") << QString(R"(Ada\x08\x08\x7f)");
    QTest::newRow("tab and line ends") << QString("a\tb\r\nc") << QString(R"(a\x09b\x0d\x0ac)");
    QTest::newRow("nul") << Character(0) + "x" << QString(R"(\x00x)");
    QTest::newRow("C1 control sequence introducer")
        << Character(0x9b) + "2J" << QString(R"(\x9b2J)");
    QTest::newRow("next line") << Character(0x85) << QString(R"(\x85)");
    QTest::newRow("right-to-left override")
        << "Ada " + Character(0x202e) + "gpj.exe" << QString(R"(Ada \u202egpj.exe)");
    QTest::newRow("embedding and its end")
        << Character(0x202a) + "x" + Character(0x202c) + Character(0x202b) + "y"
        << QString(R"(\u202ax\u202c\u202by)");
    QTest::newRow("isolates") << Character(0x2066) + "a" + Character(0x2067) + "b" +
                                     Character(0x2068) + "c" + Character(0x2069)
                              << QString(R"(\u2066a\u2067b\u2068c\u2069)");
    QTest::newRow("line and paragraph separators")
        << "a" + Character(0x2028) + "b" + Character(0x2029) << QString(R"(a\u2028b\u2029)");
    QTest::newRow("lone surrogate") << Character(0xd800) + "a" << QString(R"(\ud800a)");
}

void VisibleTextTest::escapesWhatDrivesOrReorders() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(wexo4::VisibleText(text), shown);
}

void VisibleTextTest::keepsEveryScript_data() {
    QTest::addColumn<QString>("text");
    for (const char* text :
         {"Zoë Müller", "Ali Çelik", "Łucja Żółć", "محمد", "שרה", "अर्जुन", "می‌خواهم",
          "李小龙", "👩‍👧 Ada", "😀", "O'Brien, \"Jo\"", "back\\slash", ""}) {
        QTest::newRow(text) << QString::fromUtf8(text);
    }
}

// Letters, marks, joiners (which Persian, Hindi and emoji need) and
// punctuation are shown as they are.
void VisibleTextTest::keepsEveryScript() {
    QFETCH(QString, text);
    QCOMPARE(wexo4::VisibleText(text), text);
}

QTEST_GUILESS_MAIN(VisibleTextTest)
#include "test_visible_text.moc"
