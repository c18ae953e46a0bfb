#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>

#include "record/RecordFormat.h"
#include "record/RecordReader.h"
#include "support/TestSeed.h"

namespace {

// The scores of each learner's rows in the file's order, and the rows that
// are not whole.
struct Parsed {
    std::map<QString, QList<int>> scores;
    QList<int> broken;
};

Parsed Parse(const QString& path) {
    QFile file(path);
    Parsed parsed;
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.broken << 0;
        return parsed;
    }
    wexo4::RecordReader reader(file);
    if (reader.Version() != wexo4::NewestVersion) {
        parsed.broken << 1;
    }
    while (const std::optional<wexo4::RecordLine> line = reader.Next()) {
        if (!line->ended || !line->entry || !line->entry->score) {
            parsed.broken << static_cast<int>(line->number);
            continue;
        }
        parsed.scores[line->entry->learner] << *line->entry->score;
    }
    return parsed;
}

// The numbers from 0 up to one less than `count`, as every act written gives.
QList<int> Counting(int count) {
    QList<int> numbers;
    for (int number = 0; number < count; ++number) {
        numbers << number;
    }
    return numbers;
}

// The last act a writer told of as written, or -1.
int LastTold(const QByteArray& told) {
    const QByteArray lines = told.trimmed();
    return lines.isEmpty() ? -1 : lines.mid(lines.lastIndexOf('\n') + 1).toInt();
}

// The processor time a process has had, in clock ticks, or none once it
// is gone.
std::optional<qint64> ProcessorTicks(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // After the name in parentheses, which may hold spaces: the state, then
    // ten fields, then the time in user and in system mode.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int User = 11;
    constexpr int System = 12;
    if (fields.size() <= System) {
        return std::nullopt;
    }
    return fields[User].toLongLong() + fields[System].toLongLong();
}

// Waits until WRITER has told of more acts (its output grows) or, for
// Ended, has ended. A loaded machine keeps a writer waiting for a core,
// which costs it nothing, so the bound is on what the writer does: a
// writer that works (a new writer reads the whole record first) fails
// once it has used WorkBound of processor time without getting there, as
// one spinning in a fault would; one that uses none for StallBound is
// blocked, as on a lock never given back, which only the clock can tell.
enum class Until { Told, Ended };

QString Await(QProcess& writer, Until until, QByteArray& output) {
    constexpr qint64 WorkBoundSeconds = 60;
    constexpr qint64 StallBoundMs = 60'000;
    constexpr int SliceMs = 100;
    const qint64 ticksPerSecond = sysconf(_SC_CLK_TCK);
    const qint64 pid = writer.processId();
    const std::optional<qint64> start = ProcessorTicks(pid);
    qint64 lastTicks = start.value_or(0);
    QElapsedTimer stalled;
    stalled.start();
    const qsizetype told = output.size();
    while (true) {
        if (until == Until::Ended ? writer.waitForFinished(SliceMs)
                                  : writer.waitForReadyRead(SliceMs)) {
            output += writer.readAllStandardOutput();
            if (until == Until::Ended || output.size() > told) {
                return {};
            }
        }
        if (writer.state() == QProcess::NotRunning) {
            output += writer.readAllStandardOutput();
            return until == Until::Ended || output.size() > told
                       ? QString()
                       : QString("the writer ended (exit code %1) without telling of an act")
                             .arg(writer.exitCode());
        }
        const std::optional<qint64> ticks = ProcessorTicks(pid);
        if (ticks && *ticks - start.value_or(0) > WorkBoundSeconds * ticksPerSecond) {
            return QString("the writer worked %1 s of processor time without getting on")
                .arg(WorkBoundSeconds);
        }
        if (ticks && *ticks != lastTicks) {
            lastTicks = *ticks;
            stalled.restart();
        } else if (stalled.hasExpired(StallBoundMs)) {
            return QString("the writer has stood still for %1 s").arg(StallBoundMs / 1000);
        }
    }
}

}  // namespace

// The record from separate processes: killed while writing, and two at once.
class RecordStormTest : public QObject {
    Q_OBJECT

private slots:
    void killedWritersLoseAndTearNothing();
    void twoWritersInterleaveWholeRows();

private:  // NOLINT(readability-redundant-access-specifiers)
    QTemporaryDir dir_;
};

// Each writer is killed at a random moment: its rows are whole, each act it
// told of is there, and none is missing before the last. A write cut short
// by the kill leaves part of a row, which the next writer takes off.
void RecordStormTest::killedWritersLoseAndTearNothing() {
    const QString path = dir_.filePath("killed.csv");
    constexpr int Kills = 200;
    // A fresh seed each run, so that storms differ; the seed printed plays
    // the same kills again.
    QRandomGenerator random(fakes::TestSeed(QRandomGenerator::global()->generate()));
    std::map<QString, int> told;
    for (int run = 0; run < Kills; ++run) {
        const QString learner = QString("run %1").arg(run);
        QProcess writer;
        writer.start(RECORD_WRITER, {path, learner, "100000000"});
        QVERIFY(writer.waitForStarted());
        // One kill in four comes as the writer opens the file; the others
        // once it has told of a random number of acts, wherever it is then.
        const int before = run % 4 == 0 ? -1 : static_cast<int>(random.bounded(2000));
        QByteArray output;
        while (LastTold(output) < before) {
            const QString failure = Await(writer, Until::Told, output);
            QVERIFY2(failure.isEmpty(), qPrintable(learner + ": " + failure));
        }
        writer.kill();
        QVERIFY(Await(writer, Until::Ended, output).isEmpty());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        told[learner] = LastTold(output);
    }
    // Only the last writer's row can be cut short, as nothing has opened
    // the file since; the next to open it takes the part off.
    const Parsed killed = Parse(path);
    QVERIFY(killed.broken.size() <= 1);
    QProcess opener;
    opener.start(RECORD_WRITER, {path, "opener", "0"});
    QVERIFY(opener.waitForStarted());
    QByteArray opened;
    const QString failure = Await(opener, Until::Ended, opened);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(opener.exitCode(), 0);
    const Parsed parsed = Parse(path);
    QCOMPARE(parsed.broken, QList<int>());
    int rows = 0;
    for (const auto& [learner, last] : told) {
        const QList<int> scores =
            parsed.scores.contains(learner) ? parsed.scores.at(learner) : QList<int>();
        rows += static_cast<int>(scores.size());
        QVERIFY2(scores.size() > last, qPrintable(learner));
        QCOMPARE(scores, Counting(static_cast<int>(scores.size())));
    }
    qInfo("%d rows from %d writers killed", rows, Kills);
}

void RecordStormTest::twoWritersInterleaveWholeRows() {
    const QString path = dir_.filePath("two.csv");
    constexpr int Acts = 20000;
    QProcess first;
    QProcess second;
    first.start(RECORD_WRITER, {path, "first", QString::number(Acts)});
    second.start(RECORD_WRITER, {path, "second", QString::number(Acts)});
    QVERIFY(first.waitForStarted());
    QVERIFY(second.waitForStarted());
    for (QProcess* writer : {&first, &second}) {
        QByteArray told;
        const QString failure = Await(*writer, Until::Ended, told);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    const Parsed parsed = Parse(path);
    QCOMPARE(parsed.broken, QList<int>());
    QCOMPARE(parsed.scores.at("first"), Counting(Acts));
    QCOMPARE(parsed.scores.at("second"), Counting(Acts));
}

QTEST_GUILESS_MAIN(RecordStormTest)
#include "test_record_storm.moc"
