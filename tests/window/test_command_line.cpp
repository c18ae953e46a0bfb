/*
 * Checks the path from an argument list to a reading, from the reading to an answer with its text,
 * stream and exit code, and from the answer to the C streams it is written to. The reading tests
 * hand lists straight to ReadCommandLine; those about messages pass a reading on to
 * AnswerCommandLine, and WriteAnswer is tried with temporary files. Some tests take their cases
 * from data rows, while others walk the table from OwnOptions() or parse the program's own
 * refusals, so that the help, the manual page, the messages and the reading are held to one
 * another. The tests share no changing state and can run alone.
 */
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <map>
#include <memory>

#include "cli/CommandLine.h"
#include "tutor/Ladder.h"

using wexo4::CommandLineRequest;

// Qt Test runs each private slot as a test, except that a slot named like another with _data added
// supplies the rows for it. Renaming one of such a pair without the other parts the test from its
// rows, and QFETCH then finds no data.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsAreRead_data();
    void argumentsAreRead();
    void optionsAreTaken_data();
    void optionsAreTaken();
    void badValuesAreRefused_data();
    void badValuesAreRefused();
    void helpListsEveryOption();
    void everyOptionIsReadAsItsRowSays();
    void manualTellsEveryOption();
    void valuesTakenAreTheValuesTold();
    void answersThatCannotBeWrittenAreErrors_data();
    void answersThatCannotBeWrittenAreErrors();
    void answersGoWhereTheyShould_data();
    void answersGoWhereTheyShould();
};

void CommandLineTest::argumentsAreRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("request");
    QTest::addColumn<QString>("misused");
    // Rows that leave out the last argument expect an empty misused, so a reading that names a
    // culprit without being a Misuse fails as well.
    const auto row = [](const char* name, const QStringList& arguments, CommandLineRequest request,
                        const QString& misused = {}) {
        QTest::newRow(name) << arguments << request << misused;
    };
    row("none", {}, CommandLineRequest::Run);
    row("help", {"--help"}, CommandLineRequest::Help);
    row("short help", {"-h"}, CommandLineRequest::Help);
    row("version", {"--version"}, CommandLineRequest::Version);
    // Precedence does not depend on order: help wins although --version comes first. The later
    // rows place help above summary and report too, and misuse above help.
    row("help outweighs version", {"--version", "--help"}, CommandLineRequest::Help);
    row("unknown option", {"--bogus"}, CommandLineRequest::Misuse, "--bogus");
    row("single-dash help is unknown", {"-help"}, CommandLineRequest::Misuse, "-help");
    row("file name", {"file.txt"}, CommandLineRequest::Misuse, "file.txt");
    row("lone dash", {"-"}, CommandLineRequest::Misuse, "-");
    row("misuse outweighs help", {"--help", "file.txt"}, CommandLineRequest::Misuse, "file.txt");
    // With several unknown arguments the first one is reported, so "-x -y" names -x.
    row("first misuse is named", {"-x", "-y"}, CommandLineRequest::Misuse, "-x");
    row("toolkit option and value", {"-platform", "offscreen"}, CommandLineRequest::Run);
    row("toolkit option with two dashes", {"--style", "fusion", "--reverse"},
        CommandLineRequest::Run);
    row("toolkit option joined", {"-style=fusion", "-stylesheet=a.qss"}, CommandLineRequest::Run);
    row("toolkit geometry and display", {"-qwindowgeometry", "+0+0", "-display", ":1"},
        CommandLineRequest::Run);
    // The argument after -title belongs to it, whatever it looks like. If toolkit options were
    // skipped without their values, this row would read as Help and "offscreen" after -platform as
    // a stray file name.
    row("toolkit value is no help", {"-title", "--help"}, CommandLineRequest::Run);
    row("toolkit option missing its value", {"-platform"}, CommandLineRequest::Misuse, "-platform");
    // Not every toolkit option may be joined to its value: -style=fusion is accepted above,
    // -platform=xcb is refused, and misused then holds the whole argument, not just the part
    // before the equals sign.
    row("joined form of a spaced-only option", {"-platform=xcb"}, CommandLineRequest::Misuse,
        "-platform=xcb");
    row("toolkit option then help", {"-reverse", "--help"}, CommandLineRequest::Help);
    // One dash is enough for toolkit options but not for the program's own, which need two.
    row("own option with one dash", {"-level", "3"}, CommandLineRequest::Misuse, "-level");
    row("summary", {"--summary"}, CommandLineRequest::Summary);
    row("help outweighs summary", {"--summary", "--help"}, CommandLineRequest::Help);
    row("misuse outweighs help", {"--help", "--level", "0"}, CommandLineRequest::Misuse, "--level");
    // A summary takes a single file, so the second one is the misuse. The next row shows that a
    // file counts only after its option, since a.csv in front of --summary is refused.
    row("second summary file", {"--summary", "a.csv", "b.csv"}, CommandLineRequest::Misuse,
        "b.csv");
    row("file before summary", {"a.csv", "--summary"}, CommandLineRequest::Misuse, "a.csv");
    row("flag with a value", {"--detail=yes", "--summary"}, CommandLineRequest::Misuse,
        "--detail=yes");
    row("practice and toolkit", {"--level", "4", "-style", "fusion"}, CommandLineRequest::Run);
    row("report", {"--report"}, CommandLineRequest::Report);
    row("help outweighs report", {"--report", "a.csv", "--help"}, CommandLineRequest::Help);
    row("file before report", {"a.csv", "--report"}, CommandLineRequest::Misuse, "a.csv");
    row("report then an unknown option", {"--report", "a.csv", "-x"}, CommandLineRequest::Misuse,
        "-x");
}

// Both fields are compared, because the request alone would not show which argument was blamed.
void CommandLineTest::argumentsAreRead() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QFETCH(QString, misused);
    const wexo4::CommandLineReading reading = wexo4::ReadCommandLine(arguments);
    QCOMPARE(reading.request, request);
    QCOMPARE(reading.misused, misused);
}

// What each option leaves in the reading, written as "field=value" pairs
// of what differs from no option at all.
QStringList Taken(const wexo4::CommandLineReading& reading) {
    // Pairs come out in the order of the checks below, not of the arguments, and the lists are
    // compared in order. Thus "--record --level continue" must be expected as "level=continue"
    // before "record=".
    QStringList taken;
    const wexo4::PracticeOptions& practice = reading.practice;
    if (practice.level) {
        taken << QString("level=%1").arg(*practice.level);
    }
    // Continuing is kept apart from the numbered level. For "--level continue" the expected list
    // has no "level=" pair with a number, so practice.level has to stay unset.
    if (practice.levelContinue) {
        taken << "level=continue";
    }
    if (practice.shape) {
        taken << "size=" + QString::fromStdString(tutor::ShapeName(*practice.shape));
    }
    // Unlike shape and carryDigits, this setting holds a value even when no option was given, so
    // it is compared with a freshly made PracticeOptions. Asking for the default by name therefore
    // leaves no pair.
    if (practice.carries != wexo4::PracticeOptions{}.carries) {
        taken << QString("carries=") + tutor::CarriesName(practice.carries);
    }
    if (practice.carryDigits) {
        taken << QString("carry-digits=") + tutor::CarryDigitsName(*practice.carryDigits);
    }
    // The flag and the file are separate: a bare --record gives "record=" with nothing after it,
    // while no --record gives no pair. Summary and report are told the same way through their
    // requested flags.
    if (reading.record.enabled) {
        taken << "record=" + reading.record.file;
    }
    if (!reading.record.learner.isEmpty()) {
        taken << "learner=" + reading.record.learner;
    }
    if (reading.summary.requested) {
        taken << "summary=" + reading.summary.file;
    }
    if (reading.summary.detail) {
        taken << "detail";
    }
    // The learner value "ask" sets this flag and is not kept as a name: its row expects "learner
    // asked" and no "learner=ask".
    if (reading.record.askLearner) {
        taken << "learner asked";
    }
    const wexo4::ReportOptions& report = reading.report;
    if (report.requested) {
        // The bar keeps the inputs apart within one pair, so "a.csv class b.csv" becomes
        // "report=a.csv|class|b.csv" and their order is checked too.
        taken << "report=" + report.inputs.join('|');
    }
    if (!report.output.isEmpty()) {
        taken << "output=" + report.output;
    }
    if (report.open) {
        taken << "open";
    }
    // A default QDate is invalid, which is how a day that was not given is told from one that was.
    if (report.since.isValid()) {
        taken << "since=" + report.since.toString(Qt::ISODate);
    }
    if (report.until.isValid()) {
        taken << "until=" + report.until.toString(Qt::ISODate);
    }
    return taken;
}

// Rows give the arguments and the pairs that Taken must make of them. Each list here has to be
// accepted; those to be refused belong in badValuesAreRefused_data.
void CommandLineTest::optionsAreTaken_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("taken");
    const auto row = [](const char* name, const QStringList& arguments, const QStringList& taken) {
        QTest::newRow(name) << arguments << taken;
    };
    row("none", {}, {});
    row("level", {"--level", "1"}, {"level=1"});
    row("top level, joined", {"--level=10"}, {"level=10"});
    // Repeating an option is no misuse; the later value replaces the earlier one, so 3 then 7
    // leaves 7.
    row("last level counts", {"--level", "3", "--level", "7"}, {"level=7"});
    row("level continue", {"--record", "--level", "continue"}, {"level=continue", "record="});
    row("size", {"--size", "2x1"}, {"size=2x1"});
    // A capital X is read like a small one, and the pair shows the shape's own name, 4x3, rather
    // than what was typed.
    row("largest size", {"--size=4X3"}, {"size=4x3"});
    row("no carries", {"--size", "2x2", "--carries", "none"}, {"size=2x2", "carries=none"});
    row("many carries", {"--carries=many", "--size", "3x2"}, {"size=3x2", "carries=many"});
    row("carry digits shown on the ladder", {"--level", "2", "--carry-digits", "shown"},
        {"level=2", "carry-digits=shown"});
    row("carry digits fading, joined", {"--size", "4x3", "--carry-digits=fading"},
        {"size=4x3", "carry-digits=fading"});
    row("carry digits hidden, with many carries",
        {"--carry-digits", "hidden", "--size", "3x2", "--carries", "many"},
        {"size=3x2", "carries=many", "carry-digits=hidden"});
    row("record", {"--record"}, {"record="});
    row("record to a file", {"--record=/tmp/r.csv"}, {"record=/tmp/r.csv"});
    // The value of --record is optional and has to be joined with an equals sign. Were the next
    // argument taken, "--level" would become the file name and the 2 a stray argument.
    row("record does not take the next argument", {"--record", "--level", "2"},
        {"level=2", "record="});
    row("learner", {"--learner", "Ann Lee", "--record"}, {"record=", "learner=Ann Lee"});
    // A value that is required is taken even when it begins with a dash, so -x is the learner's
    // name here and not an unknown option.
    row("learner that looks like an option", {"--record", "--learner", "-x"},
        {"record=", "learner=-x"});
    row("summary of the default record", {"--summary"}, {"summary="});
    row("summary of a file", {"--summary", "r.csv"}, {"summary=r.csv"});
    row("summary of a file, joined", {"--summary=r.csv", "--detail"}, {"summary=r.csv", "detail"});
    row("detail before summary", {"--detail", "--summary", "r.csv"}, {"summary=r.csv", "detail"});
    row("learner asked", {"--record", "--learner", "ask", "--level", "continue"},
        {"level=continue", "record=", "learner asked"});
    row("report of the default record", {"--report"}, {"report="});
    row("report of files and folders", {"--report", "a.csv", "class", "b.csv"},
        {"report=a.csv|class|b.csv"});
    // Inputs may go on after another option: --output takes r.html, and b.csv still joins a.csv in
    // the report's list.
    row("report to a file", {"--report", "a.csv", "--output", "r.html", "b.csv"},
        {"report=a.csv|b.csv", "output=r.html"});
    row("report opened", {"--open", "--report"}, {"report=", "open"});
    row("report since a day", {"--report", "--since", "2026-11-02"},
        {"report=", "since=2026-11-02"});
    // Both ends may be the same day, so only an --until earlier than --since is refused.
    row("report of one day", {"--report", "--since=2026-11-02", "--until=2026-11-02"},
        {"report=", "since=2026-11-02", "until=2026-11-02"});
    // A period that ends after today ends today: the end of a term not yet over.
    row("report until a day to come", {"--report", "a.csv", "--until", "2999-12-31"},
        {"report=a.csv", "until=2999-12-31"});
    // Today is the latest day --since accepts. It is taken from the clock because a fixed date
    // could not stay at that limit; the row "since tomorrow" among the bad values tests the other
    // side of it.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QTest::newRow("report since today")
        << QStringList{"--report", "--since", today} << QStringList{"report=", "since=" + today};
}

void CommandLineTest::optionsAreTaken() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, taken);
    const wexo4::CommandLineReading reading = wexo4::ReadCommandLine(arguments);
    // Checked first so that a refusal shows the argument blamed, instead of a bare difference
    // between two lists.
    QVERIFY2(reading.request != CommandLineRequest::Misuse, qPrintable(reading.misused));
    QCOMPARE(Taken(reading), taken);
}

// Messages are written out in full, because their wording is part of what is tested. A %1 stands
// for the refused value, which lets several rows share one message.
void CommandLineTest::badValuesAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, const QStringList& arguments, const char* message) {
        QTest::newRow(name) << arguments << QString(message);
    };
    const char* badSize =
        "wexo4: invalid value '%1' for --size: give 2x1, 2x2, 3x1, 3x2, 3x3, 4x1, 4x2 or 4x3";
    row("size 5x1", {"--size", "5x1"}, badSize);
    row("size 2x3", {"--size", "2x3"}, badSize);
    row("size 3x", {"--size", "3x"}, badSize);
    row("size 1x1", {"--size", "1x1"}, badSize);
    row("size 3x0", {"--size=3x0"}, badSize);
    row("size 3*2", {"--size", "3*2"}, badSize);
    const char* badLevel =
        "wexo4: invalid value '%1' for --level: give a number from 1 to 10, or continue";
    row("level 0", {"--level", "0"}, badLevel);
    row("level 11", {"--level", "11"}, badLevel);
    row("level x", {"--level", "x"}, badLevel);
    // QString::toInt would read "+5" as 5 and "007" as 7, so converting to a number and checking
    // the range is not enough to refuse these two rows.
    row("level +5", {"--level", "+5"}, badLevel);
    row("level 007", {"--level=007"}, badLevel);
    row("carries", {"--size", "2x1", "--carries", "few"},
        "wexo4: invalid value '%1' for --carries: give none, any or many");
    row("carry digits", {"--level", "1", "--carry-digits", "faded"},
        "wexo4: invalid value '%1' for --carry-digits: give shown, fading or hidden");
    row("carry digits without practice", {"--carry-digits", "shown"},
        "wexo4: '--carry-digits' works only together with '--level' or '--size'");
    row("carry digits with a summary", {"--summary", "--carry-digits", "hidden"},
        "wexo4: '--carry-digits' works only together with '--level' or '--size'");
    row("carry digits where nothing carries",
        {"--size", "3x2", "--carries", "none", "--carry-digits", "shown"},
        "wexo4: '--carry-digits' and '--carries none' cannot be used together");
    row("level without its value", {"--level"}, "wexo4: option '--level' needs a value");
    // An empty joined value counts as a missing one, so the message asks for a value and does not
    // call an empty one invalid.
    row("size with an empty value", {"--size="}, "wexo4: option '--size' needs a value");
    row("record to no file", {"--record="}, "wexo4: option '--record' needs a value");
    row("learner without a name", {"--record", "--learner"},
        "wexo4: option '--learner' needs a value");
    row("size and level", {"--size", "3x2", "--level", "2"},
        "wexo4: '--size' and '--level' cannot be used together");
    row("size and level continue", {"--record", "--level", "continue", "--size", "3x2"},
        "wexo4: '--size' and '--level' cannot be used together");
    row("carries without size", {"--carries", "none"},
        "wexo4: '--carries' works only together with '--size'");
    row("carries with a level", {"--level", "1", "--carries", "any"},
        "wexo4: '--carries' works only together with '--size'");
    row("detail without summary", {"--detail"},
        "wexo4: '--detail' works only together with '--summary'");
    row("level continue without record", {"--level", "continue"},
        "wexo4: '--level continue' works only together with '--record'");
    row("learner without record", {"--learner", "Ann"},
        "wexo4: '--learner' works only together with '--record'");
    row("summary and record", {"--summary", "--record"},
        "wexo4: '--summary' and '--record' cannot be used together");
    // The two options are named in a fixed order, not the typed one: --level comes first in the
    // arguments, yet the message begins with --summary. The row for --report and --size shows the
    // same.
    row("summary and a level", {"--level", "3", "--summary"},
        "wexo4: '--summary' and '--level' cannot be used together");
    row("report and record", {"--report", "--record"},
        "wexo4: '--report' and '--record' cannot be used together");
    row("report and a size", {"--size", "2x1", "--report"},
        "wexo4: '--report' and '--size' cannot be used together");
    row("report and summary", {"--report", "--summary"},
        "wexo4: '--report' and '--summary' cannot be used together");
    row("output without report", {"--output", "r.html"},
        "wexo4: '--output' works only together with '--report'");
    row("open without report", {"--open"}, "wexo4: '--open' works only together with '--report'");
    row("output without a file", {"--report", "--output"},
        "wexo4: option '--output' needs a value");
    row("learner asked without record", {"--learner", "ask"},
        "wexo4: '--learner' works only together with '--record'");
    const char* badSince =
        "wexo4: invalid value '%1' for --since: give a day written as 2026-09-01, today or earlier";
    row("since a day of no month", {"--report", "--since", "2026-13-01"}, badSince);
    row("since the 30th of February", {"--report", "--since", "2026-02-30"}, badSince);
    row("since a day written the German way", {"--report", "--since", "04.01.2027"}, badSince);
    row("since a day without its zeros", {"--report", "--since", "2026-1-4"}, badSince);
    row("since a day and a time", {"--report", "--since", "2026-11-02T08:00"}, badSince);
    row("since yesterday, in words", {"--report", "--since=yesterday"}, badSince);
    // The nearest day that must be refused, worked out at run time so that the row tests the limit
    // on whatever day it runs.
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    QTest::newRow("since tomorrow")
        << QStringList{"--report", "--since", tomorrow} << QString(badSince);
    row("until a day of no month", {"--report", "--until", "2026-00-10"},
        "wexo4: invalid value '%1' for --until: give a day written as 2026-09-01, not before "
        "--since");
    // Here --until stands before --since, so the two days can be compared only once both have been
    // read.
    row("until before since", {"--report", "--until", "2026-11-01", "--since", "2026-11-02"},
        "wexo4: invalid value '%1' for --until: give a day written as 2026-09-01, not before "
        "--since");
    row("since without report", {"--since", "2026-11-02"},
        "wexo4: '--since' works only together with '--report'");
    row("until without a day", {"--report", "--until"}, "wexo4: option '--until' needs a value");
}

// Refused with one clear line naming what was wrong, on standard error,
// with exit code 2, and the usage under it.
void CommandLineTest::badValuesAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const wexo4::CommandLineReading reading = wexo4::ReadCommandLine(arguments);
    QCOMPARE(reading.request, CommandLineRequest::Misuse);
    const wexo4::CommandLineAnswer answer = wexo4::AnswerCommandLine(reading);
    // Only a message with a %1 is given the value, since QString::arg warns when there is no
    // marker to replace. For "--size 5x1" the marker becomes 5x1, and the result must equal the
    // first line exactly.
    QCOMPARE(answer.text.section('\n', 0, 0),
             message.contains("%1") ? message.arg(reading.value) : message);
    QCOMPARE(answer.text.section('\n', 1),
             QString("Usage: wexo4 [OPTION]...\nTry 'wexo4 --help' for more information.\n"));
    QVERIFY(answer.isError);
    QCOMPARE(answer.exitCode, 2);
}

// Sets the request by hand, so the help tests rest on AnswerCommandLine alone and not on how
// --help is read.
QString HelpText() {
    wexo4::CommandLineReading reading;
    reading.request = CommandLineRequest::Help;
    return wexo4::AnswerCommandLine(reading).text;
}

// Every option the program takes is listed, each on its line with the
// values it takes, and no line is longer than a terminal's 79 characters.
void CommandLineTest::helpListsEveryOption() {
    const QString help = HelpText();
    // The two leading newlines demand an empty line before the list. Spacing is compared as well,
    // so changing a column or a description means changing this text.
    QVERIFY2(help.contains(
                 "\n\n"
                 "  -h, --help               show this help and exit\n"
                 "      --version            show the version and exit\n"
                 "      --level K            practise by levels, from level K (1 to 10)\n"
                 "      --level continue     continue at the level last reached in the record\n"
                 "      --size MxN           practise one size only, from 2x1 to 4x3\n"
                 "      --carries KIND       with --size: carries none, any (default) or many\n"
                 "      --carry-digits KIND  carry digits shown, fading (default) or hidden\n"),
             qPrintable(help));
    for (const wexo4::Option& option : wexo4::OwnOptions()) {
        // The space in front makes the name begin a word of its own; the same letters inside a
        // longer word do not count.
        QVERIFY2(help.contains(QString(" %1").arg(option.name)), option.name);
    }
    for (const QString& line : help.split('\n')) {
        QVERIFY2(line.size() <= 79, qPrintable(line));
    }
}

namespace {

// An argument list each option is taken with, and the same with the options
// it needs. A row added to the table without one here fails the test.
const std::map<QString, QStringList>& Samples() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The sample for --record is joined, because a separate file name would be read as a
    // stray argument.
    static const std::map<QString, QStringList> samples{
        {"--help", {"--help"}},
        {"--version", {"--version"}},
        {"--level", {"--level", "3"}},
        {"--size", {"--size", "4x2"}},
        {"--carries", {"--carries", "many"}},
        {"--carry-digits", {"--carry-digits", "shown"}},
        {"--record", {"--record=r.csv"}},
        {"--learner", {"--learner", "Ann"}},
        {"--summary", {"--summary", "r.csv"}},
        {"--detail", {"--detail"}},
        {"--report", {"--report", "a.csv", "class"}},
        {"--output", {"--output", "r.html"}},
        {"--open", {"--open"}},
        {"--since", {"--since", "2026-11-02"}},
        {"--until", {"--until", "2026-11-06"}},
    };
    return samples;
}

// An unknown name gives an empty list instead of failing here; everyOptionIsReadAsItsRowSays turns
// that into a failure naming the option.
QStringList SampleOf(const char* name) {
    const auto sample = Samples().find(name);
    return sample == Samples().end() ? QStringList() : sample->second;
}

// The first of the options it needs, if any, is enough.
QStringList WithWhatItNeeds(const wexo4::Option& option) {
    // The option's own sample comes first, then that of its first need: for --detail this makes
    // "--detail --summary r.csv". An empty first slot means that nothing is needed and the sample
    // stands alone.
    return SampleOf(option.name) +
           (option.needs[0] != nullptr ? SampleOf(option.needs[0]) : QStringList());
}

}  // namespace

// What the table says of each option holds for the reading: it is taken
// with what it needs, refused without it, refused beside an option it
// excludes, and a value it needs is missed.
void CommandLineTest::everyOptionIsReadAsItsRowSays() {
    for (const wexo4::Option& option : wexo4::OwnOptions()) {
        const QStringList sample = WithWhatItNeeds(option);
        QVERIFY2(!SampleOf(option.name).isEmpty(), option.name);
        const wexo4::CommandLineReading taken = wexo4::ReadCommandLine(sample);
        QVERIFY2(taken.request != CommandLineRequest::Misuse, qPrintable(sample.join(' ')));
        if (option.needs[0] != nullptr) {
            const wexo4::CommandLineReading alone = wexo4::ReadCommandLine(SampleOf(option.name));
            QCOMPARE(alone.refusal, wexo4::Refusal::Needs);
            QCOMPARE(alone.other, QString(option.needs[0]));
            // Options with a single need have a null second slot. A QString made from a null
            // pointer is empty, so the reading must then leave another empty too.
            QCOMPARE(alone.another, QString(option.needs[1]));
        }
        // Needs are alternatives, so each is tried by itself and has to be enough. Null slots are
        // skipped.
        for (const char* needed : option.needs) {
            if (needed != nullptr) {
                const QStringList with = SampleOf(option.name) + SampleOf(needed);
                QVERIFY2(wexo4::ReadCommandLine(with).request != CommandLineRequest::Misuse,
                         qPrintable(with.join(' ')));
            }
        }
        for (const char* excluded : option.excludes) {
            if (excluded != nullptr) {
                // The sample already includes what the option needs, so the clash is what gets
                // reported and not a missing companion.
                const wexo4::CommandLineReading both =
                    wexo4::ReadCommandLine(sample + SampleOf(excluded));
                QCOMPARE(both.refusal, wexo4::Refusal::Together);
                // Both names are compared as one string, which also fixes their order: the option
                // of this row first, the excluded one second.
                QCOMPARE(both.misused + ' ' + both.other, QString(option.name) + ' ' + excluded);
            }
        }
        if (option.takes == wexo4::Takes::Value) {
            // The name alone lacks its value and, for an option such as --output, its companion as
            // well. The missing value has to be reported first.
            const wexo4::CommandLineReading missing = wexo4::ReadCommandLine({option.name});
            QCOMPARE(missing.refusal, wexo4::Refusal::MissingValue);
            QCOMPARE(missing.misused, QString(option.name));
        }
    }
}

// The manual page tells the same options as the table, no more and no fewer.
void CommandLineTest::manualTellsEveryOption() {
    // Text mode turns line endings into plain newlines, which the pattern below relies on.
    QFile manual(WEXO4_DATA_DIR "/wexo4.1");
    QVERIFY(manual.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString page = QString::fromUtf8(manual.readAll());
    // Keeps what lies between the OPTIONS heading and the next section heading, so options
    // mentioned elsewhere in the page are not counted.
    const QString options = page.section(".SH OPTIONS", 1).section("\n.SH ", 0, 0);
    QSet<QString> told;
    // Matches a .TP line followed by a .B, .BI or .BR line whose first long option may have the
    // short help option before it. Hyphens are written \- in the page, so "carry\-digits" is
    // captured with its backslash, which the loop removes to get --carry-digits.
    static const QRegularExpression item(R"(\.TP\n\.B[IR]? (?:\\-h ", " )?\\-\\-((?:[a-z]|\\-)+))");
    for (const QRegularExpressionMatch& match : item.globalMatch(options)) {
        told << "--" + match.captured(1).remove('\\');
    }
    QSet<QString> table;
    for (const wexo4::Option& option : wexo4::OwnOptions()) {
        table << option.name;
    }
    // Sets compare without regard to order, and an option with several entries in the page counts
    // once.
    QCOMPARE(told, table);
}

namespace {

// The values a refusal tells, as typed: "give 2x1, 2x2 or 4x3" -> 2x1 2x2 4x3.
QStringList ValuesTold(const QStringList& arguments) {
    // Takes the first line after "give " and splits it at spaces, each with an optional comma
    // before and "or" after. "none, any or many" thus becomes three values, with no "or" left
    // among them.
    const QString told = wexo4::AnswerCommandLine(wexo4::ReadCommandLine(arguments)).text;
    return told.section("give ", 1).section('\n', 0, 0).split(QRegularExpression(",? (or )?"));
}

bool IsTaken(const QStringList& arguments) {
    return wexo4::ReadCommandLine(arguments).request != CommandLineRequest::Misuse;
}

}  // namespace

// A size, a level and a carries setting are taken exactly when the refusal
// of a bad one tells them: the lists told are the lists read.
void CommandLineTest::valuesTakenAreTheValuesTold() {
    // 9x9 is asked for only to draw out the refusal. All hundred pairs of digits are then tried,
    // so a size read but not told fails just like one told but not read.
    const QStringList sizes = ValuesTold({"--size", "9x9"});
    for (int multiplicand = 0; multiplicand <= 9; ++multiplicand) {
        for (int multiplier = 0; multiplier <= 9; ++multiplier) {
            const QString size = QString("%1x%2").arg(multiplicand).arg(multiplier);
            QCOMPARE(IsTaken({"--size", size}), sizes.contains(size));
        }
    }
    // Without this count, a shape missing from both the message and the reading would go
    // unnoticed, since the two would still agree.
    QCOMPARE(sizes.size(), qsizetype(tutor::AllShapes.size()));

    const QStringList levels = ValuesTold({"--level", "0"});
    // Pins the words before the number, because the next line picks it by position: "a number from
    // 1 to 10, or continue" splits so that index 5 holds 10.
    QCOMPARE(levels.mid(0, 5), QStringList({"a", "number", "from", "1", "to"}));
    const int last = levels[5].toInt();
    // Runs one past each end: with a last level of 10 it tries -1 to 11, and -1, 0 and 11 must be
    // refused.
    for (int level = -1; level <= last + 1; ++level) {
        QCOMPARE(IsTaken({"--level", QString::number(level)}), level >= 1 && level <= last);
    }
    QCOMPARE(last, tutor::LastRung);

    // A size is given along with the carries because --carries is refused without one, here and in
    // the loop below.
    const QStringList carries = ValuesTold({"--size", "3x2", "--carries", "few"});
    QCOMPARE(carries.size(), qsizetype(tutor::AllCarries.size()));
    for (const QString& setting : carries) {
        QVERIFY2(IsTaken({"--size", "3x2", "--carries", setting}), qPrintable(setting));
    }
}

void CommandLineTest::answersGoWhereTheyShould_data() {
    QTest::addColumn<CommandLineRequest>("request");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << CommandLineRequest::Help << "Usage: wexo4 [OPTION]..." << false << 0;
    // WEXO4_VERSION has to be a string literal, as the compiler joins it to the text before it.
    QTest::newRow("version") << CommandLineRequest::Version << "wexo4 " WEXO4_VERSION << false << 0;
    QTest::newRow("misuse") << CommandLineRequest::Misuse << "wexo4: unknown option '--bogus'"
                            << true << 2;
}

void CommandLineTest::answersGoWhereTheyShould() {
    QFETCH(CommandLineRequest, request);
    QFETCH(QString, firstLine);
    QFETCH(bool, isError);
    QFETCH(int, exitCode);
    wexo4::CommandLineReading reading;
    reading.request = request;
    // Set for every row, though only the misuse answer is expected to quote it. The refusal keeps
    // its default, and with that default the answer must speak of an unknown option.
    reading.misused = "--bogus";
    const wexo4::CommandLineAnswer answer = wexo4::AnswerCommandLine(reading);
    QCOMPARE(answer.text.section('\n', 0, 0), firstLine);
    QVERIFY2(answer.text.endsWith('\n'), qPrintable(answer.text));
    QCOMPARE(answer.isError, isError);
    QCOMPARE(answer.exitCode, exitCode);
}

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Needs a stream open for reading as well as writing. The rewind goes back to the start and is
// also required between writing and reading the same stream. The character is kept as an int so
// that a byte of 255 is not taken for EOF.
QString ContentOf(std::FILE* file) {
    std::rewind(file);
    QByteArray content;
    for (int character = std::fgetc(file); character != EOF; character = std::fgetc(file)) {
        content += static_cast<char>(character);
    }
    return QString::fromLocal8Bit(content);
}

}  // namespace

// One row for each stream: help goes to the output with 0, usage to the error stream with 2. Both
// codes differ from the 1 that a failed write must give.
void CommandLineTest::answersThatCannotBeWrittenAreErrors_data() {
    QTest::addColumn<bool>("isError");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << false << 0;
    QTest::newRow("usage") << true << 2;
}

// Written whole, the answer ends with its own exit code; to a full device
// it ends with 1 and the reason, on the error stream that still works.
void CommandLineTest::answersThatCannotBeWrittenAreErrors() {
    QFETCH(bool, isError);
    QFETCH(int, exitCode);
    const wexo4::CommandLineAnswer answer{"Usage: wexo4 [OPTION]...\n", isError, exitCode};
    // The file closes itself when the test leaves, also after a failed check. A null from tmpfile
    // is never passed to fclose, because unique_ptr does not call its deleter on null.
    const File out(std::tmpfile(), &std::fclose);
    const File err(std::tmpfile(), &std::fclose);
    QVERIFY(out && err);
    QCOMPARE(wexo4::WriteAnswer(answer, out.get(), err.get()), exitCode);
    QCOMPARE(ContentOf(isError ? err.get() : out.get()), answer.text);

    // On Linux, writing to /dev/full fails for lack of space. Such a short text may first sit in
    // the stream's buffer, so the failure can appear only at the flush, and the expected 1 depends
    // on the writer noticing it there.
    const File full(std::fopen("/dev/full", "w"), &std::fclose);
    const File reasons(std::tmpfile(), &std::fclose);
    QVERIFY(full && reasons);
    const bool toError = answer.isError;
    QCOMPARE(wexo4::WriteAnswer(answer, toError ? out.get() : full.get(),
                                toError ? full.get() : reasons.get()),
             1);
    // When the error stream is the full one, there is nowhere left to give the reason, so only the
    // exit code is checked for that row.
    if (!toError) {
        QCOMPARE(ContentOf(reasons.get()),
                 QString("wexo4: write error: No space left on device\n"));
    }
}

// Creates a QCoreApplication and no windows, so this test runs without a display even though it
// reads toolkit options; they are only passed as strings.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
