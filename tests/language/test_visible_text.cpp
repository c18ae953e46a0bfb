#include <QTest>
#include <algorithm>
#include <random>

#include "language/VisibleText.h"
#include "support/TestSeed.h"

// What a name or a record's field shows as on a terminal, in the window and
// to a screen reader.
class VisibleTextTest : public QObject {
    Q_OBJECT

private slots:
    void escapesWhatDrivesOrReorders_data();
    void escapesWhatDrivesOrReorders();
    void keepsEveryScript_data();
    void keepsEveryScript();
    void backslashReadsAsItselfOrDoubled_data();
    void backslashReadsAsItselfOrDoubled();
    void everyShownTextReadsBackAsTyped();
};

namespace {

QString Character(char16_t code) {
    return {QChar(code)};
}

bool AllHexDigits(const QString& digits) {
    return std::all_of(digits.begin(), digits.end(), [](QChar digit) {
        return QStringView(u"0123456789abcdefABCDEF").contains(digit);
    });
}

// What a reader takes a shown text for, by the rule the shown text keeps:
// "\\" a backslash, "\x" with two hexadecimal digits or "\u" with four the
// character they name, any other backslash itself.
QString ReadBack(const QString& shown) {
    QString text;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const QChar next = at + 1 < shown.size() ? shown[at + 1] : QChar();
        const qsizetype digits = next == 'x' ? 2 : next == 'u' ? 4 : 0;
        const QString hex = shown.mid(at + 2, digits);
        if (shown[at] == '\\' && next == '\\') {
            text += '\\';
            ++at;
        } else if (shown[at] == '\\' && digits > 0 && hex.size() == digits && AllHexDigits(hex)) {
            text += QChar(static_cast<char16_t>(hex.toUInt(nullptr, 16)));
            at += 1 + digits;
        } else {
            text += shown[at];
        }
    }
    return text;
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

// A backslash is doubled only where it would start what reads as an
// escape; anywhere else it shows as typed.
void VisibleTextTest::backslashReadsAsItselfOrDoubled_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed as an escape") << QString(R"(Ada\x1b[2J)") << QString(R"(Ada\\x1b[2J)");
    QTest::newRow("beside a real escape") << QString(R"(\x1b)") + "\x1b" << QString(R"(\\x1b\x1b)");
    QTest::newRow("typed in capitals") << QString(R"(\X1B \x1B)") << QString(R"(\X1B \\x1B)");
    QTest::newRow("typed as a reordering escape")
        << QString(R"(\u202egpj.exe)") << QString(R"(\\u202egpj.exe)");
    QTest::newRow("before a real escape") << "\\" + Character(0x1b) << QString(R"(\\\x1b)");
    QTest::newRow("two of them") << QString(R"(a\\b)") << QString(R"(a\\\b)");
    QTest::newRow("a folder's path")
        << QString(R"(C:\Users\Ada\notes)") << QString(R"(C:\Users\Ada\notes)");
    QTest::newRow("too few digits")
        << QString(R"(\x1 \u20 \xg1 \u202)") << QString(R"(\x1 \u20 \xg1 \u202)");
    QTest::newRow("at the end") << QString(R"(Jo\)") << QString(R"(Jo\)");
}

void VisibleTextTest::backslashReadsAsItselfOrDoubled() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(wexo4::VisibleText(text), shown);
    QCOMPARE(ReadBack(shown), text);
}

// Texts of backslashes, the letters and digits of escapes, controls, bidi
// overrides, accents and halves of surrogate pairs: each shows without a
// control or a reordering character, and reads back as it was typed.
void VisibleTextTest::everyShownTextReadsBackAsTyped() {
    const QString alphabet = QString(R"(\xu1bBeé)") + Character(0x1b) + Character(0x07) +
                             Character(0x202e) + Character(0x2066) + Character(0xd83d) +
                             Character(0xde00);
    std::mt19937 random(fakes::TestSeed(20270102));
    std::uniform_int_distribution<qsizetype> length(0, 12);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        for (qsizetype size = length(random); text.size() < size;) {
            text += alphabet[pick(random)];
        }
        const QString shown = wexo4::VisibleText(text);
        QVERIFY2(ReadBack(shown) == text, qPrintable(shown));
        for (const QChar character : shown) {
            QVERIFY2(character.category() != QChar::Other_Control &&
                         character.unicode() != 0x202e && character.unicode() != 0x2066,
                     qPrintable(shown));
        }
    }
}

QTEST_GUILESS_MAIN(VisibleTextTest)
#include "test_visible_text.moc"
