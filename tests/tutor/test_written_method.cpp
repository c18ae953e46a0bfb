/*
 * Checks written::StepsOf against a Python script that is given the same multiplications. The test
 * collects the exercises and the lines it expects for them, writes all exercises to one python3
 * process, closes its input and compares the output line by line. Both lists grow in the same
 * loop, since lines are matched by position alone.
 */
#include <QProcess>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "support/TestSeed.h"
#include "support/WrittenMethod.h"
#include "tutor/Sheet.h"

namespace {

// Each step as the Python twin prints it.
QStringList Printed(int multiplicand, int multiplier) {
    QStringList lines;
    for (const written::Step& step : written::StepsOf(multiplicand, multiplier)) {
        QStringList terms;
        for (const int term : step.terms) {
            terms << QString::number(term);
        }
        // A step without terms leaves its sixth field empty, so two spaces stand together there.
        lines << QString("%1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(multiplicand)
                     .arg(multiplier)
                     .arg(step.line)
                     .arg(step.column)
                     .arg(step.multiplies ? 1 : 0)
                     .arg(terms.join(','))
                     .arg(step.carry)
                     .arg(step.digit);
    }
    return lines;
}

}  // namespace

// The two oracles, the tests' and the Python clients', work every shape's
// smallest and largest exercise and a few hundred drawn ones step for step
// alike.
class WrittenMethodTest : public QObject {
    Q_OBJECT

private slots:
    void pythonTwinWorksAlike() {
        std::mt19937 random(fakes::TestSeed(33));
        QStringList exercises;
        QStringList expected;
        for (const tutor::Shape shape : tutor::AllShapes) {
            // Three digits give 100 to 999: the distributions include both their ends.
            const int lowest = written::PowerOfTen(shape.multiplicandDigits - 1);
            const int lowestBy = written::PowerOfTen(shape.multiplierDigits - 1);
            std::uniform_int_distribution<int> multiplicand(lowest, lowest * 10 - 1);
            std::uniform_int_distribution<int> multiplier(lowestBy, lowestBy * 10 - 1);
            std::vector<std::pair<int, int>> drawn{{lowest, lowestBy},
                                                   {lowest * 10 - 1, lowestBy * 10 - 1}};
            for (int draw = 0; draw < 50; ++draw) {
                drawn.emplace_back(multiplicand(random), multiplier(random));
            }
            for (const auto& [a, b] : drawn) {
                exercises << QString("%1 %2").arg(a).arg(b);
                expected << Printed(a, b);
            }
        }
        QProcess twin;
        twin.start("python3", {WEXO4_WRITTEN_METHOD_PY});
        QVERIFY2(twin.waitForStarted(10'000), qPrintable(twin.errorString()));
        twin.write((exercises.join('\n') + '\n').toUtf8());
        // Ends the twin's input, so that a reader waiting for more lines can finish.
        twin.closeWriteChannel();
        QVERIFY2(twin.waitForFinished(30'000), "the Python twin did not end");
        QCOMPARE(twin.exitCode(), 0);
        // The empty part that a closing newline leaves is dropped, or the counts below would
        // differ by one.
        const QStringList printed =
            QString::fromUtf8(twin.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // A failed comparison returns from the test here, which keeps both indexes below in range.
        QCOMPARE(printed.size(), expected.size());
        for (qsizetype line = 0; line < printed.size(); ++line) {
            QCOMPARE(printed[line], expected[line]);
        }
    }
};

QTEST_GUILESS_MAIN(WrittenMethodTest)
#include "test_written_method.moc"
