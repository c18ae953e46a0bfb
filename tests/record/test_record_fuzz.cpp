#include <sys/resource.h>
#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <array>
#include <memory>

#include "WrongDigitAct.h"
#include "record/RecordFile.h"
#include "record/RecordFormat.h"
#include "record/RecordReader.h"
#include "record/RecordSummary.h"

namespace {

// Bytes that matter to the record's rule, and bytes that no row holds.
constexpr std::array<char, 10> Telling{'"', ',', '\r', '\n', '\0', '\'', '=', '\x1b', '\xef', ' '};
constexpr std::array<const char*, 5> LineEnds{"\r\n", "\n", "\r", "", "\n\r"};

class Fuzzer {
public:
    explicit Fuzzer(quint32 seed) : random_(seed) {}

    int Below(int count) { return static_cast<int>(random_.bounded(static_cast<quint32>(count))); }
    bool OneIn(int count) { return Below(count) == 0; }

    QByteArray Bytes(int most) {
        QByteArray bytes(Below(most + 1), '\0');
        for (char& byte : bytes) {
            byte = OneIn(3) ? Telling[static_cast<std::size_t>(Below(Telling.size()))]
                            : static_cast<char>(Below(256));
        }
        return bytes;
    }

    // A text as a learner or a file may hold it: letters, quotes, commas,
    // line ends and escapes, now and then very long.
    QString Text() {
        if (OneIn(200)) {
            return {static_cast<qsizetype>(wexo4::MaxRowBytes / 4 + Below(1000)), 'x'};
        }
        return QString::fromUtf8(Bytes(12));
    }

    // One of the program's own rows, of a random version.
    QByteArray Row(int version) {
        tutor::Act act = fakes::WrongDigitAct(Text().toStdString());
        act.kind = static_cast<tutor::ActKind>(Below(4));
        act.right = OneIn(3) ? std::optional<bool>() : std::optional<bool>(OneIn(2));
        act.mistake = OneIn(2) ? "" : "forgot-carry";
        act.hintLevel = Below(4);
        act.scoreAfter = Below(1000);
        const QDateTime time = QDateTime(QDate(2026, 3, 5), QTime(8, 30), QTimeZone::utc())
                                   .toOffsetFromUtc(Below(2 * 90000) - 90000);
        return wexo4::RowOf(wexo4::ActFields(time, Text(), act), version);
    }

    // A row with a few of its bytes changed, taken out, doubled or cut.
    QByteArray Mutated(QByteArray row) {
        for (int change = Below(4); change > 0 && !row.isEmpty(); --change) {
            const qsizetype at = Below(static_cast<int>(row.size()));
            switch (Below(4)) {
                case 0:
                    row[at] = Telling[static_cast<std::size_t>(Below(Telling.size()))];
                    break;
                case 1:
                    row.remove(at, 1 + Below(8));
                    break;
                case 2:
                    row.insert(at, Bytes(8));
                    break;
                default:
                    row.truncate(at);
                    break;
            }
        }
        return row;
    }

    // A file: perhaps a header, then rows whole, mutated or foreign, with
    // every kind of line end, perhaps a torn end.
    QByteArray File() {
        const int version = 1 + Below(2);
        QByteArray file = OneIn(10) ? Bytes(64) : wexo4::HeaderRow(version).mid(OneIn(2) ? 3 : 0);
        if (OneIn(4)) {
            file.replace("\r\n", LineEnds[static_cast<std::size_t>(Below(LineEnds.size()))]);
        }
        for (int rows = Below(12); rows > 0; --rows) {
            QByteArray row = Row(version);
            if (OneIn(3)) {
                row.replace("\r\n", LineEnds[static_cast<std::size_t>(Below(LineEnds.size()))]);
            }
            file += OneIn(5) ? Mutated(row) : OneIn(30) ? Bytes(200) : row;
        }
        if (OneIn(4)) {
            file += Row(version).left(Below(60));
        }
        return file;
    }

private:
    QRandomGenerator random_;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a record, read as the reader reads them: each whole and a
// row of this program, or the number of the first that is not.
qint64 FirstLineNotARow(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    wexo4::RecordReader reader(file);
    if (reader.Version() == 0) {
        return 1;
    }
    while (const std::optional<wexo4::RecordLine> line = reader.Next()) {
        if (!line->ended || !line->entry) {
            return line->number;
        }
    }
    return 0;
}

long PeakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage
        .ru_maxrss;  // NOLINT(cppcoreguidelines-pro-type-union-access): the system's own struct
}

}  // namespace

// The record reader and writer against random bytes, random rows and
// fields, huge fields and every form of line end.
class RecordFuzzTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First, while the process's peak is still low.
    void aHugeLineTakesBoundedMemory();
    void readerTilesEveryFile();
    void writerAppendsOnlyAfterItsOwnRows();

private:  // NOLINT(readability-redundant-access-specifiers)
    quint32 seed_ = 0;
    QTemporaryDir dir_;
};

void RecordFuzzTest::initTestCase() {
    seed_ = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed_);
    QVERIFY(dir_.isValid());
}

// Whatever the bytes, the lines the reader gives follow each other with no
// gap to the file's end, the summary comes out, and a row it reads is one
// the program writes.
void RecordFuzzTest::readerTilesEveryFile() {
    Fuzzer fuzzer(seed_);
    for (int run = 0; run < 10000; ++run) {
        QByteArray file = fuzzer.File();
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        wexo4::RecordReader reader(buffer);
        qint64 at = reader.Position();
        qint64 number = reader.LineNumber();
        while (const std::optional<wexo4::RecordLine> line = reader.Next()) {
            QCOMPARE(line->start, at);
            QCOMPARE(line->number, number++);
            QVERIFY(line->end > line->start);
            QVERIFY(!(line->torn && line->entry));
            at = line->end;
        }
        QCOMPARE(at, reader.Version() == 0 ? at : file.size());
        const wexo4::Summary summary = wexo4::Summarise(file, QLocale::c(), true);
        QCOMPARE(summary.isRecord, reader.Version() != 0);
    }
}

// The writer appends to a file only when every line before its row is one
// of the program's own rows; otherwise it leaves the file as it was. It may
// only end a whole last row or take off a torn one.
void RecordFuzzTest::writerAppendsOnlyAfterItsOwnRows() {
    Fuzzer fuzzer(seed_ + 1);
    const QString path = dir_.filePath("fuzzed.csv");
    constexpr int Runs = 3000;
    int recorded = 0;
    for (int run = 0; run < Runs; ++run) {
        const QByteArray before = fuzzer.File();
        QFile::remove(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
        file.close();
        wexo4::RecordFile::Opening opening = wexo4::RecordFile::Open(path);
        const bool appended =
            opening.file && opening.file
                                ->Append(wexo4::ActFields(QDateTime::currentDateTime(), "Ada",
                                                          fakes::WrongDigitAct("4")))
                                .isEmpty();
        const QByteArray after = Contents(path);
        if (!appended) {
            QCOMPARE(after, before);
            continue;
        }
        ++recorded;
        QCOMPARE(FirstLineNotARow(path), 0);
        // What was there stays, but for a line end added or a torn row taken off.
        const qsizetype kept = std::min(after.size(), before.size());
        const qsizetype same =
            std::mismatch(before.begin(), before.begin() + kept, after.begin()).first -
            before.begin();
        const QByteArray dropped = before.mid(same);
        QVERIFY2(dropped.isEmpty() || !dropped.contains('\n'),
                 dropped.toPercentEncoding().constData());
    }
    qInfo("%d of %d files recorded to", recorded, Runs);
    QVERIFY(recorded > Runs / 10);
}

// A line of 128 MiB with no line end, as a binary file may hold, is read
// in a few MiB: only its place is kept.
void RecordFuzzTest::aHugeLineTakesBoundedMemory() {
    const QString path = dir_.filePath("huge.csv");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wexo4::HeaderRow());
        const QByteArray block(1 << 20, 'x');
        for (int block_ = 0; block_ < 128; ++block_) {
            QCOMPARE(file.write(block), block.size());
        }
        file.write("\r\n");
        file.write(wexo4::HeaderRow().mid(3, 10));
    }
    const long before = PeakKib();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    wexo4::RecordReader reader(file);
    const std::optional<wexo4::RecordLine> huge = reader.Next();
    QVERIFY(huge && huge->ended && !huge->entry);
    QCOMPARE(huge->end - huge->start, qint64{128 << 20} + 2);
    const std::optional<wexo4::RecordLine> tail = reader.Next();
    QVERIFY(tail && !tail->ended && !tail->entry);
    QVERIFY(!reader.Next());
    const long grown = PeakKib() - before;
    qInfo("a line of 128 MiB took %ld KiB more", grown);
    QVERIFY2(grown < 16L * 1024, qPrintable(QString::number(grown)));
}

QTEST_GUILESS_MAIN(RecordFuzzTest)
#include "test_record_fuzz.moc"
