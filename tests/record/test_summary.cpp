#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <memory>

#include "language/Translations.h"
#include "record/RecordFormat.h"
#include "record/RecordSummary.h"
#include "record/SummaryWords.h"
#include "tutor/Hints.h"

namespace {

// Two learners: Ada finishes one exercise, with wrong acts of four kinds and
// hints, abandons one and finishes another the next day; Ben, unnamed, asks
// for a new problem and quits. Rung 2 then 3.
QByteArray Record() {
    return wexo4::HeaderRow(1) +
           "2026-03-05T08:30:00+01:00,Ada,295x23,3x2,2,,,,new-problem,,,,,0,0,0\r\n"
           "2026-03-05T08:30:05+01:00,Ada,295x23,3x2,2,1,1,2,box,,wrong,,,0,-2,0\r\n"
           "2026-03-05T08:30:06+01:00,,168x25,3x2,,,,,new-problem,,,,,0,0,0\r\n"
           "2026-03-05T08:30:07+01:00,Ada,295x23,3x2,2,1,1,0,box,,right,,,0,4,4\r\n"
           "2026-03-05T08:30:08+01:00,Ada,295x23,3x2,2,1,1,0,digit,4,wrong,,forgot-carry,0,-1,3\r\n"
           "2026-03-05T08:30:09+01:00,Ada,295x23,3x2,2,1,1,0,hint,,,,forgot-carry,0,0,3\r\n"
           "2026-03-05T08:30:10+01:00,Ada,295x23,3x2,2,1,1,0,digit,7,wrong,,forgot-carry,0,-1,2\r\n"
           "2026-03-05T08:30:11+01:00,Ada,295x23,3x2,2,1,1,0,hint,,,,,1,0,2\r\n"
           "2026-03-05T08:30:12+01:00,Ada,295x23,3x2,2,1,1,0,digit,'=1,wrong,,,1,-1,1\r\n"
           "2026-03-05T08:30:13+01:00,Ada,295x23,3x2,2,1,1,0,digit,6,wrong,,times-table,1,-1,0\r\n"
           "2026-03-05T08:30:14+01:00,Ada,295x23,3x2,2,1,1,0,digit,5,right,,,1,2,2\r\n"
           "2026-03-05T08:30:20+01:00,Ada,295x23,3x2,2,2,1,1,box,,right,,,0,4,6\r\n"
           "2026-03-05T08:31:40+01:00,Ada,295x23,3x2,2,10,3,3,digit,6,right,yes,,0,4,10\r\n"
           "2026-03-05T08:31:41+01:00,,168x25,3x2,,,,,quit,,,,,,,0\r\n"
           "2026-03-05T08:32:00+01:00,Ada,140x32,3x2,3,,,,new-problem,,,,,0,0,10\r\n"
           "2026-03-05T08:32:03+01:00,Ada,140x32,3x2,3,1,1,0,hint,,,,,2,0,10\r\n"
           "2026-03-06T09:00:00+01:00,Ada,123x45,3x2,3,,,,new-problem,,,,,0,0,0\r\n"
           "2026-03-06T09:00:30+01:00,Ada,123x45,3x2,3,10,3,3,digit,5,right,yes,,3,0,40\r\n";
}

// The record, then more learners than a summary holds, a row each, from
// "L00000" on, so that they sort in the order they are met.
constexpr int ManyLearners = 6000;

QString Numbered(const char* prefix, qsizetype number) {
    return prefix + QString::number(number).rightJustified(5, '0');
}

QByteArray RecordOfManyLearners() {
    QByteArray record = Record();
    for (int learner = 0; learner < ManyLearners; ++learner) {
        record += "2026-03-07T08:30:00+01:00," + Numbered("L", learner).toUtf8() +
                  ",295x23,3x2,2,,,,new-problem,,,,,0,0,0\r\n";
    }
    return record;
}

// A fixed locale keeps the expected dates, such as "Thursday, 5 March 2026", independent of the
// machine's settings.
QLocale English() {
    return {QLocale::English, QLocale::UnitedKingdom};
}

// The program's catalogues for the language, as the locale asks for it;
// English's holds its plural forms.
std::unique_ptr<wexo4::Translations> Speaking(const QString& language) {
    QProcessEnvironment environment;
    if (!language.isEmpty()) {
        environment.insert("LANG", language + ".UTF-8");
    }
    return std::make_unique<wexo4::Translations>(environment);
}

// Every key the record gives a wrong digit: each kind the tutor names, one
// that several kinds fit, none, and one of a newer version.
QStringList MistakeKeys() {
    QStringList keys{"unclear", "", "carry-in-the-wrong-column"};
    for (std::size_t kind = 0; kind < tutor::MistakeKindCount; ++kind) {
        keys << QString::fromUtf8(tutor::Hints::KeyOf(static_cast<tutor::MistakeKind>(kind)));
    }
    return keys;
}

// A learner for each key, so that each day names its one kind: a wrong digit
// of that kind, then the right one.
QByteArray RecordOfEveryKind() {
    QByteArray record = wexo4::HeaderRow(1);
    int learner = 0;
    for (const QString& key : MistakeKeys()) {
        const QByteArray name = "L" + QByteArray::number(learner++);
        record += "2026-03-05T08:30:00+01:00," + name +
                  ",295x23,3x2,,,,,new-problem,,,,,0,0,0\r\n" + "2026-03-05T08:30:05+01:00," +
                  name + ",295x23,3x2,,1,1,0,digit,4,wrong,," + key.toUtf8() + ",0,-1,0\r\n";
    }
    return record;
}

}  // namespace

class SummaryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mistakesAreNamedInWords_data();
    void mistakesAreNamedInWords();
    void countsTakeTheirPluralForm_data();
    void countsTakeTheirPluralForm();
    void durationsHaveUnits_data();
    void durationsHaveUnits();
    void perLearnerAndDay_data();
    void perLearnerAndDay();
    void brokenRowsAreCountedAndNamed();
    void notARecord_data();
    void notARecord();
    void lastRungOfTheLearner();
    void unreadableRecordFindsNoLearner();
    void learnerMatchedAsAPersonWould_data();
    void learnerMatchedAsAPersonWould();
    void textsFromTheRecordShowPlainly();
    void strayQuoteLosesOnlyItsRow();
    void everyLineEndReadsAlike_data();
    void everyLineEndReadsAlike();
    void everyOffsetReadsBack();
    void rowsWithLargeOffsetsAreRead();
    void backwardsTimeIsUnknown();
    void correctionsAreNoMistakes_data();
    void correctionsAreNoMistakes();
    void fullSummaryTellsWhatIsLeftOut_data();
    void fullSummaryTellsWhatIsLeftOut();
    void learnersListedWithinBounds();
    void exercisesNamedInTheDetailAsRecorded();
    void answerForAFile_data();
    void answerForAFile();

    // Outside the slots, so that Qt Test does not run them as tests.
private:  // NOLINT(readability-redundant-access-specifiers)
    std::unique_ptr<wexo4::Translations> english_;
};

void SummaryTest::initTestCase() {
    english_ = Speaking("");
}

void SummaryTest::mistakesAreNamedInWords_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "";
    for (const QString& language : QString(WEXO4_LANGUAGES).split(' ', Qt::SkipEmptyParts)) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// A teacher reads each kind of mistake in words of their language, each its
// own, and never the key the record keeps for it.
void SummaryTest::mistakesAreNamedInWords() {
    QFETCH(QString, language);
    const auto translations = Speaking(language);
    const QString text = wexo4::Summarise(RecordOfEveryKind(),
                                          QLocale(language.isEmpty() ? "en_GB" : language), true)
                             .text;
    QSet<QString> names;
    for (const QString& key : MistakeKeys()) {
        const QString name = wexo4::MistakeKindName(key);
        QVERIFY2(!name.isEmpty() && name != key, qPrintable(key));
        QVERIFY2(text.contains(name), qPrintable(name + " missing from\n" + text));
        names.insert(name);
        if (key.size() > 1) {
            QVERIFY2(!text.contains(key), qPrintable(key + " shown in\n" + text));
        }
    }
    QCOMPARE(names.size(), MistakeKeys().size());
}

void SummaryTest::countsTakeTheirPluralForm_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("line");
    const QByteArray one = Record().left(Record().indexOf("2026-03-05T08:32:00"));
    const auto row = [](const char* name, const char* language, const QByteArray& record,
                        const char* line) {
        QTest::newRow(name) << language << record << QString::fromUtf8(line);
    };
    // Ada: one exercise finished with five mistakes, one left unfinished;
    // 0 and 1 are singular in French, 2 to 4 and 5 up differ in Polish.
    row("en one", "", one, "  08:30 295x23: finished in 1 min 40 s, 5 mistakes, 2 hints");
    row("en unfinished", "", Record(),
        "  08:32 140x32: left unfinished after 0 steps, 0 mistakes, 1 hint");
    row("en line", "", Record() + "yesterday\r\n", "Rows that could not be read: 1 (line 20)");
    row("de", "de", Record(), "  08:32 140x32: abgebrochen nach 0 Schritten, 0 Fehler, 1 Tipp");
    row("fr", "fr", Record(), "  Exercices : 1 terminé, 1 non terminé");
    row("fr hints", "fr", Record(),
        "  Indices : 1 sur l’erreur, 1 au niveau 1, 1 au niveau 2, 0 au niveau 3");
    row("es", "es", one, "  8:30 295x23: terminado en 1 min 40 s, 5 errores, 2 pistas");
    row("it", "it", Record(), "  Esercizi: 1 finito, 1 non finito");
    row("pt_BR", "pt_BR", Record(), "  Exercícios: 1 concluído, 1 não concluído");
    row("nl", "nl", Record() + "yesterday\r\n", "Onleesbare regels: 1 (regel 20)");
    row("pl one", "pl", Record(),
        "  Podpowiedzi: 1 nazywająca błąd, poziom 1: 1, poziom 2: 1, poziom 3: 0");
    row("pl five", "pl", one, "  08:30 295x23: ukończone w 1 min 40 s, 5 błędów, 2 podpowiedzi");
    row("pl two", "pl", Record() + "yesterday\r\nyesterday\r\n",
        "Nieczytelne wiersze: 2 (wiersze 20, 21)");
}

// Every count takes the form its number asks for in the language.
void SummaryTest::countsTakeTheirPluralForm() {
    QFETCH(QString, language);
    QFETCH(QByteArray, record);
    QFETCH(QString, line);
    const auto translations = Speaking(language);
    const QString text =
        wexo4::Summarise(record, QLocale(language.isEmpty() ? "en_GB" : language), true).text;
    QVERIFY2(text.split('\n').contains(line), qPrintable(text));
}

void SummaryTest::durationsHaveUnits_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("duration");
    QTest::newRow("seconds") << qint64{45} << "45 s";
    QTest::newRow("none") << qint64{0} << "0 s";
    QTest::newRow("minutes") << qint64{760} << "12 min 40 s";
    QTest::newRow("whole minutes") << qint64{180} << "3 min 0 s";
    QTest::newRow("hours") << qint64{3907} << "1 h 5 min";
    QTest::newRow("backwards") << qint64{-5} << "unknown";
}

// Never like a clock time beside the clock time the exercise started at.
void SummaryTest::durationsHaveUnits() {
    QFETCH(qint64, seconds);
    QFETCH(QString, duration);
    QCOMPARE(wexo4::Duration(seconds), duration);
}

void SummaryTest::perLearnerAndDay_data() {
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QString>("expected");
    const QString ben =
        "(no name), Thursday, 5 March 2026\n"
        "  Exercises: 0 finished, 1 left unfinished\n"
        "  Steps right first time: 0 of 0\n"
        "  Mistakes: 0\n"
        "  Hints: 0 naming the mistake, 0 at level 1, 0 at level 2, 0 at level 3\n"
        "  Median time per exercise: -\n"
        "  Highest level reached: -\n";
    const QString adaFirst =
        "Ada, Thursday, 5 March 2026\n"
        "  Exercises: 1 finished, 1 left unfinished\n"
        "  Steps right first time: 2 of 3\n"
        "  Mistakes: 5 (forgot the carry: 2, mistake not identified: 1, times table: 1, other "
        "kinds: 1)\n"
        "  Hints: 1 naming the mistake, 1 at level 1, 1 at level 2, 0 at level 3\n"
        "  Median time per exercise: 1 min 40 s\n"
        "  Highest level reached: 3\n";
    const QString adaFirstDetail =
        "  08:30 295x23: finished in 1 min 40 s, 5 mistakes, 2 hints\n"
        "  08:32 140x32: left unfinished after 0 steps, 0 mistakes, 1 hint\n";
    const QString adaSecond =
        "Ada, Friday, 6 March 2026\n"
        "  Exercises: 1 finished, 0 left unfinished\n"
        "  Steps right first time: 1 of 1\n"
        "  Mistakes: 0\n"
        "  Hints: 0 naming the mistake, 0 at level 1, 0 at level 2, 0 at level 3\n"
        "  Median time per exercise: 30 s\n"
        "  Highest level reached: 3\n";
    const QString adaSecondDetail = "  09:00 123x45: finished in 30 s, 0 mistakes, 0 hints\n";
    // After the learner's last day: 5 x 3 went wrong at its first attempt.
    const QString adaToPractise =
        "  To practise:\n"
        "    Facts not yet mastered: 3 × 5\n";
    QTest::newRow("summary") << false << ben + adaFirst + adaSecond + adaToPractise;
    QTest::newRow("detail")
        << true
        << ben + "  08:30 168x25: left unfinished after 0 steps, 0 mistakes, 0 hints\n" + adaFirst +
               adaFirstDetail + adaSecond + adaSecondDetail + adaToPractise;
}

void SummaryTest::perLearnerAndDay() {
    QFETCH(bool, detail);
    QFETCH(QString, expected);
    const wexo4::Summary summary = wexo4::Summarise(Record(), English(), detail);
    QVERIFY(summary.isRecord);
    QCOMPARE(summary.text, expected);
}

// Cut, shifted, garbled and torn rows, and a quote left open at the end.
void SummaryTest::brokenRowsAreCountedAndNamed() {
    const QByteArray broken = Record() +
                              "2026-03-05T08:33:00+01:00,Ada,140x32\n"
                              "yesterday,Ada,140x32,3x2,3,,,,new-problem,,,,,0,0,10\n"
                              "2026-03-05T08:33:00+01:00,Ada,140x32,3x2,3,,,,dance,,,,,0,0,10\n"
                              "\x89PNG\r\n\x1a\n"
                              "2026-03-05T08:33:00+01:00,Ada,140x32,3x2,3,1,2,0,hint,,,,,9,0,10\n"
                              "2026-03-05T08:33:00+01:00,\"Ada,140x32,3x2\n";
    const wexo4::Summary whole = wexo4::Summarise(Record(), English(), false);
    const wexo4::Summary summary = wexo4::Summarise(broken, English(), false);
    QVERIFY(summary.isRecord);
    // Comparing with the summary of the good rows alone shows that a bad row adds to the count and
    // changes no other figure.
    QCOMPARE(summary.text,
             whole.text + "Rows that could not be read: 7 (lines 20, 21, 22, 23, 24, 25, 26)\n");
}

void SummaryTest::notARecord_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other header") << QByteArray("name,score\nAda,4\n");
    // The length is given because the bytes contain zeros, at the first of which a plain C string
    // would end.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void SummaryTest::notARecord() {
    QFETCH(QByteArray, text);
    QVERIFY(!wexo4::Summarise(text, English(), false).isRecord);
}

void SummaryTest::lastRungOfTheLearner() {
    QCOMPARE(wexo4::LastRungReached(Record(), "Ada"), std::optional<int>(3));
    QCOMPARE(wexo4::LastRungReached(Record(), ""), std::nullopt);
    QCOMPARE(wexo4::LastRungReached(Record(), "Eve"), std::nullopt);
    QCOMPARE(wexo4::LastRungReached("name\n", "Ada"), std::nullopt);
    const QTemporaryDir dir;
    QFile file(dir.filePath("record.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Record());
    file.close();
    const wexo4::RungFound inFile = wexo4::LastRungReachedIn(file.fileName(), "Ada");
    QVERIFY(!inFile.refused);
    QCOMPARE(inFile.rung, std::optional<int>(3));
    const wexo4::RungFound absent = wexo4::LastRungReachedIn(dir.filePath("none.csv"), "Ada");
    QVERIFY(!absent.refused);
    QCOMPARE(absent.rung, std::nullopt);
}

// A file that is there but no record to read tells nothing of a learner's
// practice, so that recording's refusal, with its reason, is what is said.
void SummaryTest::unreadableRecordFindsNoLearner() {
    const QTemporaryDir dir;
    QFile foreign(dir.filePath("notes.csv"));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write("name,mark\r\nAda,3\r\n");
    foreign.close();
    QVERIFY(QFile::link(dir.filePath("gone.csv"), dir.filePath("dangling.csv")));
    for (const QString& path : {foreign.fileName(), dir.path(), dir.filePath("dangling.csv")}) {
        const wexo4::RungFound found = wexo4::LastRungReachedIn(path, "Ada");
        QVERIFY2(found.refused, qPrintable(path));
        QCOMPARE(found.rung, std::nullopt);
    }
}

// A name typed again with another case, spaces round it or its accent
// composed otherwise is the same learner; another name is not.
void SummaryTest::learnerMatchedAsAPersonWould_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("as recorded") << QString("Ali Çelik") << true;
    QTest::newRow("case and spaces") << QString("  ali çelik ") << true;
    QTest::newRow("combining cedilla") << QString("ALI C\u0327ELIK") << true;
    QTest::newRow("another name") << QString("Ali Celik") << false;
}

void SummaryTest::learnerMatchedAsAPersonWould() {
    QFETCH(QString, asked);
    QFETCH(bool, found);
    const QByteArray record =
        wexo4::HeaderRow(1) +
        "2026-03-05T08:30:00+01:00,Ali Çelik,12x3,2x1,4,,,,new-problem,,,,,0,0,0\r\n";
    QCOMPARE(wexo4::LastRungReached(record, asked), found ? std::optional<int>(4) : std::nullopt);
}

// A name, an exercise and a mistake written into the record by anyone, with
// escapes that would clear the terminal, set its title or turn the line
// round: printed with the escapes visible, the name still there.
void SummaryTest::textsFromTheRecordShowPlainly() {
    const QByteArray hostile = wexo4::HeaderRow(1) +
                               "2026-03-05T08:30:00+01:00,\x1b]0;owned\x07"
                               "Ada\x1b[2J\xe2\x80\xae,"
                               "295x23\x08\x7f,3x2,,,,,new-problem,,,,,0,0,0\r\n"
                               "2026-03-05T08:30:01+01:00,\x1b]0;owned\x07"
                               "Ada\x1b[2J\xe2\x80\xae,"
                               "295x23\x08\x7f,3x2,,1,1,0,digit,4,wrong,,\x1b[31m,0,-1,0\r\n";
    const wexo4::Summary summary = wexo4::Summarise(hostile, English(), true);
    QVERIFY(summary.isRecord);
    for (const QChar character : summary.text) {
        QVERIFY2(character == '\n' || (character.category() != QChar::Other_Control &&
                                       character.unicode() != 0x202e),
                 qPrintable(QString::number(character.unicode(), 16)));
    }
    QVERIFY2(summary.text.startsWith("\\x1b]0;owned\\x07Ada\\x1b[2J\\u202e, Thursday"),
             qPrintable(summary.text));
    QVERIFY2(summary.text.contains("295x23\\x08\\x7f: left unfinished"), qPrintable(summary.text));
    QVERIFY2(summary.text.contains("kind not known: 1"), qPrintable(summary.text));
}

// A quote that opens a field and is never closed makes that row unreadable,
// and no other: the rows after it are all read.
void SummaryTest::strayQuoteLosesOnlyItsRow() {
    QByteArray record =
        wexo4::HeaderRow(1) +
        "2026-03-05T08:30:00+01:00,Ada,295x23,3x2,,,,,new-problem,,,,,0,0,0\r\n"
        "2026-03-05T08:30:01+01:00,\"Ada the Great,295x23,3x2,,,,,hint,,,,,0,0,0\r\n";
    for (int exercise = 0; exercise < 1000; ++exercise) {
        record +=
            "2026-03-05T09:00:00+01:00,Ada,123x45,3x2,3,,,,new-problem,,,,,0,0,0\r\n"
            "2026-03-05T09:00:30+01:00,Ada,123x45,3x2,3,10,3,3,digit,5,right,yes,,0,4,4\r\n";
    }
    const QString text = wexo4::Summarise(record, English(), false).text;
    QVERIFY2(text.contains("  Exercises: 1000 finished, 1 left unfinished\n"), qPrintable(text));
    QVERIFY2(text.endsWith("Rows that could not be read: 1 (line 3)\n"), qPrintable(text));
}

// A record as the program writes it (CR LF), as a spreadsheet saves it (LF
// alone), the two mixed, and the last row without its line end.
void SummaryTest::everyLineEndReadsAlike_data() {
    QTest::addColumn<QByteArray>("record");
    const QByteArray crlf = Record();
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray mixed;
    int line = 0;
    for (const QByteArray& row : crlf.split('\n')) {
        if (!row.isEmpty()) {
            mixed += (line++ % 2 == 0 ? row : row.chopped(1)) + '\n';
        }
    }
    QTest::newRow("CR LF") << crlf;
    QTest::newRow("LF") << lf;
    QTest::newRow("both") << mixed;
    QTest::newRow("no line end at the end") << crlf.chopped(2);
    QTest::newRow("a CR alone at the end") << crlf.chopped(1);
    QTest::newRow("no byte-order mark") << crlf.mid(3);
}

void SummaryTest::everyLineEndReadsAlike() {
    QFETCH(QByteArray, record);
    QCOMPARE(wexo4::Summarise(record, English(), true).text,
             wexo4::Summarise(Record(), English(), true).text);
}

// Every offset the writer can write reads back as the same moment, seconds
// of the offset and offsets of a day or more included.
void SummaryTest::everyOffsetReadsBack() {
    const QDateTime utc(QDate(2026, 3, 5), QTime(8, 30, 15), Qt::UTC);
    constexpr int Largest = 99 * 3600 + 59 * 60 + 59;
    for (int offset = -Largest; offset <= Largest; offset += 7) {
        const QDateTime local = utc.toOffsetFromUtc(offset);
        const QString written = wexo4::RecordTime(local);
        const std::optional<QDateTime> read = wexo4::ReadRecordTime(written.toLatin1());
        QVERIFY2(read && *read == utc && read->offsetFromUtc() == offset, qPrintable(written));
    }
    QCOMPARE(wexo4::RecordTime(utc.toOffsetFromUtc(-(5 * 3600 + 30 * 60 + 45))),
             QString("2026-03-05T02:59:30-05:30:45"));
    QCOMPARE(wexo4::RecordTime(utc.toOffsetFromUtc(24 * 3600 + 59 * 60 + 59)),
             QString("2026-03-06T09:30:14+24:59:59"));
}

void SummaryTest::rowsWithLargeOffsetsAreRead() {
    const QByteArray record =
        wexo4::HeaderRow(1) +
        "2026-03-05T08:30:00+24:59:59,Ada,123x45,3x2,3,,,,new-problem,,,,,0,0,0\r\n"
        "2026-03-05T08:30:30+24:59:59,Ada,123x45,3x2,3,10,3,3,digit,5,right,yes,,0,4,4\r\n"
        "2026-03-05T08:31:00-05:30:45,Ada,123x45,3x2,3,,,,quit,,,,,,,4\r\n";
    const QString text = wexo4::Summarise(record, English(), true).text;
    QVERIFY2(text.contains("finished in 30 s"), qPrintable(text));
    QVERIFY2(!text.contains("could not be read"), qPrintable(text));
}

// A clock set back between the start and the end of an exercise.
void SummaryTest::backwardsTimeIsUnknown() {
    const QByteArray record =
        wexo4::HeaderRow(1) +
        "2026-03-05T09:00:05+01:00,Ada,123x45,3x2,3,,,,new-problem,,,,,0,0,0\r\n"
        "2026-03-05T09:00:00+01:00,Ada,123x45,3x2,3,10,3,3,digit,5,right,yes,,0,4,4\r\n"
        "2026-03-05T10:00:00+01:00,Ada,140x32,3x2,3,,,,new-problem,,,,,0,0,4\r\n"
        "2026-03-05T09:59:00+01:00,Ada,140x32,3x2,3,10,3,3,digit,5,right,yes,,0,4,8\r\n";
    const QString text = wexo4::Summarise(record, English(), true).text;
    QVERIFY2(text.contains("09:00 123x45: finished in unknown,"), qPrintable(text));
    QVERIFY2(text.contains("Median time per exercise: unknown\n"), qPrintable(text));
    QVERIFY2(!text.contains("-"), qPrintable(text));
}

// Taking a wrong digit out puts a slip right: it is no second mistake,
// whether the record says so in its column or, in the first version, by a
// box left empty.
void SummaryTest::correctionsAreNoMistakes_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("first version")
        << wexo4::HeaderRow(1) +
               "2026-03-05T09:00:00+01:00,Ada,123x45,3x2,3,,,,new-problem,,,,,0,0,0\r\n"
               "2026-03-05T09:00:01+01:00,Ada,123x45,3x2,3,1,1,0,digit,4,wrong,,times-table,0,-1,"
               "0\r\n"
               "2026-03-05T09:00:02+01:00,Ada,123x45,3x2,3,1,1,0,digit,,wrong,,,0,-1,0\r\n"
               "2026-03-05T09:00:03+01:00,Ada,123x45,3x2,3,1,1,0,digit,5,right,,,0,4,4\r\n";
    QTest::newRow("second version")
        << wexo4::HeaderRow(2) +
               "2026-03-05T09:00:00+01:00,2026-03-05T09:00:00,Ada,123x45,3x2,3,,,,new-problem,,,,,,"
               "0,0,0\r\n"
               "2026-03-05T09:00:01+01:00,2026-03-05T09:00:01,Ada,123x45,3x2,3,1,1,0,digit,45,"
               "wrong,,,"
               "whole-number,0,-1,0\r\n"
               "2026-03-05T09:00:02+01:00,2026-03-05T09:00:02,Ada,123x45,3x2,3,1,1,0,digit,4,wrong,"
               "yes,,"
               ",0,-1,0\r\n"
               "2026-03-05T09:00:03+01:00,2026-03-05T09:00:03,Ada,123x45,3x2,3,1,1,0,digit,,wrong,"
               "yes,,,"
               "0,-1,0\r\n"
               "2026-03-05T09:00:04+01:00,2026-03-05T09:00:04,Ada,123x45,3x2,3,1,1,0,digit,5,right,"
               ",,,0,"
               "4,4\r\n";
}

void SummaryTest::correctionsAreNoMistakes() {
    QFETCH(QByteArray, record);
    const QString text = wexo4::Summarise(record, English(), true).text;
    QVERIFY2(text.contains(QRegularExpression("  Mistakes: 1 \\([a-z ]+: 1\\)\n")),
             qPrintable(text));
    QVERIFY2(text.contains("Steps right first time: 0 of 1"), qPrintable(text));
    QVERIFY2(text.contains("left unfinished after 1 step, 1 mistake, 0 hints"), qPrintable(text));
}

// The file --summary names, or the default one under XDG_DATA_HOME.
void SummaryTest::fullSummaryTellsWhatIsLeftOut_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told");  // the line's words before the count
    QTest::newRow("en") << ""
                        << "Rows not summarised, as the summary was full: ";
    QTest::newRow("de") << "de"
                        << "Nicht in die Übersicht aufgenommene Zeilen, da sie voll war: ";
    QTest::newRow("fr") << "fr"
                        << "Lignes non résumées, le résumé étant plein\u00a0: ";
    QTest::newRow("es") << "es"
                        << "Filas no resumidas, porque el resumen estaba lleno: ";
    QTest::newRow("it") << "it"
                        << "Righe non riassunte, perché il riepilogo era pieno: ";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Linhas não resumidas, pois o resumo estava cheio: ";
    QTest::newRow("nl") << "nl"
                        << "Regels niet in het overzicht, omdat het vol was: ";
    QTest::newRow("pl") << "pl"
                        << "Wiersze pominięte, bo podsumowanie było pełne: ";
}

// More learners than a summary holds, after a class: the class and the
// learners met first are summarised as ever, with and without the detail,
// and the rows of the rest are counted and told, in the teacher's language.
void SummaryTest::fullSummaryTellsWhatIsLeftOut() {
    QFETCH(QString, language);
    QFETCH(QString, told);
    const auto translations = Speaking(language);
    const QLocale locale(language.isEmpty() ? "en_GB" : language);
    for (const bool detail : {false, true}) {
        const QString whole = wexo4::Summarise(Record(), locale, detail).text;
        const QString text = wexo4::Summarise(RecordOfManyLearners(), locale, detail).text;
        QVERIFY(text.startsWith(whole));
        const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        const QRegularExpression heading("^L[0-9]{5}, ");
        const auto summarised = std::count_if(lines.begin(), lines.end(), [&](const QString& line) {
            return heading.match(line).hasMatch();
        });
        QVERIFY2(summarised > 1000 && summarised < ManyLearners,
                 qPrintable(QString::number(summarised)));
        QVERIFY(text.contains('\n' + Numbered("L", summarised - 1) + ", "));
        QVERIFY(!text.contains('\n' + Numbered("L", summarised) + ", "));
        QCOMPARE(lines.last(), told + QString::number(ManyLearners - summarised));
        QVERIFY(!whole.contains(told));
    }
}

// More learners than the list holds: those met first are listed, in order.
void SummaryTest::learnersListedWithinBounds() {
    constexpr int learners = 60000;
    QByteArray record = wexo4::HeaderRow(1);
    for (int learner = 0; learner < learners; ++learner) {
        record += "2026-03-07T08:30:00+01:00," + Numbered("N", learner).toUtf8() +
                  ",295x23,3x2,2,,,,new-problem,,,,,0,0,0\r\n";
    }
    QBuffer buffer(&record);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QStringList listed = wexo4::LearnersNamed(buffer);
    QVERIFY2(listed.size() > 10000 && listed.size() < learners,
             qPrintable(QString::number(listed.size())));
    for (qsizetype learner = 0; learner < listed.size(); ++learner) {
        QCOMPARE(listed[learner], Numbered("N", learner));
    }
}

// The detail keeps a short name in little room and a longer or foreign one
// whole: each line names its exercise as the record did.
void SummaryTest::exercisesNamedInTheDetailAsRecorded() {
    const QStringList names{"9999x999", "295×23", "1234567x1234", "ä", ""};
    QByteArray record = wexo4::HeaderRow(1);
    for (const QString& name : names) {
        record += "2026-03-05T08:30:00+01:00,Ada," + name.toUtf8() +
                  ",3x2,2,,,,new-problem,,,,,0,0,0\r\n";
    }
    const QString text = wexo4::Summarise(record, English(), true).text;
    for (const QString& name : names) {
        QVERIFY2(text.contains("  08:30 " + name + ": left unfinished after 0 steps"),
                 qPrintable(name + " missing from\n" + text));
    }
}

// The file --summary names, or the default one under XDG_DATA_HOME.
void SummaryTest::answerForAFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("exitCode");
    // The leading line end requires this heading to start a line further down, after the blocks
    // that precede Ada's second day.
    const QString ada = "\nAda, Friday, ";
    QTest::newRow("named") << "mine.csv" << Record() << ada << 0;
    QTest::newRow("default") << "" << Record() << ada << 0;
    // Empty contents mean that no file is written, which makes this the case of a file that cannot
    // be read.
    QTest::newRow("missing") << "none.csv" << QByteArray() << "wexo4: cannot read %1: " << 1;
    QTest::newRow("not a record") << "mine.csv" << QByteArray("a,b\r\n")
                                  << "wexo4: %1 is not a record of this program\n"
                                  << 1;
}

void SummaryTest::answerForAFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, answer);
    QFETCH(int, exitCode);
    const QTemporaryDir dir;
    // Set before the call, so that the default path falls inside the temporary directory and not
    // in the user's own data.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    const QString path = dir.filePath(name.isEmpty() ? "wexo4/record.csv" : name);
    QDir().mkpath(QFileInfo(path).path());
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // An empty name passes an empty path, which asks for the default file; the record was put at
    // wexo4/record.csv for that case.
    const wexo4::CommandLineAnswer got =
        wexo4::AnswerSummary(name.isEmpty() ? QString() : path, false, "");
    QCOMPARE(got.exitCode, exitCode);
    QCOMPARE(got.isError, exitCode != 0);
    // The error texts carry %1 for the path, known only once the directory exists. The reason the
    // system gives after "cannot read" varies, so the text is searched and not compared whole.
    QVERIFY2(got.text.contains(answer.arg(path)), qPrintable(got.text));
}

QTEST_GUILESS_MAIN(SummaryTest)
#include "test_summary.moc"
