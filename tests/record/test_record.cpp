/*
 * Runs a recorder of exercise acts against files in a temporary folder and compares the exact
 * bytes it leaves, and the words shown, spoken and printed about it, with what is expected. Some
 * tests drive the real window by clicks and keys and let it feed the attached recorder; others
 * call the recorder's Hear and Quit directly, or check the field and row functions alone. A clock
 * that steps one second per reading and scripted random draws make the rows predictable. Each test
 * gets a fresh folder and random source before it, and afterwards the window goes before the
 * recorder it refers to.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <array>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "WrongDigitAct.h"
#include "record/RecordFormat.h"
#include "record/Recorder.h"
#include "support/ScriptedRandom.h"
#include "support/WindowFixture.h"
#include "window/Announcer.h"
#include "window/Zoom.h"

namespace {

// From 08:30:00 at +01:00, a second further at each reading.
wexo4::Recorder::Clock SteppingClock() {
    // The count lives inside the closure, so each call of SteppingClock starts again at zero: the
    // first reading is 08:30:00 and the thirty-first 08:30:30. The lambda must be mutable because
    // reading the clock changes it.
    return [tick = 0]() mutable {
        // A zone made from 3600 seconds is a fixed offset, so the expected stamps do not depend on
        // the time zone or daylight saving of the machine that runs the test.
        return QDateTime(QDate(2026, 3, 5), QTime(8, 30, 0), QTimeZone(3600)).addSecs(tick++);
    };
}

// A file that cannot be opened gives a marker instead of empty bytes, so that a missing file and
// an empty one compare as different. Tests use the same marker as the expected content where no
// file may exist.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

// Replaces what the file held, since opening with WriteOnly alone truncates it. A failed check
// here returns from this helper only: the failure is recorded, but the calling test runs on to its
// next line.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lowers the largest file this process may write, as a full disk would stop it.
class FileSizeLimit {
public:
    // The default action of SIGXFSZ would end the test program at the first write past the limit.
    // Ignored, it lets that write fail with an error the recorder can handle. The signal stays
    // ignored after this object is gone; only the limit is put back.
    explicit FileSizeLimit(rlim_t bytes) {
        (void)std::signal(SIGXFSZ, SIG_IGN);
        // Read before anything is changed, since the destructor restores from this copy. A
        // constructor cannot report a failed check to the test, hence the abort through qFatal.
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
            qFatal("the file size limit cannot be read");
        }
        rlimit limit = saved_;
        // Only the soft limit goes down. The hard limit stays as it was, because a process without
        // privileges could not raise it again and the destructor could then not undo the change.
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            qFatal("the file size limit cannot be set");
        }
    }
    // The limit holds for the whole process and each regular file it writes, so tests keep the
    // object in a narrow scope where other writing must go on afterwards.
    ~FileSizeLimit() { (void)setrlimit(RLIMIT_FSIZE, &saved_); }
    // A copy would lift the limit when it is destroyed, while the first object is still meant to
    // hold it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    FileSizeLimit(FileSizeLimit&&) = delete;
    FileSizeLimit& operator=(FileSizeLimit&&) = delete;

private:
    rlimit saved_{};
};

// What is printed on standard error while it lives, as the terminal gets
// it: through a pipe, which a file size limit does not cut short.
class StandardErrorCapture {
public:
    // The terminal's descriptor is duplicated first, since dup2 then puts the pipe in its place
    // and nothing else here would remember it.
    StandardErrorCapture() : saved_(dup(STDERR_FILENO)) {
        // Without O_NONBLOCK a read from the empty pipe could wait for ever, and so could a print
        // into a full one, as nothing reads the pipe before Take. The conditions run left to
        // right, so standard error is replaced only once both the copy and the pipe exist.
        if (saved_ < 0 || pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0 ||
            dup2(pipe_[1], STDERR_FILENO) < 0) {
            qFatal("standard error cannot be captured");
        }
    }
    // Puts standard error back if a failed check left the test before Take; after Take the call
    // does nothing. The reading end stays open until here because Take needs it after the writing
    // ends are closed.
    ~StandardErrorCapture() {
        Restore();
        close(pipe_[0]);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    StandardErrorCapture(StandardErrorCapture&&) = delete;
    StandardErrorCapture& operator=(StandardErrorCapture&&) = delete;

    // What was printed, as text; standard error is the terminal's again.
    QString Take() {
        // Must come before the reading: it flushes what is still buffered into the pipe and closes
        // this object's writing ends, so that the loop below finds all the text.
        Restore();
        QByteArray printed;
        std::array<char, 4096> buffer{};
        // Reads in pieces until nothing is left or a read fails: 5000 printed bytes would come as
        // 4096 and then 904. The text is decoded after the loop, so a character split between two
        // pieces still comes out whole.
        for (ssize_t got = 0; (got = read(pipe_[0], buffer.data(), buffer.size())) > 0;) {
            printed.append(buffer.data(), got);
        }
        return QString::fromUtf8(printed);
    }

private:
    // The flush comes before dup2, or text still in the stdio buffer would go to the terminal
    // instead of the pipe. Both the destructor and Take come through here, and whichever is first
    // does the work.
    void Restore() {
        if (saved_ >= 0) {
            (void)std::fflush(stderr);
            (void)dup2(saved_, STDERR_FILENO);
            close(saved_);
            close(pipe_[1]);
            // Marks the work as done. A second pass would otherwise close descriptor numbers that
            // may by then belong to other files.
            saved_ = -1;
        }
    }

    // The duplicate of the original standard error, or -1 once it has been put back.
    int saved_;
    // The reading end is first and the writing end second, as pipe2 fills them.
    std::array<int, 2> pipe_{-1, -1};
};

// Makes what a record's path names: "(dir)" a folder, "(link)" a link to a
// file that does not exist, "(fifo)" a named pipe, "(foreign)" another
// program's file, "(note)" a record with a note after its header; nothing
// for anything else.
void PutAt(const QString& path, const QString& what) {
    // Nothing may exist at the path beforehand: mkdir, link and mkfifo all fail on a name that is
    // taken. As in Write, a failed check leaves this helper but not its caller.
    if (what == "(dir)") {
        QVERIFY(QDir().mkdir(path));
    } else if (what == "(link)") {
        // The first argument is what the link points to, the second the link itself. The folder
        // "none" is not created here, which is what leaves the link dangling.
        QVERIFY(QFile::link(QFileInfo(path).path() + "/none/record.csv", path));
    } else if (what == "(fifo)") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (what == "(foreign)") {
        Write(path, "name,score\r\nAda,4\r\n");
    } else if (what == "(note)") {
        Write(path, wexo4::HeaderRow() + "checked by Mrs Smith, 2 Jan\r\n");
    }
}

}  // namespace

// The record as the real window writes it, and the files it refuses.
class RecordTest : public QObject, public fakes::WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeExerciseRows();
    void statusShownAndToldOnce();
    void refusalNamesTheFileForItsReader_data();
    void refusalNamesTheFileForItsReader();
    void menuKeepsItsItemsBesideTheStatus_data();
    void menuKeepsItsItemsBesideTheStatus();
    void formulaTextStaysText_data();
    void formulaTextStaysText();
    void enteredTextIsCut();
    void lineEndsInTextBecomeSpaces();
    void refusedFileStaysAsItWas_data();
    void refusedFileStaysAsItWas();
    void refusalShowsThePathPlainly();
    void fullDiskStopsRecordingMidway();
    void newFileOnAFullDiskLeavesNothing();
    void tornRowIsTakenOff_data();
    void tornRowIsTakenOff();
    void rowWithoutItsEndIsEnded_data();
    void rowWithoutItsEndIsEnded();
    void followsTheFile_data();
    void followsTheFile();
    void spreadsheetSavedRecordIsRecordedTo_data();
    void spreadsheetSavedRecordIsRecordedTo();

private:  // NOLINT(readability-redundant-access-specifiers)
    void Click(int box) const { QTest::mouseClick(Box(box), Qt::LeftButton); }
    // Keys go to whatever widget has the focus at that moment, so the window must be active and
    // the wanted box clicked first.
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    [[nodiscard]] QString RecordPath() const { return dir_->filePath("record.csv"); }

    // Replacing the pointer in init destroys the previous folder object, which by default removes
    // the folder with all the files a test left there.
    std::unique_ptr<QTemporaryDir> dir_;
    // The window gets this as a plain pointer, so it has to stay alive until cleanup has ended the
    // window.
    std::unique_ptr<fakes::ScriptedRandom> random_;
    std::unique_ptr<wexo4::Recorder> recorder_;
};

// Qt Test calls this before each test function and before each row of its data, so no row sees a
// file or a draw left by another.
void RecordTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    random_ = std::make_unique<fakes::ScriptedRandom>();
    // The order of the draws is the order of the exercises: 295x23 is shown first, and 168x25 only
    // when a test asks for a new problem.
    std::vector<std::int16_t> draws = fakes::EarlyDraw(295, 23);
    const std::vector<std::int16_t> second = fakes::EarlyDraw(168, 25);
    draws.insert(draws.end(), second.begin(), second.end());
    random_->Script(draws);
}

// Also runs after a failed test. The window was attached to the recorder by reference and may
// still tell it something while closing, so it must end before the recorder is destroyed.
void RecordTest::cleanup() {
    EndWindow();
    recorder_.reset();
}

// A wrong box, a hint, a wrong digit and its mending in the first step, a
// wrong digit of an unclear kind and a hint in the second, the other steps
// straight, a new problem and the end.
void RecordTest::wholeExerciseRows() {
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "Ada", SteppingClock());
    wexo4::Twexo4f1& window = MakeHiddenWindow(random_.get());
    window.AttachRecorder(*recorder_);
    QVERIFY(fakes::ShowActive(window));
    // Box 6 is the wrong one and costs 2 points, yet the expected score stays at 0 instead of
    // going below it. Box 8 then earns 4.
    Click(6);
    Click(8);
    Key(Qt::Key_F1);
    // The first step in numbers: the wrong 4 takes the score from 4 to 3, deleting it counts as a
    // wrong correction and takes it to 2, and the right 5 earns only 2 after the two hints, back
    // to 4. The hints themselves cost nothing.
    Type("4");
    Key(Qt::Key_F1);
    Key(Qt::Key_Backspace);
    Type("5");
    const fakes::ShownExercise exercise = ReadExercise();
    // Starts at 1 because the first step has been done by hand above.
    for (std::size_t step = 1; step < fakes::StepBoxes.size(); ++step) {
        const int box = fakes::StepBoxes[step];
        Click(box);
        // 9 x 3 + 1 is 28: a 7 has more than one explanation, "unclear", which
        // the hint after it names too.
        if (step == 1) {
            // The same pattern from a score of 8: 7 after the wrong digit, 6 after deleting it, 8
            // after the right one. Each of the eight steps that follow is done straight and earns
            // 4 for the box and 4 for the digit, which brings the total to 72.
            Type("7");
            Key(Qt::Key_F1);
            Key(Qt::Key_Backspace);
        }
        Type(exercise.DigitFor(box));
    }
    // Takes the second scripted exercise. The score of 72 carries over into its row, and the close
    // that follows adds the quit row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    window.close();
    // One row per act and one clock reading per row, so the 31 stamps run from 08:30:00 to
    // 08:30:30 without a gap. An extra or lost reading would shift all the later rows. Only the
    // last digit of the exercise has "yes" in its finished column.
    const QByteArray expected =
        wexo4::HeaderRow() +
        "2026-03-05T08:30:00+01:00,2026-03-05T08:30:00,Ada,295x23,3x2,,,,,new-problem,,,,,,0,0,"
        "0\r\n"
        "2026-03-05T08:30:01+01:00,2026-03-05T08:30:01,Ada,295x23,3x2,,1,1,2,box,,wrong,,,,0,-2,"
        "0\r\n"
        "2026-03-05T08:30:02+01:00,2026-03-05T08:30:02,Ada,295x23,3x2,,1,1,0,box,,right,,,,0,4,"
        "4\r\n"
        "2026-03-05T08:30:03+01:00,2026-03-05T08:30:03,Ada,295x23,3x2,,1,1,0,hint,,,,,,1,0,4\r\n"
        "2026-03-05T08:30:04+01:00,2026-03-05T08:30:04,Ada,295x23,3x2,,1,1,0,digit,4,wrong,,,,1,-1,"
        "3\r\n"
        "2026-03-05T08:30:05+01:00,2026-03-05T08:30:05,Ada,295x23,3x2,,1,1,0,hint,,,,,,2,0,3\r\n"
        "2026-03-05T08:30:06+01:00,2026-03-05T08:30:06,Ada,295x23,3x2,,1,1,0,digit,,wrong,yes,,,2,-"
        "1,"
        "2\r\n"
        "2026-03-05T08:30:07+01:00,2026-03-05T08:30:07,Ada,295x23,3x2,,1,1,0,digit,5,right,,,,2,2,"
        "4\r\n"
        "2026-03-05T08:30:08+01:00,2026-03-05T08:30:08,Ada,295x23,3x2,,2,1,1,box,,right,,,,0,4,"
        "8\r\n"
        "2026-03-05T08:30:09+01:00,2026-03-05T08:30:09,Ada,295x23,3x2,,2,1,1,digit,7,wrong,,,"
        "unclear,0,-1,7\r\n"
        "2026-03-05T08:30:10+01:00,2026-03-05T08:30:10,Ada,295x23,3x2,,2,1,1,hint,,,,,unclear,1,0,"
        "7\r\n"
        "2026-03-05T08:30:11+01:00,2026-03-05T08:30:11,Ada,295x23,3x2,,2,1,1,digit,,wrong,yes,,,1,-"
        "1,"
        "6\r\n"
        "2026-03-05T08:30:12+01:00,2026-03-05T08:30:12,Ada,295x23,3x2,,2,1,1,digit,8,right,,,,1,2,"
        "8\r\n"
        "2026-03-05T08:30:13+01:00,2026-03-05T08:30:13,Ada,295x23,3x2,,3,1,2,box,,right,,,,0,4,"
        "12\r\n"
        "2026-03-05T08:30:14+01:00,2026-03-05T08:30:14,Ada,295x23,3x2,,3,1,2,digit,8,right,,,,0,4,"
        "16\r\n"
        "2026-03-05T08:30:15+01:00,2026-03-05T08:30:15,Ada,295x23,3x2,,4,2,1,box,,right,,,,0,4,"
        "20\r\n"
        "2026-03-05T08:30:16+01:00,2026-03-05T08:30:16,Ada,295x23,3x2,,4,2,1,digit,0,right,,,,0,4,"
        "24\r\n"
        "2026-03-05T08:30:17+01:00,2026-03-05T08:30:17,Ada,295x23,3x2,,5,2,2,box,,right,,,,0,4,"
        "28\r\n"
        "2026-03-05T08:30:18+01:00,2026-03-05T08:30:18,Ada,295x23,3x2,,5,2,2,digit,9,right,,,,0,4,"
        "32\r\n"
        "2026-03-05T08:30:19+01:00,2026-03-05T08:30:19,Ada,295x23,3x2,,6,2,3,box,,right,,,,0,4,"
        "36\r\n"
        "2026-03-05T08:30:20+01:00,2026-03-05T08:30:20,Ada,295x23,3x2,,6,2,3,digit,5,right,,,,0,4,"
        "40\r\n"
        "2026-03-05T08:30:21+01:00,2026-03-05T08:30:21,Ada,295x23,3x2,,7,3,0,box,,right,,,,0,4,"
        "44\r\n"
        "2026-03-05T08:30:22+01:00,2026-03-05T08:30:22,Ada,295x23,3x2,,7,3,0,digit,5,right,,,,0,4,"
        "48\r\n"
        "2026-03-05T08:30:23+01:00,2026-03-05T08:30:23,Ada,295x23,3x2,,8,3,1,box,,right,,,,0,4,"
        "52\r\n"
        "2026-03-05T08:30:24+01:00,2026-03-05T08:30:24,Ada,295x23,3x2,,8,3,1,digit,8,right,,,,0,4,"
        "56\r\n"
        "2026-03-05T08:30:25+01:00,2026-03-05T08:30:25,Ada,295x23,3x2,,9,3,2,box,,right,,,,0,4,"
        "60\r\n"
        "2026-03-05T08:30:26+01:00,2026-03-05T08:30:26,Ada,295x23,3x2,,9,3,2,digit,7,right,,,,0,4,"
        "64\r\n"
        "2026-03-05T08:30:27+01:00,2026-03-05T08:30:27,Ada,295x23,3x2,,10,3,3,box,,right,,,,0,4,"
        "68\r\n"
        "2026-03-05T08:30:28+01:00,2026-03-05T08:30:28,Ada,295x23,3x2,,10,3,3,digit,6,right,,yes,,"
        "0,4,72\r\n"
        "2026-03-05T08:30:29+01:00,2026-03-05T08:30:29,Ada,168x25,3x2,,,,,new-problem,,,,,,0,0,"
        "72\r\n"
        "2026-03-05T08:30:30+01:00,2026-03-05T08:30:30,Ada,168x25,3x2,,,,,quit,,,,,,,,72\r\n";
    // Compared as lists of lines, so that a failure points to the first row that differs instead
    // of printing two long texts.
    QCOMPARE(QString::fromUtf8(Contents(RecordPath())).split("\r\n"),
             QString::fromUtf8(expected).split("\r\n"));
}

void RecordTest::statusShownAndToldOnce() {
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "", SteppingClock());
    wexo4::Twexo4f1& window = MakeHiddenWindow(random_.get());
    window.AttachRecorder(*recorder_);
    auto* announcer = Child<wexo4::Announcer>("Announcer");
    // The spy is in place before the window is shown; otherwise the first announcement could pass
    // uncounted.
    const QSignalSpy announced(announcer, &wexo4::Announcer::Announced);
    QVERIFY(fakes::ShowActive(window));
    // Waits through the event loop, since the greeting need not have come by the time ShowActive
    // returns.
    QTRY_COMPARE(announced.count(), 1);
    const QString told = announced[0][0].toString();
    QVERIFY2(told.startsWith("Welcome to the long multiplication helper!"), qPrintable(told));
    // The file by its name: a screen reader would spell out a path's slashes.
    QVERIFY2(
        told.endsWith("Recording what is done here to " + QFileInfo(RecordPath()).fileName() + '.'),
        qPrintable(told));
    QVERIFY2(!told.contains('/'), qPrintable(told));
    auto* status = Child<QLabel>("RecordStatus");
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().startsWith("Recording: "), qPrintable(status->text()));
    // The accessible name has the file's name only, while the description below carries the whole
    // path for those who ask for it.
    QCOMPARE(status->accessibleName(), "Recording what is done here to record.csv.");
    QCOMPARE(status->accessibleDescription(),
             "Recording what is done here to " + RecordPath() + '.');
    // The next act causes one more announcement, and the recording is not mentioned in it again.
    Click(8);
    QCOMPARE(announced.count(), 2);
    QVERIFY(!announced[1][0].toString().contains("Recording"));
}

// Every way the program comes not to record, at start or while it runs,
// goes one way to its readers: standard error names the record by its whole
// path, for the adult who must find it; the window's line and the screen
// reader by its file's name alone, which is heard without a slash; the
// tooltip and the accessible description keep the path.
void RecordTest::refusalNamesTheFileForItsReader_data() {
    // An empty change means that the recorder refuses at once. Rows that start with "(absent)" let
    // it create its file and begin recording, and the change then stops it.
    QTest::addColumn<QString>("start");   // what the path names at start
    QTest::addColumn<QString>("change");  // what it is made while the program runs
    QTest::addColumn<QString>("reason");
    const QString notOurs = "it is not a record of this program";
    const QString link = "it is a link to a file that does not exist";
    QTest::newRow("a folder") << "(dir)"
                              << ""
                              << "it is a folder";
    // The path itself ends with a slash here, so its last part is empty; the expected short
    // message still has to name record.csv.
    QTest::newRow("a folder named with its slash") << "(dir/)"
                                                   << ""
                                                   << "it is a folder";
    QTest::newRow("a dangling link") << "(link)"
                                     << "" << link;
    QTest::newRow("a named pipe") << "(fifo)"
                                  << ""
                                  << "it is not a file";
    QTest::newRow("another program's file") << "(foreign)"
                                            << "" << notOurs;
    QTest::newRow("a note after the rows") << "(note)"
                                           << ""
                                           << "its line 2 is not a row of this program";
    QTest::newRow("its folder missing") << "(no folder)"
                                        << ""
                                        << "its folder does not exist";
    // PutAt makes nothing for this marker, nor for "(no folder)" and "(no home)": the test body
    // handles them by a size limit or by altering the path.
    QTest::newRow("a full disk") << "(full)"
                                 << ""
                                 << "the disk is full";
    QTest::newRow("no home folder") << "(no home)"
                                    << ""
                                    << "no home folder is known for the record";
    QTest::newRow("the disk fills up") << "(absent)"
                                       << "full"
                                       << "the disk is full";
    QTest::newRow("replaced by another file") << "(absent)"
                                              << "(foreign)" << notOurs;
    QTest::newRow("its folder deleted") << "(absent)"
                                        << "(no folder)"
                                        << "its folder does not exist";
    QTest::newRow("replaced by a named pipe") << "(absent)"
                                              << "(fifo)"
                                              << "it is not a file";
    QTest::newRow("replaced by a dangling link") << "(absent)"
                                                 << "(link)" << link;
    QTest::newRow("replaced by a folder") << "(absent)"
                                          << "(dir)"
                                          << "it is a folder";
}

void RecordTest::refusalNamesTheFileForItsReader() {
    QFETCH(QString, start);
    QFETCH(QString, change);
    QFETCH(QString, reason);
    // The folder's name holds a word that can be searched for in the spoken text, so the test
    // notices a leaked path even if its slashes were removed.
    const QString folder = dir_->filePath("class 4b");
    QVERIFY(QDir().mkdir(folder));
    QString path = folder + "/record.csv";
    if (start == "(no home)") {
        // An empty path stands for the case in which no home folder is known.
        path.clear();
    } else if (start == "(no folder)") {
        path = folder + "/gone/record.csv";
    } else if (start == "(dir/)") {
        path += '/';
        // The slash is already in the path, so from here on the row is treated like the plain
        // folder.
        start = "(dir)";
    }
    PutAt(path, start);
    // Starts before the recorder is made, so that a message is caught whether it is printed on
    // construction, on attaching or at a later act.
    StandardErrorCapture errors;
    {
        // Inside this block the limit covers only the making of the recorder; it is lifted before
        // the window is built.
        std::optional<FileSizeLimit> full;
        if (start == "(full)") {
            // Ten bytes are less than the header row needs, so the new file cannot be started.
            full.emplace(10);
        }
        recorder_ = std::make_unique<wexo4::Recorder>(path, "", SteppingClock());
    }
    wexo4::Twexo4f1& window = MakeHiddenWindow(random_.get());
    window.AttachRecorder(*recorder_);
    auto* announcer = Child<wexo4::Announcer>("Announcer");
    const QSignalSpy announced(announcer, &wexo4::Announcer::Announced);
    QVERIFY(fakes::ShowActive(window));
    QTRY_COMPARE(announced.count(), 1);
    // Recording must have begun in just those rows that have a change still to come.
    QCOMPARE(recorder_->IsRecording(), !change.isEmpty());
    if (!change.isEmpty()) {
        std::optional<FileSizeLimit> full;
        if (change == "full") {
            // The limit equals the file's present size, so not one further byte fits and the next
            // row fails.
            full.emplace(static_cast<rlim_t>(QFileInfo(path).size()));
        } else if (change == "(no folder)") {
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            // The record has to go first, as PutAt needs a free name.
            QVERIFY(QFile::remove(path));
            PutAt(path, change);
        }
        // The recorder has not been told of the change. This act gives it a row to write, and in
        // writing it the trouble comes to light.
        Click(8);
        QCOMPARE(announced.count(), 2);
    }
    QVERIFY(!recorder_->IsRecording());
    // Without a path there is nothing to name, so the "to" part is left out, and the long and
    // short messages are then the same.
    const QString whole = path.isEmpty() ? "Not recording: " + reason + '.'
                                         : "Not recording to " + path + ": " + reason + '.';
    const QString byName = path.isEmpty() ? whole : "Not recording to record.csv: " + reason + '.';
    // An exact comparison of all that was captured: the message must be printed once, and nothing
    // else may reach standard error.
    QCOMPARE(errors.Take(), "wexo4: " + whole + '\n');
    const QString told = announced.last()[0].toString();
    // Spoken without the colon, which a screen reader would name.
    QVERIFY2(told.contains(wexo4::Spoken(byName)), qPrintable(told));
    QVERIFY2(!told.contains('/') && !told.contains("class"), qPrintable(told));
    if (!change.isEmpty()) {
        // Told with the act that found it; the exercise goes on.
        QVERIFY2(told.startsWith("Right box, yes"), qPrintable(told));
    }
    auto* status = Child<QLabel>("RecordStatus");
    // Shortened, if at all, in the file's name or without it: the reason
    // stays whole where it fits at all.
    const QString shown = status->text();
    const QString unnamed = "Not recording: " + reason + '.';
    // Whether the reason fits depends on the font and the width of the line, so it is measured.
    // Where it does not fit, only the checks for slashes and for width below apply to the shown
    // text.
    const bool reasonFits = status->fontMetrics().horizontalAdvance(unnamed) <= status->width();
    // Three forms are accepted: the whole message, the message without the name, or one with an
    // ellipsis that still ends with the complete reason.
    QVERIFY2(!reasonFits || shown == byName || shown == unnamed ||
                 (shown.contains(QChar(0x2026)) && shown.endsWith(": " + reason + '.')),
             qPrintable(shown));
    QVERIFY2(!shown.contains('/'), qPrintable(shown));
    QVERIFY(status->fontMetrics().horizontalAdvance(shown) <= status->width());
    // Unlike the visible text, these three are not shortened to the room on screen.
    QCOMPARE(status->accessibleName(), byName);
    QCOMPARE(status->toolTip(), whole);
    QCOMPARE(status->accessibleDescription(), whole);
}

void RecordTest::menuKeepsItsItemsBesideTheStatus_data() {
    QTest::addColumn<int>("percent");
    // Each zoom level gets its own named row, such as "175 %", so a failure tells at which size
    // the layout broke.
    for (const int percent : {100, 175, 400}) {
        QTest::newRow(qPrintable(QString("%1 %").arg(percent))) << percent;
    }
}

// The status has a line of its own under the grid: the menu bar keeps the
// three items whole, and the line shows the file's name in its room.
void RecordTest::menuKeepsItsItemsBesideTheStatus() {
    QFETCH(int, percent);
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "", SteppingClock());
    wexo4::Twexo4f1& window = MakeHiddenWindow(random_.get());
    window.AttachRecorder(*recorder_);
    QVERIFY(fakes::ShowActive(window));
    Child<wexo4::Zoom>("zoom")->SetPercent(percent);
    auto* bar = Child<QMenuBar>("MainMenu1");
    auto* status = Child<QLabel>("RecordStatus");
    QVERIFY(!bar->isAncestorOf(status));
    // The layout follows the zoom through events, so the check is repeated until the line lies
    // within the central widget or the time runs out.
    QTRY_VERIFY(window.centralWidget()->rect().contains(status->geometry()));
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action);
        QVERIFY2(!item.isEmpty() && bar->rect().contains(item), qPrintable(action->text()));
    }
    // Qt moves menu items that do not fit behind an extension button with this object name. No
    // button, or a hidden one, means that none was moved there.
    auto* overflow = bar->findChild<QWidget*>("qt_menubar_ext_button");
    QVERIFY(overflow == nullptr || !overflow->isVisible());
    // Equality also rules out an ellipsis: the name has to fit in full even at 400 %.
    QCOMPARE(status->text(), "Recording: " + QFileInfo(RecordPath()).fileName());
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->width());
}

// Most of these begin with a character that a spreadsheet may take for the start of a formula. The
// last two begin with the apostrophe that serves as the guard, and show that it can be told apart
// from one in the text.
void RecordTest::formulaTextStaysText_data() {
    QTest::addColumn<QString>("text");
    for (const char* text :
         {"=1+1", "+1", "-1", "@SUM(A1)", "\tx", "\rx", "\n=1", " =1", "'=1", "'a"}) {
        QTest::newRow(text) << QString::fromUtf8(text);
    }
}

void RecordTest::formulaTextStaysText() {
    QFETCH(QString, text);
    const QByteArray field = wexo4::CsvField(text);
    // The guard comes first, or directly after the opening quote when the field has to be quoted.
    QVERIFY2(field.startsWith('\'') || field.startsWith("\"'"), field.constData());
    // A second field is added so that splitting also proves where the first one ends.
    const QByteArray line = field + ",x";
    std::vector<QByteArray> fields;
    QVERIFY(wexo4::SplitFields(line, fields));
    QCOMPARE(fields.size(), 2U);
    // A line end becomes a space, so that only rows end with one.
    QCOMPARE(wexo4::Unguarded(QString::fromUtf8(fields[0])),
             QString(text).replace('\r', ' ').replace('\n', ' '));
}

void RecordTest::enteredTextIsCut() {
    // The emoji is one character but takes two UTF-16 units in a QString. The expected text has 16
    // characters in 17 units; a cut by units would end one letter earlier, at "n", and a cut at an
    // unlucky place would split the pair.
    QCOMPARE(wexo4::FirstCharacters(QString::fromUtf8("ab😀cdefghijklmnopq"), 16),
             QString::fromUtf8("ab😀cdefghijklmno"));
}

// Each file as it is before the program tries it; "(dir)" makes a folder.
void RecordTest::lineEndsInTextBecomeSpaces() {
    // Each character is replaced by itself, so a carriage return with a line feed gives two
    // spaces, not one.
    QCOMPARE(wexo4::CsvField("a\r\nb\nc"), QByteArray("a  b c"));
    // The comma still forces quotes after the line feed has become a space.
    QCOMPARE(wexo4::CsvField("a,\nb"), QByteArray("\"a, b\""));
}

void RecordTest::refusedFileStaysAsItWas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "record.csv" << QByteArray("(dir)") << "it is a folder";
    QTest::newRow("missing folder")
        << "none/record.csv" << QByteArray("(absent)") << "its folder does not exist";
    // The test body writes "plain" as an ordinary file, so this path leads through something that
    // is not a folder.
    QTest::newRow("through a file")
        << "plain/record.csv" << QByteArray("(absent)") << "its folder does not exist";
    const QString notOurs = "it is not a record of this program";
    QTest::newRow("other header") << "record.csv" << QByteArray("name,score\nAda,4\n") << notOurs;
    QTest::newRow("older version")
        << "record.csv" << wexo4::HeaderRow(1).replace("record 1", "record 0") << notOurs;
    QTest::newRow("newer version")
        << "record.csv" << wexo4::HeaderRow().replace("record 2", "record 3") << notOurs;
    // Chopping two bytes removes the carriage return and the line feed and leaves the header's
    // text complete. The line end is thus part of what identifies a record.
    QTest::newRow("header alone, no line end")
        << "record.csv" << wexo4::HeaderRow().chopped(2) << notOurs;
    // The length is given because the bytes contain zeros, at the first of which a plain C string
    // would end.
    QTest::newRow("binary") << "record.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << notOurs;
    const QByteArray whole =
        wexo4::HeaderRow(1) + "2026-03-05T08:29:00+01:00,Ada,,,,,,,quit,,,,,,,0\r\n";
    QTest::newRow("a note at the end") << "record.csv" << whole + "checked by Mrs Smith, 2 Jan"
                                       << "its line 3 is not a row of this program";
    QTest::newRow("zeros at the end") << "record.csv" << whole + QByteArray(4096, '\0')
                                      << "its line 3 is not a row of this program";
    // The bad line is put between the header and the valid row, which shows that lines before the
    // last one are checked too.
    QTest::newRow("binary inside") << "record.csv"
                                   << wexo4::HeaderRow(1) + QByteArray("\x89PNG\0\0\r\n", 8) +
                                          whole.mid(wexo4::HeaderRow(1).size())
                                   << "its line 2 is not a row of this program";
    // A valid row follows the empty line, so the gap is in the middle of the record and not just a
    // spare line end.
    QTest::newRow("an empty line")
        << "record.csv" << whole + "\r\n" + whole.mid(wexo4::HeaderRow(1).size())
        << "its line 3 is not a row of this program";
    // One byte over the limit, and ended properly, so its length is enough to rule it out.
    QTest::newRow("a line too long for a row")
        << "record.csv" << whole + QByteArray(wexo4::MaxRowBytes + 1, 'x') + "\r\n"
        << "its line 3 is not a row of this program";
    QTest::newRow("a dangling link")
        << "record.csv" << QByteArray("(link)") << "it is a link to a file that does not exist";
    QTest::newRow("a named pipe") << "record.csv" << QByteArray("(fifo)") << "it is not a file";
    QTest::newRow("empty-looking binary") << "record.csv" << QByteArray(4096, '\0') << notOurs;
}

void RecordTest::refusedFileStaysAsItWas() {
    QFETCH(QString, name);
    QFETCH(QByteArray, before);
    QFETCH(QString, reason);
    Write(dir_->filePath("plain"), "not a folder");
    const QString path = dir_->filePath(name);
    if (before == "(dir)") {
        QVERIFY(QDir().mkdir(path));
    } else if (before == "(link)") {
        QVERIFY(QFile::link(dir_->filePath("none/record.csv"), path));
    } else if (before == "(fifo)") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (before != "(absent)") {
        Write(path, before);
    }
    recorder_ = std::make_unique<wexo4::Recorder>(path, "Ada", SteppingClock());
    QVERIFY(!recorder_->IsRecording());
    QCOMPARE(recorder_->Failure().WithPath(), "Not recording to " + path + ": " + reason + '.');
    // A recorder that has refused must take further acts and the quit without writing. The checks
    // below would show a single added byte.
    recorder_->Hear(tutor::Act{});
    recorder_->Quit();
    // Folders, links and pipes are not read back: a folder has no bytes, and opening a pipe that
    // nobody writes to would block the test.
    if (before == "(dir)") {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
    } else if (before == "(link)" || before == "(fifo)") {
        // Following the link to create its target would have needed this folder, so its absence
        // shows that none was made.
        QVERIFY(!QFile::exists(dir_->filePath("none")));
    } else {
        // For a missing file both sides are the "(absent)" marker, so this also checks that no
        // file was created.
        QCOMPARE(Contents(path), before);
    }
}

// A file's name may hold what a terminal obeys; the reason shows it
// escaped, by its path and by its name alone.
void RecordTest::refusalShowsThePathPlainly() {
    const QString path = dir_->filePath("rec\x1b]0;owned\x07" + QString(QChar(0x202e)) + ".csv");
    // A folder is a simple way to get a refusal whose message must contain the name.
    QVERIFY(QDir().mkdir(path));
    recorder_ = std::make_unique<wexo4::Recorder>(path, "Ada", SteppingClock());
    QCOMPARE(recorder_->Failure().WithPath(),
             "Not recording to " + dir_->filePath(R"(rec\x1b]0;owned\x07\u202e.csv)") +
                 ": it is a folder.");
    QCOMPARE(recorder_->Failure().WithFileName(),
             R"(Not recording to rec\x1b]0;owned\x07\u202e.csv: it is a folder.)");
}

void RecordTest::fullDiskStopsRecordingMidway() {
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "Ada", SteppingClock());
    QVERIFY(recorder_->IsRecording());
    recorder_->Hear(tutor::Act{});
    // Taken after the first act, so it holds the header and one complete row that the failure must
    // not damage.
    const QByteArray before = Contents(RecordPath());
    const QSignalSpy stopped(recorder_.get(), &wexo4::Recorder::Stopped);
    {
        // Room for part of a row, not the whole of it.
        const FileSizeLimit full(static_cast<rlim_t>(before.size() + 10));
        recorder_->Hear(tutor::Act{});
    }
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(recorder_->Failure().WithPath(),
             "Not recording to " + RecordPath() + ": the disk is full.");
    QVERIFY(!recorder_->IsRecording());
    // The limit left room for ten bytes of the second row. Equality with the earlier content means
    // that none of them remain.
    QCOMPARE(Contents(RecordPath()), before);
    // The limit is lifted by now, yet the recorder stays stopped: neither this act nor the quit
    // may add a row.
    recorder_->Hear(tutor::Act{});
    recorder_->Quit();
    QCOMPARE(Contents(RecordPath()), before);
}

void RecordTest::newFileOnAFullDiskLeavesNothing() {
    // Holds to the end of the test, so that the recorder's clearing up also happens under the
    // limit.
    const FileSizeLimit full(10);
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "Ada", SteppingClock());
    QVERIFY(!recorder_->IsRecording());
    // Not even an empty file or the first bytes of a header may stay behind; a later start would
    // meet them as a file that is not a record.
    QVERIFY(!QFile::exists(RecordPath()));
}

// A copy killed inside its write may leave the start of a row; the next
// copy takes it off before its own row, whatever the part ends with.
void RecordTest::tornRowIsTakenOff_data() {
    QTest::addColumn<QByteArray>("part");
    QTest::newRow("in a field") << QByteArray("2026-03-05T08:30:00+01:00,Ada,29");
    QTest::newRow("in quotes") << QByteArray(
        "2026-03-05T08:30:00+01:00,Ada,295x23,3x2,,1,1,0,digit,\"a,");
    QTest::newRow("before its line feed") << QByteArray("2026-03-05T08:30:00+01:00,Ada,295x23,\r");
    // Cut after a row's last comma, or with a comma in quotes that a count
    // of commas would take for a field's end.
    QTest::newRow("all but its score")
        << QByteArray("2026-03-05T08:30:00+01:00,Ada,295x23,3x2,,1,1,0,digit,5,wrong,,,0,-1,");
    QTest::newRow("all but its score, a comma in quotes")
        << QByteArray("2026-03-05T08:30:00+01:00,Ada,295x23,3x2,,1,1,0,digit,\"a,\",wrong,,,0,-1,");
    // A first-version row has 16 fields and so 15 separating commas. This part stops in its
    // fifteenth field, with 14 separators, but the comma in quotes makes a plain count come to 15
    // as well.
    QTest::newRow("in its points, a comma in quotes")
        << QByteArray("2026-03-05T08:30:00+01:00,Ada,295x23,3x2,,1,1,0,digit,\"a,\",wrong,,,0,-");
    QTest::newRow("all but its score, before its line feed")
        << QByteArray("2026-03-05T08:30:00+01:00,Ada,295x23,3x2,,1,1,0,digit,5,wrong,,,0,-1,\r");
}

void RecordTest::tornRowIsTakenOff() {
    QFETCH(QByteArray, part);
    const QByteArray whole =
        wexo4::HeaderRow(1) + "2026-03-05T08:29:00+01:00,Ada,,,,,,,quit,,,,,,,0\r\n";
    Write(RecordPath(), whole + part);
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "Ada", SteppingClock());
    QVERIFY(recorder_->IsRecording());
    // The part goes as soon as the recorder is made, before any act, and the complete row before
    // it is untouched.
    QCOMPARE(Contents(RecordPath()), whole);
    // The part is put back while the recorder runs, as another copy might leave it. The check must
    // therefore come before each row and not only at the start.
    Write(RecordPath(), whole + part);
    recorder_->Quit();
    // The new row has the file's first-version columns, without a local time. Its stamp is the
    // clock's first reading, so making the recorder used none.
    QCOMPARE(Contents(RecordPath()), whole + "2026-03-05T08:30:00+01:00,Ada,,,,,,,quit,,,,,,,\r\n");
}

// A whole last row without its line end, as an editor may save a record,
// is ended, not taken off.
void RecordTest::rowWithoutItsEndIsEnded_data() {
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("no line end") << QByteArray();
    QTest::newRow("no line feed") << QByteArray("\r");
}

void RecordTest::rowWithoutItsEndIsEnded() {
    QFETCH(QByteArray, end);
    const QByteArray whole =
        wexo4::HeaderRow(1) + "2026-03-05T08:29:00+01:00,Ada,,,,,,,quit,,,,,,,0\r\n";
    // All sixteen fields are there, the score included, which is what sets this row apart from the
    // torn ones above.
    const QByteArray last = "2026-03-05T08:30:00+01:00,Ada,,,,,,,quit,,,,,,,0";
    Write(RecordPath(), whole + last + end);
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "Ada", SteppingClock());
    QVERIFY(recorder_->IsRecording());
    // Only what is missing is added: both bytes of the line end in one case and the line feed
    // alone in the other.
    QCOMPARE(Contents(RecordPath()), whole + last + "\r\n");
}

// The record is renamed, deleted or replaced while the program runs, as an
// editor's save replaces it: the next row goes to what the path names now,
// never to a file that is gone, or recording stops and says why.
void RecordTest::followsTheFile_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("recording");
    QTest::newRow("renamed") << "renamed" << true;
    QTest::newRow("deleted") << "deleted" << true;
    QTest::newRow("replaced by a copy") << "copied" << true;
    QTest::newRow("replaced by another file") << "foreign" << false;
    QTest::newRow("its folder deleted") << "folder" << false;
}

void RecordTest::followsTheFile() {
    QFETCH(QString, change);
    QFETCH(bool, recording);
    const QString folder = dir_->filePath("records");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/record.csv";
    const QString moved = dir_->filePath("moved.csv");
    recorder_ = std::make_unique<wexo4::Recorder>(path, "Ada", SteppingClock());
    recorder_->Hear(fakes::WrongDigitAct("4"));
    const QByteArray first = Contents(path);
    // An open file stays readable under its old identity after its name is changed or removed.
    // This handle is thus a witness to what happens to the first file.
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray foreign = "name,score\nAda,4\n";
    if (change == "renamed") {
        QVERIFY(QFile::rename(path, moved));
    } else if (change == "deleted") {
        QVERIFY(QFile::remove(path));
    } else if (change == "copied" || change == "foreign") {
        // The replacement is prepared under another name and then moved over the record in one
        // step, the way an editor's save may do it.
        Write(moved, change == "copied" ? first : foreign);
        // The system's rename replaces an existing target, whereas QFile::rename would refuse to.
        QCOMPARE(
            ::rename(QFile::encodeName(moved).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        QVERIFY(QDir(folder).removeRecursively());
    }
    const QSignalSpy stopped(recorder_.get(), &wexo4::Recorder::Stopped);
    recorder_->Hear(fakes::WrongDigitAct("5"));
    QCOMPARE(recorder_->IsRecording(), recording);
    // The file open before the change has not grown, whatever it is now.
    QCOMPARE(kept.readAll(), first);
    // The second act takes the second clock reading, 08:30:01, even when the file has changed in
    // between.
    const QByteArray second =
        wexo4::RecordRow(QDateTime(QDate(2026, 3, 5), QTime(8, 30, 1), QTimeZone(3600)), "Ada",
                         fakes::WrongDigitAct("5"));
    // A renamed or deleted record leaves its path empty, so a new file starts there with its own
    // header. A copy already has one, so only the row is added to it.
    if (change == "renamed") {
        QCOMPARE(Contents(moved), first);
        QCOMPARE(Contents(path), wexo4::HeaderRow() + second);
    } else if (change == "deleted") {
        QCOMPARE(Contents(path), wexo4::HeaderRow() + second);
    } else if (change == "copied") {
        QCOMPARE(Contents(path), first + second);
    } else {
        QCOMPARE(stopped.count(), 1);
        const QString reason = change == "foreign" ? "it is not a record of this program"
                                                   : "its folder does not exist";
        QCOMPARE(recorder_->Failure().WithPath(), "Not recording to " + path + ": " + reason + '.');
        // The other program's file keeps its bytes, and a deleted folder is not made again.
        QCOMPARE(Contents(path), change == "foreign" ? foreign : QByteArray("(absent)"));
    }
}

// A record saved back by a spreadsheet keeps this program's columns but may
// end its lines with a line feed alone, quote every text, and keep or drop
// the byte-order mark: it is recorded to in its own version.
void RecordTest::spreadsheetSavedRecordIsRecordedTo_data() {
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<int>("version");
    // Besides the quotes and the bare line feed, the local time here has a space where this
    // program's own rows have a "T".
    const QByteArray rows2 =
        "\"2026-03-05T08:29:00+01:00\",2026-03-05 08:29:00,\"Zoë\",\"295x23\",\"3x2\",,1,1,0,"
        "\"digit\",4,\"wrong\",,,\"times-table\",0,-1,0\n";
    const QByteArray header2 =
        "\"time (wexo4 record 2)\",\"local time\",\"learner\",\"exercise\",\"shape\",\"rung\","
        "\"step\",\"line\",\"column\",\"act\",\"entered\",\"result\",\"correction\",\"finished\","
        "\"mistake\",\"hint\",\"points\",\"score\"\n";
    QTest::newRow("quoted, line feeds, no mark") << header2 + rows2 << 2;
    QTest::newRow("quoted, line feeds, the mark")
        << wexo4::ByteOrderMark.toByteArray() + header2 + rows2 << 2;
    // The UTF-8 byte-order mark is three bytes long; leaving them out gives the header as saved
    // without it.
    QByteArray first = wexo4::HeaderRow(1).mid(3) +
                       "2026-03-05T08:29:00+01:00,Zoë,295x23,3x2,,1,1,0,digit,4,wrong,,,0,-1,0\r\n";
    first.replace("\r\n", "\n");
    QTest::newRow("first version, line feeds") << first << 1;
}

void RecordTest::spreadsheetSavedRecordIsRecordedTo() {
    QFETCH(QByteArray, saved);
    QFETCH(int, version);
    Write(RecordPath(), saved);
    recorder_ = std::make_unique<wexo4::Recorder>(RecordPath(), "Ada", SteppingClock());
    QVERIFY2(recorder_->IsRecording(), qPrintable(recorder_->Failure().WithPath()));
    recorder_->Hear(fakes::WrongDigitAct("5"));
    // The fields are built once and then laid out by RowOf for the version found in the file, so a
    // first-version record does not get second-version columns.
    const wexo4::RowFields fields =
        wexo4::ActFields(QDateTime(QDate(2026, 3, 5), QTime(8, 30), QTimeZone(3600)), "Ada",
                         fakes::WrongDigitAct("5"));
    // The saved part must stay byte for byte as the spreadsheet wrote it: quotes, line feeds and a
    // missing mark are accepted, not rewritten.
    QCOMPARE(Contents(RecordPath()), saved + wexo4::RowOf(fields, version));
}

// Makes the application object, then runs the private slots as tests, each paired with the slot of
// the same name ending in _data where there is one.
QTEST_MAIN(RecordTest)
#include "test_record.moc"
