#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "language/Translations.h"
#include "record/ClassProgress.h"
#include "record/LearnerRecord.h"
#include "record/RecordFormat.h"
#include "record/Report.h"
#include "support/ClassRecord.h"

namespace {

// A class in two records, with this week beginning on Monday 4 January 2027:
// Ada finishes two exercises and abandons one on Tuesday (one after a pause
// of 18 minutes), and comes back on Wednesday in the other record, typed
// "  ada " there; Ben works one exercise with a hint last week; Cy poses one
// in December and quits. One row of the first record is no row at all.
QByteArray ClassRecord() {
    return wexo4::HeaderRow(1) +
           "2027-01-05T10:00:00+01:00,Ada,295x23,3x2,2,,,,new-problem,,,,,0,0,0\r\n"
           "2027-01-05T10:00:10+01:00,Ada,295x23,3x2,2,1,1,0,box,,right,,,0,4,4\r\n"
           "2027-01-05T10:00:20+01:00,Ada,295x23,3x2,2,1,1,0,digit,4,wrong,,forgot-carry,0,-1,3\r\n"
           "2027-01-05T10:00:30+01:00,Ada,295x23,3x2,2,1,1,0,digit,5,right,,,0,4,7\r\n"
           "2027-01-05T10:00:40+01:00,Ada,295x23,3x2,2,2,1,1,box,,right,,,0,4,11\r\n"
           "2027-01-05T10:00:50+01:00,Ada,295x23,3x2,2,2,1,1,digit,8,right,yes,,0,4,15\r\n"
           "2027-01-05T10:01:00+01:00,Ada,140x32,3x2,3,,,,new-problem,,,,,0,0,15\r\n"
           "2027-01-05T10:01:10+01:00,Ada,140x32,3x2,3,1,1,0,digit,1,wrong,,forgot-carry,0,-1,"
           "14\r\n"
           "not a row of this record\r\n"
           "2027-01-05T10:02:00+01:00,Ada,123x45,3x2,3,,,,new-problem,,,,,0,0,14\r\n"
           "2027-01-05T10:20:00+01:00,Ada,123x45,3x2,3,1,1,0,box,,right,,,0,4,18\r\n"
           "2027-01-05T10:20:05+01:00,Ada,123x45,3x2,3,1,1,0,digit,5,right,yes,,0,4,22\r\n"
           "2026-12-29T16:00:00+01:00,Ben,12x3,2x1,1,,,,new-problem,,,,,0,0,0\r\n"
           "2026-12-29T16:00:30+01:00,Ben,12x3,2x1,1,1,1,0,hint,,,,,1,0,0\r\n"
           "2026-12-29T16:01:00+01:00,Ben,12x3,2x1,1,1,1,0,digit,6,right,yes,,1,2,2\r\n"
           "2026-12-01T12:00:00+01:00,Cy,45x6,2x1,1,,,,new-problem,,,,,0,0,0\r\n"
           "2026-12-01T12:00:09+01:00,Cy,45x6,2x1,1,,,,quit,,,,,,,0\r\n";
}

QByteArray OtherRecord() {
    return wexo4::HeaderRow(1) +
           "2027-01-06T09:00:00+01:00,  ada ,27x8,2x1,4,,,,new-problem,,,,,0,0,0\r\n"
           "2027-01-06T09:00:10+01:00,  ada ,27x8,2x1,4,1,1,0,digit,4,wrong,,times-table,0,-1,0\r\n"
           "2027-01-06T09:00:20+01:00,  ada ,27x8,2x1,4,1,1,0,digit,6,right,yes,,0,4,4\r\n";
}

QDate Today() {
    return {2027, 1, 6};
}

// The class of the records, each read as a stream.
wexo4::ClassProgress ClassOf(const QList<std::pair<QString, QByteArray>>& records,
                             Qt::DayOfWeek firstDay = Qt::Monday,
                             const wexo4::Period& period = {}) {
    std::vector<std::unique_ptr<QBuffer>> buffers;
    QList<wexo4::RecordText> texts;
    for (const auto& [name, contents] : records) {
        buffers.push_back(std::make_unique<QBuffer>());
        buffers.back()->setData(contents);
        buffers.back()->open(QIODevice::ReadOnly);
        texts.append({name, buffers.back().get()});
    }
    return wexo4::ReadClassProgress(texts, period.last.isValid() ? period.last : Today(), firstDay,
                                    period);
}

wexo4::ClassProgress TheClass(const wexo4::Period& period = {}) {
    return ClassOf({{"class.csv", ClassRecord()}, {"other.csv", OtherRecord()}}, Qt::Monday,
                   period);
}

const wexo4::LearnerProgress* Named(const wexo4::ClassProgress& progress, const QString& name) {
    for (const wexo4::LearnerProgress& learner : progress.learners) {
        if (learner.name == name) {
            return &learner;
        }
    }
    return nullptr;
}

// The class table's line of what the learner should practise, under their numbers.
bool PractiseLineSays(const QString& page, const QString& text) {
    return page.contains(QRegularExpression(
        R"(<td class="p" colspan="7" headers="class-practise learner-\d+-row">)" +
        QRegularExpression::escape(text.toHtmlEscaped()) + "</td>"));
}

QString PageOf(const wexo4::ClassProgress& progress, const QLocale& locale) {
    return wexo4::ReportHtml(
        progress, {locale, locale.bcp47Name(), QDateTime(Today(), QTime(12, 0)), {"class.csv"}});
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void learnersCountedFromTheRows_data();
    void learnersCountedFromTheRows();
    void needsHelpFirstAndUnreadableRowsNamed();
    void mistakesAndFactsThatRepeat();
    void namedMistakesWithoutAModel();
    void correctionsAreNoSlips();
    void hostileTextsShowAsText_data();
    void hostileTextsShowAsText();
    void localeForms_data();
    void localeForms();
    void aPeriodCountsItsDaysAlone_data();
    void aPeriodCountsItsDaysAlone();
    void aPeriodOnThePage_data();
    void aPeriodOnThePage();
    void recordsFromFilesAndFolders();
    void writtenToTheCacheOrOutput();
    void classOfThirtyFitsTheBudget();
    void lastExercisesAndTheFirstLevelByStart();
    void fullReportTellsWhatIsLeftOut();
};

// Each learner's numbers, as a teacher would count them from the rows.
void ReportTest::learnersCountedFromTheRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("abandoned");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("firstRung");
    QTest::addColumn<int>("topRung");
    QTest::addColumn<QList<int>>("weeks");  // this week's steps and right, then last week's
    QTest::addColumn<QDateTime>("lastSeen");
    // Ada: 50 s, 10 s, 5 s (the pause left out) and 20 s; steps 2 + 1 + 1 + 1,
    // right at the first try 1 + 0 + 1 + 0; named as she was last typed.
    QTest::newRow("Ada in two records")
        << "ada" << 2 << 3 << 1 << qint64{85} << 2 << 4 << QList<int>{5, 2, 0, 0}
        << QDateTime::fromString("2027-01-06T09:00:20+01:00", Qt::ISODate);
    QTest::newRow("Ben helped last week")
        << "Ben" << 1 << 1 << 0 << qint64{60} << 1 << 1 << QList<int>{0, 0, 1, 0}
        << QDateTime::fromString("2026-12-29T16:01:00+01:00", Qt::ISODate);
    QTest::newRow("Cy quit at once")
        << "Cy" << 1 << 0 << 1 << qint64{0} << 1 << 1 << QList<int>{0, 0, 0, 0}
        << QDateTime::fromString("2026-12-01T12:00:09+01:00", Qt::ISODate);
}

void ReportTest::learnersCountedFromTheRows() {
    QFETCH(QString, name);
    QFETCH(int, days);
    QFETCH(int, finished);
    QFETCH(int, abandoned);
    QFETCH(qint64, seconds);
    QFETCH(int, firstRung);
    QFETCH(int, topRung);
    QFETCH(QList<int>, weeks);
    QFETCH(QDateTime, lastSeen);
    const wexo4::ClassProgress progress = TheClass();
    QCOMPARE(progress.learners.size(), std::size_t{3});
    const wexo4::LearnerProgress* learner = Named(progress, name);
    QVERIFY(learner);
    QCOMPARE(static_cast<int>(learner->days.size()), days);
    QCOMPARE(learner->Finished(), finished);
    int left = 0;
    for (const wexo4::DayProgress& day : learner->days) {
        left += day.abandoned;
    }
    QCOMPARE(left, abandoned);
    QCOMPARE(static_cast<int>(learner->exercises.size()), finished + abandoned);
    QCOMPARE(learner->Seconds(), seconds);
    QCOMPARE(learner->FirstRung(), std::optional<int>(firstRung));
    QCOMPARE(learner->TopRung(), std::optional<int>(topRung));
    QCOMPARE((QList<int>{learner->thisWeek.steps, learner->thisWeek.right, learner->lastWeek.steps,
                         learner->lastWeek.right}),
             weeks);
    QCOMPARE(learner->lastSeen, lastSeen);
}

void ReportTest::needsHelpFirstAndUnreadableRowsNamed() {
    const wexo4::ClassProgress progress = TheClass();
    QStringList order;
    for (const wexo4::LearnerProgress& learner : progress.learners) {
        order << learner.name;
    }
    // Ada practised this week; of the others Cy has been away longest.
    QCOMPARE(order, (QStringList{"ada", "Cy", "Ben"}));
    QCOMPARE(progress.unreadableCount, 1);
    QCOMPARE(progress.unreadable.size(), 1);
    QCOMPARE(progress.unreadable.front().record, QString("class.csv"));
    QCOMPARE(progress.unreadable.front().line, qint64{10});
    QCOMPARE(progress.first, QDate(2026, 12, 1));
    QCOMPARE(progress.last, Today());
    QCOMPARE(progress.thisWeek, QDate(2027, 1, 4));
    const QString page = PageOf(progress, QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(page.contains("class.csv, line 10"));
    const qsizetype ada = page.indexOf("#learner-1\">ada<");
    QVERIFY(ada > 0 && ada < page.indexOf(">Cy<") && page.indexOf(">Cy<") < page.indexOf(">Ben<"));
}

void ReportTest::mistakesAndFactsThatRepeat() {
    const wexo4::ClassProgress progress = TheClass();
    const wexo4::LearnerProgress* ada = Named(progress, "ada");
    QVERIFY(ada);
    QCOMPARE(ada->mistakes.size(), std::size_t{2});
    QCOMPARE(ada->mistakes.at("forgot-carry").answers, 2);
    QCOMPARE(ada->mistakes.at("forgot-carry").last, QDate(2027, 1, 5));
    QCOMPARE(ada->mistakes.at("times-table").answers, 1);
    // 27 x 8: the first line's ones multiply 7 by 8.
    QCOMPARE(ada->facts.size(), std::size_t{1});
    QCOMPARE(ada->facts.begin()->first, (wexo4::FactKey{7, 8}));
    // What to practise is what the learner model says: on the learner's page
    // its first two bugs with their answers and three facts; in the class
    // table, so that a line holds it, the bugs' words and the facts alone.
    const QStringList modelSays = wexo4::ToPractise(ada->model, 2, 3);
    QVERIFY(!modelSays.isEmpty());
    const wexo4::BriefPractice brief = wexo4::BriefToPractise(ada->model, 2, 3);
    QVERIFY(!brief.facts.isEmpty());
    const QString page = PageOf(progress, QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY2(page.contains("To practise: " + modelSays.join("; ").toHtmlEscaped() + ".</p>"),
             qPrintable(modelSays.join("; ")));
    const QString line =
        (brief.bugs + QStringList{"the facts " + brief.facts.join(", ")}).join("; ");
    QVERIFY2(PractiseLineSays(page, line), qPrintable(line));
    QVERIFY(page.contains("<td class=\"m\">times table</td>"));
}

// Where the model has nothing to say, as of rows whose exercise it cannot
// read, the named mistakes that repeated of late are what to practise.
void ReportTest::namedMistakesWithoutAModel() {
    const QByteArray record = wexo4::HeaderRow(1) +
                              "2027-01-05T10:00:00+01:00,Ada,?,3x2,2,,,,new-problem,,,,,0,0,0\r\n"
                              "2027-01-05T10:00:10+01:00,Ada,?,3x2,2,1,1,0,digit,4,wrong,,"
                              "forgot-carry,0,-1,0\r\n"
                              "2027-01-05T10:00:20+01:00,Ada,?,3x2,2,1,1,0,digit,4,wrong,,"
                              "forgot-carry,0,-1,0\r\n";
    const wexo4::ClassProgress progress = ClassOf({{"odd.csv", record}});
    QVERIFY(wexo4::ToPractise(progress.learners.front().model).isEmpty());
    const QString page = PageOf(progress, QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(PractiseLineSays(page, "forgot the carry"));
}

// A wrong digit taken out again puts a slip right: the slip counts once, the
// correction not at all, and a step with a correction alone stays right.
void ReportTest::correctionsAreNoSlips() {
    const QByteArray record =
        wexo4::HeaderRow(2) +
        "2027-01-05T10:00:00+01:00,2027-01-05 "
        "10:00:00,Ada,295x23,3x2,2,,,,new-problem,,,,,,0,0,0\r\n"
        "2027-01-05T10:00:10+01:00,2027-01-05 "
        "10:00:10,Ada,295x23,3x2,2,1,1,0,digit,4,wrong,,,forgot-carry,0,-1,0\r\n"
        "2027-01-05T10:00:12+01:00,2027-01-05 "
        "10:00:12,Ada,295x23,3x2,2,1,1,0,digit,,wrong,yes,,,0,-1,0\r\n"
        "2027-01-05T10:00:15+01:00,2027-01-05 "
        "10:00:15,Ada,295x23,3x2,2,1,1,0,digit,5,right,,,,0,4,4\r\n"
        "2027-01-05T10:00:20+01:00,2027-01-05 "
        "10:00:20,Ada,295x23,3x2,2,2,1,1,digit,,wrong,yes,,,0,-1,3\r\n"
        "2027-01-05T10:00:25+01:00,2027-01-05 "
        "10:00:25,Ada,295x23,3x2,2,2,1,1,digit,8,right,,yes,,0,4,7\r\n";
    const wexo4::ClassProgress progress = ClassOf({{"v2.csv", record}});
    QCOMPARE(progress.unreadableCount, 0);
    QCOMPARE(progress.learners.size(), std::size_t{1});
    const wexo4::ExerciseProgress& exercise = progress.learners.front().exercises.front();
    QVERIFY(exercise.finished);
    QCOMPARE(exercise.wrongDigits, 1);
    QCOMPARE(exercise.firstTries.steps, 2);
    QCOMPARE(exercise.firstTries.right, 1);
    QCOMPARE(progress.learners.front().mistakes.at("forgot-carry").answers, 1);
}

// Names and typed texts as anyone may write them into a record.
void ReportTest::hostileTextsShowAsText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("script") << "<script>alert(1)</script>"
                            << "&lt;script&gt;alert(1)&lt;/script&gt;";
    QTest::newRow("attribute") << "\"><img src=x onerror=alert(1)>"
                               << "&quot;&gt;&lt;img src=x onerror=alert(1)&gt;";
    // The escape, and a mark that would turn the text round.
    QTest::newRow("ampersand and controls")
        << QString("Ada &amp; \x1b[2J") + QChar(0x202e) << "Ada &amp;amp; \\x1b[2J\\u202e";
}

void ReportTest::hostileTextsShowAsText() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QString field = name;
    field.replace('"', "\"\"");
    const QByteArray row = "2027-01-05T10:00:00+01:00,\"" + field.toUtf8() +
                           "\",\"<b>1x2\",3x2,2,,,,new-problem,,,,,0,0,0\r\n";
    const QByteArray record = wexo4::HeaderRow(1) + row;
    const wexo4::ClassProgress progress = ClassOf({{"<i>.csv", record}});
    const QString page = wexo4::ReportHtml(
        progress, {QLocale(QLocale::English), "en", QDateTime(Today(), QTime(12, 0)), {"<i>.csv"}});
    QVERIFY2(page.contains(shown), qPrintable(page));
    for (const char* markup : {"<script", "<img", "<b>", "<i>", "\x1b"}) {
        QVERIFY2(!page.contains(markup), markup);
    }
    QVERIFY(page.contains("&lt;b&gt;1x2") && page.contains("&lt;i&gt;.csv"));
}

// The numbers and dates in the locale's forms, the words in its language;
// Polish groups the digits of five or more only.
void ReportTest::localeForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("German") << "de" << QStringList{"lang=\"de\"", ">Fortschrittsbericht<",
                                                   "1.234 × 56",  "06.01.27",
                                                   "50 % von 4",  "Montag, 4. Januar 2027"};
    QTest::newRow("Polish") << "pl" << QStringList{"lang=\"pl\"", ">Raport postępów<",
                                                   "1234 × 56",   "6.01.2027",
                                                   "50% z 4",     "poniedziałek, 4 stycznia 2027"};
}

void ReportTest::localeForms() {
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    QProcessEnvironment environment;
    environment.insert("LANG", language + ".UTF-8");
    const wexo4::Translations translations(environment);
    QCOMPARE(translations.Language(), language);
    const QByteArray record =
        ClassRecord() + "2027-01-06T09:00:00+01:00,Ada,1234x56,4x2,5,,,,new-problem,,,,,0,0,0\r\n";
    const QLocale locale(language);
    const wexo4::ClassProgress progress = ClassOf({{"class.csv", record}}, locale.firstDayOfWeek());
    const QString page = wexo4::ReportHtml(
        progress, {locale, language, QDateTime(Today(), QTime(12, 0)), {"class.csv"}});
    for (const QString& text : shown) {
        QVERIFY2(page.contains(text), qPrintable(text + "\n" + page));
    }
}

// A period counts the days in it alone: rows after it count for nothing;
// rows before it give the level reached before it, from which the change is
// told, and the day last seen; a learner with none in it is listed, with no
// day practised.
void ReportTest::aPeriodCountsItsDaysAlone_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("finished");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("startRung");
    QTest::addColumn<int>("topRung");
    QTest::addColumn<QList<int>>("thisWeek");  // steps, right
    QTest::addColumn<QDateTime>("lastSeen");
    const auto at = [](const char* time) { return QDateTime::fromString(time, Qt::ISODate); };
    // Ada's two days cut in half: on the second she works 27 x 8 at level 4
    // for 20 s, one step, wrong; before it she reached level 3.
    QTest::newRow("Ada's second day")
        << QDate(2027, 1, 6) << QDate(2027, 1, 6) << "ada" << 1 << 1 << qint64{20} << 3 << 4
        << QList<int>{1, 0} << at("2027-01-06T09:00:20+01:00");
    // Her first day alone: 50 s, 10 s and 5 s, levels 2 and 3, named as she
    // was typed then; the second day's rows are after the period.
    QTest::newRow("Ada's first day")
        << QDate() << QDate(2027, 1, 5) << "Ada" << 1 << 2 << qint64{65} << 2 << 3
        << QList<int>{4, 2} << at("2027-01-05T10:20:05+01:00");
    QTest::newRow("Ben not in the period")
        << QDate(2027, 1, 4) << QDate() << "Ben" << 0 << 0 << qint64{0} << 1 << 1
        << QList<int>{0, 0} << at("2026-12-29T16:01:00+01:00");
    QTest::newRow("Cy long before it")
        << QDate(2026, 12, 29) << QDate(2027, 1, 6) << "Cy" << 0 << 0 << qint64{0} << 1 << 1
        << QList<int>{0, 0} << at("2026-12-01T12:00:09+01:00");
}

void ReportTest::aPeriodCountsItsDaysAlone() {
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, name);
    QFETCH(int, days);
    QFETCH(int, finished);
    QFETCH(qint64, seconds);
    QFETCH(int, startRung);
    QFETCH(int, topRung);
    QFETCH(QList<int>, thisWeek);
    QFETCH(QDateTime, lastSeen);
    const wexo4::ClassProgress progress = TheClass({first, last});
    QCOMPARE(progress.learners.size(), std::size_t{3});
    const wexo4::LearnerProgress* learner = Named(progress, name);
    QVERIFY(learner);
    QCOMPARE(static_cast<int>(learner->days.size()), days);
    QCOMPARE(learner->Finished(), finished);
    QCOMPARE(learner->Seconds(), seconds);
    for (const wexo4::ExerciseProgress& exercise : learner->exercises) {
        QVERIFY((!first.isValid() || exercise.start.date() >= first) &&
                (!last.isValid() || exercise.start.date() <= last));
    }
    QCOMPARE(learner->StartRung(), std::optional<int>(startRung));
    QCOMPARE(learner->TopRung(), std::optional<int>(topRung));
    QCOMPARE((QList<int>{learner->thisWeek.steps, learner->thisWeek.right}), thisWeek);
    QCOMPARE(learner->lastWeek.steps, 0);
    QCOMPARE(learner->lastSeen, lastSeen);
}

// The page states the period in the locale's long date form, tells the
// learner who did not practise in it so, and lists no one who came after it.
void ReportTest::aPeriodOnThePage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_GB";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Polish") << "pl_PL";
}

void ReportTest::aPeriodOnThePage() {
    QFETCH(QString, language);
    QProcessEnvironment environment;
    environment.insert("LANG", language + ".UTF-8");
    const wexo4::Translations translations(environment);
    const QLocale locale(language);
    const wexo4::Period period{QDate(2027, 1, 6), QDate(2027, 1, 6)};
    const QString page = PageOf(TheClass(period), locale);
    const QString day = locale.toString(period.first, QLocale::LongFormat);
    const QString made = page.section("<p class=\"made\">", 1).section("</p>", 0, 0);
    QVERIFY2(made.count(day) == 2, qPrintable(made));
    QCOMPARE(page.count("<section id=\"learner-"), 3);
    const QString ben = page.section(">Ben</h2>", 1).section("</section>", 0, 0);
    QVERIFY2(ben.contains(QCoreApplication::translate("wexo4::Report",
                                                      "No exercise worked in this period.")),
             qPrintable(ben));
    QVERIFY(!ben.contains("<svg"));
    // Ada's rows are all of 2027: a period that ends before is no period of hers.
    const wexo4::ClassProgress december = TheClass({{}, QDate(2026, 12, 31)});
    QCOMPARE(december.learners.size(), std::size_t{2});
    QVERIFY(!Named(december, "Ada") && !Named(december, "ada"));
}

// Files named, folders of records, and what is refused.
void ReportTest::recordsFromFilesAndFolders() {
    const QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    const auto write = [&dir](const QString& name, const QByteArray& contents) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    write("class/a.csv", ClassRecord());
    write("class/b.csv", OtherRecord());
    write("class/notes.csv", "name,mark\r\n");
    write("class/c.txt", OtherRecord());
    wexo4::ReportRecords records = wexo4::ReadReportRecords({dir.filePath("class")});
    QCOMPARE(records.failure, QString());
    QCOMPARE(records.names, (QStringList{"a.csv", "b.csv"}));
    records = wexo4::ReadReportRecords({dir.filePath("class/b.csv"), dir.filePath("class")});
    QCOMPARE(records.names, (QStringList{"b.csv", "a.csv", "b.csv"}));
    QVERIFY(wexo4::ReadReportRecords({dir.filePath("class/notes.csv")})
                .failure.contains("is not a record of this program"));
    QVERIFY(wexo4::ReadReportRecords({dir.filePath("none.csv")}).failure.contains("cannot read"));
    QVERIFY(QDir().mkpath(dir.filePath("data")));
    QVERIFY(wexo4::ReadReportRecords({dir.filePath("data")}).failure.contains("no record in"));
    QVERIFY(wexo4::ReadReportRecords({}).failure.startsWith("There is no record yet"));
    write("data/wexo4/record.csv", OtherRecord());
    records = wexo4::ReadReportRecords({});
    QCOMPARE(records.failure, QString());
    QCOMPARE(records.names, QStringList{"record.csv"});
}

void ReportTest::writtenToTheCacheOrOutput() {
    const QTemporaryDir dir;
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
    QFile record(dir.filePath("r.csv"));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write(ClassRecord());
    record.close();
    wexo4::CommandLineAnswer answer = wexo4::AnswerReport({record.fileName()}, {}, "");
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.text, dir.filePath("cache/wexo4/report.html") + '\n');
    QFile page(dir.filePath("cache/wexo4/report.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().startsWith("<!DOCTYPE html>"));
    answer = wexo4::AnswerReport({record.fileName()}, dir.filePath("out/page.html"), "");
    QCOMPARE(answer.text, dir.filePath("out/page.html") + '\n');
    answer = wexo4::AnswerReport({record.fileName()}, dir.path(), "");
    QCOMPARE(answer.exitCode, 1);
    QVERIFY2(answer.isError && answer.text.startsWith("wexo4: cannot write"),
             qPrintable(answer.text));
}

// A class of 30 over 20 days, about 100,000 rows, on a page under 300 KB
// with every learner on it (bench_record times it).
void ReportTest::classOfThirtyFitsTheBudget() {
    const QDate firstDay = Today().addDays(-27);
    const wexo4::ClassProgress progress =
        ClassOf({{"class.csv", fakes::ClassRecord(30, 20, firstDay)}});
    QCOMPARE(progress.learners.size(), std::size_t{30});
    QCOMPARE(progress.unreadableCount, 0);
    const QByteArray page =
        PageOf(progress, QLocale(QLocale::English, QLocale::UnitedKingdom)).toUtf8();
    QVERIFY2(page.size() < qsizetype{300} * 1024, qPrintable(QString::number(page.size())));
    QCOMPARE(page.count("<section "), 31);
}

// Ada's exercises in a record whose clock ran backwards: the ones kept are
// the last by when they started, and the level she started at is the one
// of the earliest, whatever order the rows come in.
void ReportTest::lastExercisesAndTheFirstLevelByStart() {
    constexpr int exercises = 25;
    QByteArray record = wexo4::HeaderRow(1);
    for (int exercise = 0; exercise < exercises; ++exercise) {
        const QByteArray start = QDateTime(Today(), QTime(12, 0))
                                     .addSecs(qint64{-60} * exercise)
                                     .toOffsetFromUtc(3600)
                                     .toString(Qt::ISODate)
                                     .toUtf8();
        record += start + ",Ada," + QByteArray::number(100 + exercise) + "x23,3x2," +
                  QByteArray::number(1 + exercise % 10) + ",,,,new-problem,,,,,0,0,0\r\n";
    }
    const wexo4::ClassProgress progress = ClassOf({{"class.csv", record}});
    QCOMPARE(progress.learners.size(), std::size_t{1});
    const wexo4::LearnerProgress& ada = progress.learners.front();
    QStringList kept;
    for (const wexo4::ExerciseProgress& exercise : ada.exercises) {
        kept << exercise.exercise;
    }
    QCOMPARE(kept, (QStringList{"109x23", "108x23", "107x23", "106x23", "105x23", "104x23",
                                "103x23", "102x23", "101x23", "100x23"}));
    QCOMPARE(ada.FirstRung(), std::optional<int>(1 + (exercises - 1) % 10));
    QCOMPARE(progress.leftOut, 0);
}

// More learners than a report holds, after a class: the class and the
// learners met first are read as ever, the rest counted and told on the page.
void ReportTest::fullReportTellsWhatIsLeftOut() {
    constexpr int learners = 2000;
    QByteArray record = ClassRecord();
    for (int learner = 0; learner < learners; ++learner) {
        record += "2027-01-05T11:00:00+01:00,L" + QByteArray::number(learner) +
                  ",295x23,3x2,2,,,,new-problem,,,,,0,0,0\r\n";
    }
    const wexo4::ClassProgress progress = ClassOf({{"class.csv", record}});
    const wexo4::ClassProgress alone = ClassOf({{"class.csv", ClassRecord()}});
    const std::size_t read = progress.learners.size() - alone.learners.size();
    QVERIFY2(read > 100 && read < learners, qPrintable(QString::number(read)));
    QCOMPARE(progress.leftOut, static_cast<qint64>(learners - read));
    for (const wexo4::LearnerProgress& learner : alone.learners) {
        const wexo4::LearnerProgress* same = Named(progress, learner.name);
        QVERIFY(same);
        QCOMPARE(same->Finished(), learner.Finished());
        QCOMPARE(same->exercises.size(), learner.exercises.size());
    }
    for (std::size_t learner = 0; learner < read; ++learner) {
        QVERIFY(Named(progress, "L" + QString::number(learner)));
    }
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QVERIFY(PageOf(progress, english)
                .contains("Rows not in the report, as it was full: " +
                          english.toString(progress.leftOut) + "."));
    QVERIFY(!PageOf(alone, english).contains("Rows not in the report"));
}

QTEST_GUILESS_MAIN(ReportTest)
#include "test_report.moc"
