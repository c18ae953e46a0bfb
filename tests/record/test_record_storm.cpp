#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "record/RecordFormat.h"
#include "record/RecordReader.h"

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
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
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
            QVERIFY2(writer.waitForReadyRead(10000), qPrintable(learner));
            output += writer.readAllStandardOutput();
        }
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        told[learner] = LastTold(output + writer.readAllStandardOutput());
    }
    // Only the last writer's row can be cut short, as nothing has opened
    // the file since; the next to open it takes the part off.
    const Parsed killed = Parse(path);
    QVERIFY(killed.broken.size() <= 1);
    QProcess opener;
    opener.start(RECORD_WRITER, {path, "opener", "0"});
    QVERIFY(opener.waitForFinished(10000));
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
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    const Parsed parsed = Parse(path);
    QCOMPARE(parsed.broken, QList<int>());
    QCOMPARE(parsed.scores.at("first"), Counting(Acts));
    QCOMPARE(parsed.scores.at("second"), Counting(Acts));
}

QTEST_GUILESS_MAIN(RecordStormTest)
#include "test_record_storm.moc"
