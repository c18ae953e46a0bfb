/*
 * Drives the answer boxes and the notice through Qt's accessibility interfaces, as an assistive
 * tool would, and compares the answers and the resulting window with what is expected. Table rows
 * feed queries, edits and sizes to the tests, which reach a widget's interfaces through
 * Accessible. The timed tests share a thread clock and one deadline. The last test mixes random
 * calls from one seeded engine with a learner's acts and, after each, has Unsound hold the widgets
 * against the tutor's state. Qt Test runs init and cleanup around each row, so a row starts from
 * its own MakeWindow.
 */
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/ShapeRows.h"
#include "support/WindowFixture.h"
#include "tutor/TutorState.h"
#include "tutor/WindowOps.h"
#include "window/AnswerEdit.h"
#include "window/NoticeEdit.h"

namespace {

using Boundary = QAccessible::TextBoundaryType;

// Every call is answered in this time, at the largest texts the boxes and
// the notice hold, counted in the time the test's thread runs, so that the
// other tests beside it on the machine do not count. Under the sanitizers
// every allocation costs many times more.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 CallDeadlineMs = 1'000;
#else
constexpr qint64 CallDeadlineMs = 100;
#endif
// Counts all acts of the random test, not just the interface calls: about 95 in 100 of them are
// such calls, so some 19,000.
constexpr int FuzzCalls = 20'000;
constexpr int QueryTries = 3;
// What a screen reader's range extents query amounts to: one character
// query per offset of the range, here ten million.
constexpr int ExtentsRangeEnd = 10'000'000;

enum class Query : std::uint8_t { At, Before, After };

// An answer to a text query. The range is half open and counts UTF-16 units: "34" in "12 34" is 3
// to 5.
struct Piece {
    QString text;
    int start = 0;
    int end = 0;
    bool operator==(const Piece&) const = default;
};

// The time the calling thread has run, in milliseconds.
class ThreadTimer {
public:
    void start() { start_ = Now(); }
    [[nodiscard]] qint64 elapsed() const {
        // The cast drops fractions, so 100.9 ms reads as 100 and still meets a deadline of 100.
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now() - start_).count();
    }

private:
    // Reads the processor time of the calling thread, which stands still while the thread sleeps
    // or waits. Start and elapsed must therefore be called on the same thread.
    static std::chrono::nanoseconds Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }
    std::chrono::nanoseconds start_{};
};

// Sends one query to the method that answers it and gathers the text and both ends. The ends stay
// 0 if the call does not write them.
Piece Ask(QAccessibleTextInterface& text, Query query, int offset, Boundary type) {
    Piece piece;
    switch (query) {
        case Query::At:
            piece.text = text.textAtOffset(offset, type, &piece.start, &piece.end);
            break;
        case Query::Before:
            piece.text = text.textBeforeOffset(offset, type, &piece.start, &piece.end);
            break;
        case Query::After:
            piece.text = text.textAfterOffset(offset, type, &piece.start, &piece.end);
            break;
    }
    return piece;
}

// The six boundary types the tests go through. RandomCall draws an index from 0 to 5, so its range
// must change with this list.
const std::vector<Boundary>& Boundaries() {
    static const std::vector<Boundary> types{
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
    };
    return types;
}

}  // namespace

using EditCall = std::function<void(QAccessibleEditableTextInterface&)>;

// The declarations let these types be columns of a test's data table. They stand outside the
// unnamed namespace because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(Query)
Q_DECLARE_METATYPE(Piece)
Q_DECLARE_METATYPE(EditCall)

// Screen readers, magnifiers and voice control reach the boxes and the
// notice through the accessibility interface, with any offsets and ranges
// they like; each call answers at once, and none corrupts a box or the
// exercise.
class AccessibleCallsTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boxTextByBoundary_data();
    void boxTextByBoundary();
    void noticeTextByLine();
    void editsStayInTheText_data();
    void editsStayInTheText();
    void largestTextsAnswerAtOnce_data();
    void largestTextsAnswerAtOnce();
    void randomCallsKeepTheWindowSound_data();
    void randomCallsKeepTheWindowSound();

private:  // NOLINT(readability-redundant-access-specifiers)
    // Edit8 chosen, as the first step asks, and holding `text`.
    wexo4::AnswerEdit& ChosenBoxHolding(const QString& text);
    // Ends the program rather than return an unusable interface, so callers dereference the text
    // and editable text interfaces without a check of their own.
    [[nodiscard]] QAccessibleInterface& Accessible(QWidget* widget) const;
    [[nodiscard]] QAccessibleInterface& Notice() const {
        return Accessible(Child<QPlainTextEdit>("Memo1"));
    }
    [[nodiscard]] int Score() const { return state_->Score; }
    // Describes the first disagreement found between the window and the tutor, or holds nothing
    // when they agree.
    [[nodiscard]] std::optional<QString> Unsound() const;
    // The box of the open step's cell, while there is one.
    [[nodiscard]] QLineEdit* OpenStepBox() const;
    [[nodiscard]] int Argument(std::mt19937& engine, int length) const;
    // Fills `call` with the method's number and arguments before it makes the call, so a later
    // failure can name them.
    void RandomCall(std::mt19937& engine, QAccessibleInterface& target, std::string& call);
};

void AccessibleCallsTest::init() {
    // A failure here makes Qt Test skip the test function for this row.
    QVERIFY(MakeWindow());
    // An exhausted draw cycle may report itself; the learner presses OK.
    wexo4::MessageBox::SetAnswerer([](const QString&) {});
}

void AccessibleCallsTest::cleanup() {
    EndWindow();
}

QAccessibleInterface& AccessibleCallsTest::Accessible(QWidget* widget) const {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr || accessible->textInterface() == nullptr ||
        accessible->editableTextInterface() == nullptr) {
        qFatal("%s has no editable text interface", qPrintable(widget->objectName()));
    }
    return *accessible;
}

wexo4::AnswerEdit& AccessibleCallsTest::ChosenBoxHolding(const QString& text) {
    auto* box = qobject_cast<wexo4::AnswerEdit*>(Box(8));
    // The click is what brings the tutor to the EnterDigit phase. Without that phase a test would
    // work on a box that was not chosen, hence the hard stop below.
    QTest::mouseClick(box, Qt::LeftButton);
    if (state_->Phase != tutor::Phase::EnterDigit) {
        qFatal("Edit8 was not chosen");
    }
    // The text is set before a caller reads the score or attaches a signal spy, so the preparation
    // is not counted as part of the edit under test.
    box->SetProgramText(text);
    return *box;
}

void AccessibleCallsTest::boxTextByBoundary_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query>("query");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("type");
    QTest::addColumn<Piece>("piece");

    // The boundary type travels as an int, since its column is declared so, and is cast back in
    // the test.
    const auto row = [](const char* name, const QString& text, Query query, int offset,
                        Boundary type, const Piece& piece) {
        QTest::newRow(name) << text << query << offset << static_cast<int>(type) << piece;
    };
    // Ctrl+Left after a digit: what Orca asks, which Qt's own answer never returned.
    row("word at the end of a digit", "5", Query::At, 1, QAccessible::WordBoundary, {"5", 0, 1});
    row("sentence at the end of a digit", "5", Query::At, 1, QAccessible::SentenceBoundary,
        {"5", 0, 1});
    row("line at the end of a digit", "5", Query::At, 1, QAccessible::LineBoundary, {"5", 0, 1});
    // An offset past the end is answered like the end itself, which belongs to the last word.
    row("word past the end", "5", Query::At, 2, QAccessible::WordBoundary, {"5", 0, 1});
    row("word at the caret's -1", "5", Query::At, -1, QAccessible::WordBoundary, {"5", 0, 1});
    // Characters differ from the larger units: at the end there is none, so the piece is empty and
    // both its ends are the text's length.
    row("character at the end", "5", Query::At, 1, QAccessible::CharBoundary, {"", 1, 1});
    row("character at 0", "5", Query::At, 0, QAccessible::CharBoundary, {"5", 0, 1});
    // Offsets out of range are drawn to the nearer end: INT_MIN asks for the first character,
    // INT_MAX for the empty place after the last.
    row("character at INT_MIN", "5", Query::At, INT_MIN, QAccessible::CharBoundary, {"5", 0, 1});
    row("character at INT_MAX", "5", Query::At, INT_MAX, QAccessible::CharBoundary, {"", 1, 1});
    row("character before the end", "5", Query::Before, 1, QAccessible::CharBoundary, {"5", 0, 1});
    // With no unit before the first, the answer is empty at 0; with none after the last, as in the
    // next row, it is empty at the text's length.
    row("word before a digit", "5", Query::Before, 1, QAccessible::WordBoundary, {"", 0, 0});
    row("word after a digit", "5", Query::After, 0, QAccessible::WordBoundary, {"", 1, 1});
    row("paragraph after INT_MIN", "5", Query::After, INT_MIN, QAccessible::ParagraphBoundary,
        {"", 1, 1});
    // An empty text has the one valid range 0 to 0, whatever the query, offset or boundary type.
    row("word in an empty box", "", Query::At, 0, QAccessible::WordBoundary, {"", 0, 0});
    row("sentence in an empty box", "", Query::At, 1, QAccessible::SentenceBoundary, {"", 0, 0});
    row("line before in an empty box", "", Query::Before, -1, QAccessible::LineBoundary,
        {"", 0, 0});
    row("character after in an empty box", "", Query::After, INT_MAX, QAccessible::CharBoundary,
        {"", 0, 0});
    // The text splits into "12" at 0 to 2, the space at 2 to 3 and "34" at 3 to 5. The space is a
    // piece of its own, so the word after "12" and the word before "34" are both the space.
    row("second word", "12 34", Query::At, 3, QAccessible::WordBoundary, {"34", 3, 5});
    row("space between words", "12 34", Query::At, 2, QAccessible::WordBoundary, {" ", 2, 3});
    row("word after the first", "12 34", Query::After, 0, QAccessible::WordBoundary, {" ", 2, 3});
    row("word before the last", "12 34", Query::Before, 4, QAccessible::WordBoundary, {" ", 2, 3});
    row("whole text", "12 34", Query::At, 4, QAccessible::NoBoundary, {"12 34", 0, 5});
    // The four bytes are one character held in two UTF-16 units. Offset 1 falls between the two,
    // and the answer must widen to 0 to 2 rather than return half a pair.
    row("character of a surrogate pair", QString::fromUtf8("\xF0\x9F\x98\x80"), Query::At, 1,
        QAccessible::CharBoundary, {QString::fromUtf8("\xF0\x9F\x98\x80"), 0, 2});
}

// Every query of a one-line box finds its piece, for every boundary type and
// at every offset, the caret's -1, the end and past it included.
void AccessibleCallsTest::boxTextByBoundary() {
    QFETCH(QString, text);
    QFETCH(Query, query);
    QFETCH(int, offset);
    QFETCH(int, type);
    QFETCH(Piece, piece);

    ChosenBoxHolding(text);
    QAccessibleTextInterface& accessible = *Accessible(Box(8)).textInterface();
    const Piece answer = Ask(accessible, query, offset, static_cast<Boundary>(type));
    // The fields are compared one by one, so that a failure tells which of them is wrong.
    QCOMPARE(answer.text, piece.text);
    QCOMPARE(answer.start, piece.start);
    QCOMPARE(answer.end, piece.end);
}

// The notice is read line by line, its last line at the end included.
void AccessibleCallsTest::noticeTextByLine() {
    QAccessibleTextInterface& notice = *Notice().textInterface();
    const QString text = Child<QPlainTextEdit>("Memo1")->toPlainText();
    const QStringList lines = text.split('\n');
    // The offset of the second line's first character: the first line's length and one for its
    // newline. With 10 characters in the first line it is 11.
    const auto second = static_cast<int>(lines[0].size() + 1);
    // A line's piece includes its closing newline. The last line has none, so it is compared
    // without one below.
    QCOMPARE(Ask(notice, Query::At, second, QAccessible::LineBoundary).text, lines[1] + '\n');
    QCOMPARE(Ask(notice, Query::Before, second, QAccessible::LineBoundary).text, lines[0] + '\n');
    QCOMPARE(Ask(notice, Query::At, -1, QAccessible::LineBoundary).text, lines.last());
    // The offset -1 lies in the last line, so no line follows it.
    QCOMPARE(Ask(notice, Query::After, -1, QAccessible::LineBoundary).text, QString());
    // A magnifier finds each character where the notice draws it.
    auto* memo = Child<QPlainTextEdit>("Memo1");
    Child<QAction>("About1")->trigger();
    // The start, a place within the first line, one three characters into the second line, and the
    // last character.
    for (const int offset : {0, 5, second + 3, static_cast<int>(text.size()) - 1}) {
        QTextCursor cursor(memo->document());
        cursor.setPosition(offset);
        // cursorRect answers in the viewport's coordinates and characterRect in the screen's, so
        // the first is mapped before the two are compared.
        const QPoint drawn = memo->viewport()->mapToGlobal(memo->cursorRect(cursor).topLeft());
        const QPoint told = notice.characterRect(offset).topLeft();
        // The horizontal and vertical differences are added: one pixel off each way still passes,
        // two one way and one the other does not.
        QVERIFY2((drawn - told).manhattanLength() <= 2,
                 qPrintable(QString("offset %1 drawn at (%2, %3), told at (%4, %5)")
                                .arg(offset)
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(told.x())
                                .arg(told.y())));
    }
    // Six boundary types, seven offsets and three queries make 126 answers. Whatever is asked, the
    // range must lie within the text.
    for (const Boundary type : Boundaries()) {
        for (const int offset : {INT_MIN, -2, -1, 0, 1, static_cast<int>(text.size()), INT_MAX}) {
            for (const Query query : {Query::At, Query::Before, Query::After}) {
                const Piece piece = Ask(notice, query, offset, type);
                QVERIFY2(piece.start >= 0 && piece.start <= piece.end && piece.end <= text.size(),
                         qPrintable(QString("%1 at %2 by %3: %4..%5")
                                        .arg(static_cast<int>(query))
                                        .arg(offset)
                                        .arg(type)
                                        .arg(piece.start)
                                        .arg(piece.end)));
                // The range is known to be valid here, so the text returned must be exactly what
                // the range cuts out of the notice.
                QCOMPARE(piece.text, text.mid(piece.start, piece.end - piece.start));
            }
        }
    }
}

void AccessibleCallsTest::editsStayInTheText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<EditCall>("call");
    QTest::addColumn<QString>("after");

    const auto row = [](const char* name, const QString& before, const EditCall& call,
                        const QString& after) { QTest::newRow(name) << before << call << after; };
    // A range that ends before it starts deletes nothing; the ends are not swapped.
    row(
        "delete with the end before the start", "12345", [](auto& edit) { edit.deleteText(4, 1); },
        "12345");
    // Of the negative ends, -1 alone means the end of the text. Others lie before it, so nothing
    // is deleted, in an empty box or a full one.
    row(
        "delete to a negative end in an empty box", "",
        [](auto& edit) { edit.deleteText(0, -4096); }, "");
    row(
        "delete to a far negative end", "12345", [](auto& edit) { edit.deleteText(2, -100000); },
        "12345");
    // Both ends are drawn into the text, which makes the range 0 to 5, all of it.
    row(
        "delete from INT_MIN to INT_MAX", "12345",
        [](auto& edit) { edit.deleteText(INT_MIN, INT_MAX); }, "");
    // The -1 reads as 5 here, so the characters at 3 and 4 go and "123" stays.
    row(
        "delete to the end as -1", "12345", [](auto& edit) { edit.deleteText(3, -1); }, "123");
    row(
        "delete past the end", "12345", [](auto& edit) { edit.deleteText(3, 1 << 30); }, "123");
    // An insert out of range goes to the nearer end: after "12" for INT_MAX, before it for
    // INT_MIN, which gives "312".
    row(
        "insert at INT_MAX", "12", [](auto& edit) { edit.insertText(INT_MAX, "3"); }, "123");
    row(
        "insert at INT_MIN", "12", [](auto& edit) { edit.insertText(INT_MIN, "3"); }, "312");
    // The start becomes 0, so the range 0 to 1 holds the "1", and "9" takes its place.
    row(
        "replace from INT_MIN", "12", [](auto& edit) { edit.replaceText(INT_MIN, 1, "9"); }, "92");
    // The range is empty, as for a delete, but the new text still goes in at the start offset 2,
    // after "12".
    row(
        "replace with the end before the start", "12",
        [](auto& edit) { edit.replaceText(2, INT_MIN, "9"); }, "129");
}

// A delete only ever removes characters of the text, an insert or a
// replacement goes where the text is, and an edit that leaves the text as
// it was is not judged.
void AccessibleCallsTest::editsStayInTheText() {
    QFETCH(QString, before);
    QFETCH(EditCall, call);
    QFETCH(QString, after);

    wexo4::AnswerEdit& box = ChosenBoxHolding(before);
    const int score = Score();
    // Attached after the box got its first text, so that it counts what the edit causes.
    const QSignalSpy changes(&box, &wexo4::AnswerEdit::LearnerChanged);
    call(*Accessible(&box).editableTextInterface());
    QCOMPARE(box.text(), after);
    // An edit that changes the text must report exactly one change, a replacement too: it may not
    // show as a delete followed by an insert.
    QCOMPARE(changes.count(), after == before ? 0 : 1);
    if (after == before) {
        // The score is held fixed only for an unchanged text, since a changed one may be judged.
        QCOMPARE(Score(), score);
    }
}

void AccessibleCallsTest::largestTextsAnswerAtOnce_data() {
    QTest::addColumn<bool>("onNotice");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("unit");
    QTest::newRow("a full box") << false << "box"
                                << "7";
    QTest::newRow("a full notice of one line") << true << "notice"
                                               << "7";
    // The short lines put a newline after each digit, so the same number of characters makes far
    // more lines to lay out and search.
    QTest::newRow("a full notice of short lines") << true << "notice"
                                                  << "7\n";
}

// At the most a box or the notice holds, and with texts of 10 MiB sent,
// every query and edit answers within the deadline; a range's extents, as
// asked one offset at a time, too.
void AccessibleCallsTest::largestTextsAnswerAtOnce() {
    QFETCH(bool, onNotice);
    QFETCH(QString, what);
    QFETCH(QString, unit);

    if (onNotice) {
        Child<QAction>("About1")->trigger();
    }
    // The box is chosen and filled only when it is the target; on the notice's rows the tutor is
    // left unclicked.
    QAccessibleInterface& target =
        onNotice ? Notice() : Accessible(&ChosenBoxHolding(QString(1, '7')));
    const int capacity = onNotice ? wexo4::NoticeEdit::Capacity : wexo4::AnswerEdit::Capacity;
    // 10 << 20 is 10,485,760 characters. The unit "7" is repeated that often, the two characters
    // of "7\n" half as often, so both pages have the same length.
    const QString page = unit.repeated((qsizetype{10} << 20) / unit.size());
    // Three characters a word and a rounded-down count keep this within the capacity: a capacity
    // of 100 would give 33 words, 99 characters.
    const QString words = QString("12 ").repeated(capacity / 3);
    ThreadTimer timer;
    qint64 slowest = 0;
    QString slowestCall;
    // A query, which changes nothing, counts at its fastest of three, so
    // that a busy machine's stalls are not taken for its cost; an edit once.
    const auto timed = [&](const char* name, const std::function<void()>& call, int tries = 1) {
        // Starts at the largest value so that the first measurement replaces it.
        qint64 elapsed = std::numeric_limits<qint64>::max();
        for (int tried = 0; tried < tries; ++tried) {
            timer.start();
            call();
            elapsed = std::min(elapsed, timer.elapsed());
        }
        // Equality counts too, so that a call is named even when all take 0 ms.
        if (elapsed >= slowest) {
            slowest = elapsed;
            slowestCall = name;
        }
    };
    QAccessibleTextInterface& text = *target.textInterface();
    QAccessibleEditableTextInterface& editable = *target.editableTextInterface();
    timed("set a page", [&] { target.setText(QAccessible::Value, page); });
    // After this first page only the upper limit is required. Once a page was also put in by
    // replacing and by inserting, the text must be exactly full.
    QVERIFY(text.characterCount() <= capacity);
    // The end -1 stands for the end of the text, so the whole content is replaced.
    timed("replace all by a page", [&] { editable.replaceText(0, -1, page); });
    timed("insert a page", [&] { editable.insertText(INT_MAX, page); });
    QCOMPARE(text.characterCount(), capacity);
    timed(
        "range extents",
        [&] {
            // The ten million queries are timed as one call, which at 100 ms leaves each about 10
            // ns. An answer that walks the text or lays it out anew for each offset cannot meet
            // that.
            QRect extents = text.characterRect(0);
            for (int offset = 1; offset <= ExtentsRangeEnd; ++offset) {
                extents |= text.characterRect(offset);
            }
            // A failure returns from the lambda alone. It is still recorded, but the remaining
            // calls are timed before the test ends.
            QVERIFY(!extents.isEmpty());
        },
        QueryTries);
    // The point is just inside the bottom right corner, far from where a search from the top would
    // begin.
    timed(
        "offset at a point",
        [&] { static_cast<void>(text.offsetAtPoint(target.rect().bottomRight() - QPoint(1, 1))); },
        QueryTries);
    timed(
        "the whole text", [&] { static_cast<void>(text.text(INT_MIN, INT_MAX)); }, QueryTries);
    // A page of sevens has no spaces to part its words. This text gives the word queries many
    // boundaries, while the line and whole-text queries still meet a nearly full target.
    timed("set words", [&] { target.setText(QAccessible::Value, words); });
    for (const Boundary type : Boundaries()) {
        for (const int offset : {0, capacity / 2, capacity, -1}) {
            int start = 0;
            int end = 0;
            // The calls write the shared ends, but this test does not look at them: what the
            // ranges should be is checked by the boundary tests.
            timed("a piece",
                  [&] { static_cast<void>(text.textAtOffset(offset, type, &start, &end)); });
            timed("a piece before",
                  [&] { static_cast<void>(text.textBeforeOffset(offset, type, &start, &end)); });
            timed("a piece after",
                  [&] { static_cast<void>(text.textAfterOffset(offset, type, &start, &end)); });
        }
    }
    timed("delete all", [&] { editable.deleteText(INT_MIN, INT_MAX); });
    QCOMPARE(text.characterCount(), 0);
    // Printed before the verdict, so the slowest call is known from a passing run too.
    qInfo("%s: slowest call %lld ms (%s)", qPrintable(what), slowest, qPrintable(slowestCall));
    QVERIFY2(slowest <= CallDeadlineMs,
             qPrintable(QString("%1 took %2 ms").arg(slowestCall).arg(slowest)));
}

// What the tutor knows and the window must show, whatever the shape: the
// exercise, the score, each digit judged right kept in its box, the boxes
// the phase allows enabled, and no box or notice past what it holds.
std::optional<QString> AccessibleCallsTest::Unsound() const {
    const tutor::Sheet& sheet = state_->Sheet;
    for (const tutor::FactorDigit digit : sheet.FactorDigits()) {
        const QLineEdit* box = Box(tutor::BoxNumberOf(sheet, digit));
        const auto shown = QString::number(sheet.DigitOf(digit));
        // The digits of the two factors are given, not asked, so their boxes must show them and
        // stay disabled.
        if (box->text() != shown || box->isEnabled()) {
            return QString("%1 reads \"%2\" for %3").arg(box->objectName(), box->text(), shown);
        }
    }
    if (Line("LabelScore") != QString("Score is %1").arg(Score())) {
        return "the score line reads " + Line("LabelScore");
    }
    // The steps before this one have been judged right. The step at this number is the open one,
    // and past the last step there is none.
    const auto done = static_cast<std::size_t>(state_->Step);
    for (std::size_t step = tutor::FirstStep; step <= sheet.StepCount(); ++step) {
        const std::size_t cell = sheet.CellOfStep(step);
        const QLineEdit* box = Box(tutor::BoxNumberOf(sheet, sheet.Cells()[cell]));
        const QString name = box->objectName();
        const bool open = step == done && state_->Phase == tutor::Phase::EnterDigit;
        // While a digit is awaited, the open step's box alone among the step boxes is enabled; in
        // other phases all of them are. With step 3 open in EnterDigit, the box of step 4 must be
        // disabled.
        if (box->isEnabled() != (open || state_->Phase != tutor::Phase::EnterDigit)) {
            return QString("%1 is %2").arg(name, open ? "disabled" : "enabled");
        }
        // A digit judged right must stay in its box and be read-only, so no later edit through the
        // interface can have changed it.
        if (step < done &&
            (box->text() != QString::number(sheet.DigitOf(cell)) || !box->isReadOnly())) {
            return QString("%1, judged right, reads \"%2\"").arg(name, box->text());
        }
        if (box->text().size() > wexo4::AnswerEdit::Capacity) {
            return QString("%1 holds %2 characters").arg(name).arg(box->text().size());
        }
    }
    // A QTextDocument counts its closing paragraph separator, so an empty notice has a count of 1.
    // The 1 is taken off to compare the text alone.
    if (Child<QPlainTextEdit>("Memo1")->document()->characterCount() - 1 >
        wexo4::NoticeEdit::Capacity) {
        return QString("the notice holds more than it may");
    }
    return std::nullopt;
}

// Mostly near the text, often at its ends, now and then at the ends of int.
int AccessibleCallsTest::Argument(std::mt19937& engine, int length) const {
    // Of 100 draws about 60 fall between -3 and three past the length, which for 5 characters is
    // -3 to 8. About 30 take one of six special offsets, and 10 take any int.
    const int choice = std::uniform_int_distribution<int>(0, 99)(engine);
    if (choice < 60) {
        return std::uniform_int_distribution<int>(-3, length + 3)(engine);
    }
    if (choice < 90) {
        const std::array<int, 6> ends{-1, 0, length, length + 1, INT_MIN, INT_MAX};
        return ends[std::uniform_int_distribution<std::size_t>(0, ends.size() - 1)(engine)];
    }
    return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(engine);
}

void AccessibleCallsTest::RandomCall(std::mt19937& engine, QAccessibleInterface& target,
                                     std::string& call) {
    QAccessibleTextInterface& text = *target.textInterface();
    QAccessibleEditableTextInterface& editable = *target.editableTextInterface();
    // Measured anew for each call, since earlier calls change the text and the offsets are drawn
    // around its present length.
    const int length = text.characterCount();
    const int first = Argument(engine, length);
    const int second = Argument(engine, length);
    const int size = std::uniform_int_distribution<int>(0, 99)(engine);
    // Nine in ten insertions are one digit, as 47 gives "7". From 90 to 98 the number is itself
    // the count of threes, and 99 gives 70,000 of them.
    const QString inserted =
        size < 90 ? QString::number(size % 10) : QString(size < 99 ? size : 70'000, QChar('3'));
    // The index's upper limit is the last position in Boundaries.
    const auto type = Boundaries()[std::uniform_int_distribution<std::size_t>(0, 5)(engine)];
    int start = 0;
    int end = 0;
    // The cases below name 0 to 23; 24 reaches the default and asks for a child.
    const int method = std::uniform_int_distribution<int>(0, 24)(engine);
    call = "method " + std::to_string(method) + " (" + std::to_string(first) + ", " +
           std::to_string(second) + ", " + std::to_string(inserted.size()) + " characters)";
    switch (method) {
        case 0:
            static_cast<void>(text.textAtOffset(first, type, &start, &end));
            break;
        case 1:
            static_cast<void>(text.textBeforeOffset(first, type, &start, &end));
            break;
        case 2:
            static_cast<void>(text.textAfterOffset(first, type, &start, &end));
            break;
        case 3:
            static_cast<void>(text.text(first, second));
            break;
        case 4:
            static_cast<void>(text.characterRect(first));
            break;
        case 5:
            // Offsets serve as screen coordinates here, so points far outside the widget are asked
            // for too.
            static_cast<void>(text.offsetAtPoint({first, second}));
            break;
        case 6:
            // The first number is both the selection's index and its start, so the index is often
            // one that no selection has.
            text.setSelection(first, first, second);
            break;
        case 7:
            text.addSelection(first, second);
            break;
        case 8:
            text.removeSelection(first);
            break;
        case 9:
            text.selection(first, &start, &end);
            break;
        case 10:
            static_cast<void>(text.selectionCount());
            break;
        case 11:
            text.setCursorPosition(first);
            break;
        case 12:
            static_cast<void>(text.cursorPosition());
            break;
        case 13:
            text.scrollToSubstring(first, second);
            break;
        case 14:
            static_cast<void>(text.attributes(first, &start, &end));
            break;
        case 15:
            editable.deleteText(first, second);
            break;
        case 16:
            editable.insertText(first, inserted);
            break;
        case 17:
            editable.replaceText(first, second, inserted);
            break;
        case 18:
            target.setText(QAccessible::Value, inserted);
            break;
        case 19:
            static_cast<void>(target.text(QAccessible::Value));
            break;
        case 20:
            static_cast<void>(target.childAt(first, second));
            break;
        case 21:
            static_cast<void>(target.rect());
            break;
        case 22:
            static_cast<void>(target.state());
            break;
        case 23:
            // The action interface is optional, unlike the two text interfaces, so it is tested
            // for null before its actions are run.
            if (QAccessibleActionInterface* actions = target.actionInterface()) {
                for (const QString& action : actions->actionNames()) {
                    actions->doAction(action);
                }
            }
            break;
        default:
            static_cast<void>(target.child(first));
            break;
    }
}

QLineEdit* AccessibleCallsTest::OpenStepBox() const {
    const tutor::Sheet& sheet = state_->Sheet;
    // Past the last step the sheet is finished and has no cell to look up; the null tells the
    // caller so.
    if (state_->Step > sheet.StepCount()) {
        return nullptr;
    }
    return Box(tutor::BoxNumberOf(sheet, sheet.Cells()[sheet.CellOfStep(state_->Step)]));
}

void AccessibleCallsTest::randomCallsKeepTheWindowSound_data() {
    fakes::AddShapeRows();
}

// Random calls of every text, editable text and component method, with
// random and extreme arguments, on every box and the notice, among the
// learner's own acts: after each the window agrees with the tutor. On
// every shape; at three digits times two, the program posed with no option.
void AccessibleCallsTest::randomCallsKeepTheWindowSound() {
    QFETCH(tutor::Shape, shape);
    // Works on a window for the row's shape instead of the one init made, so the widgets are
    // looked up only after this line.
    QVERIFY(WindowFor(shape));
    std::mt19937 engine(25);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same calls each run
    // The notice is listed once beside the boxes, so it gets an equal share of the calls with each
    // single box. The pointers are kept for the whole run, across new exercises.
    std::vector<QWidget*> targets{Child<QPlainTextEdit>("Memo1")};
    // The first sheet's boxes; a later sheet of the shape may hide some, or
    // add more.
    for (std::size_t number = 1; number <= window_->SheetBoxes().size(); ++number) {
        targets.push_back(Box(static_cast<int>(number)));
    }
    qint64 slowest = 0;
    std::string slowestCall;
    std::string call;
    ThreadTimer timer;
    int interfaceCalls = 0;
    for (int calls = 1; calls <= FuzzCalls; ++calls) {
        // Of 100 acts about 4 are the learner's and 1 a menu item; the rest call the interface.
        const int act = std::uniform_int_distribution<int>(0, 99)(engine);
        if (act < 4) {
            QLineEdit* step = OpenStepBox();
            if (step != nullptr && state_->Phase == tutor::Phase::EnterDigit) {
                const tutor::Sheet& sheet = state_->Sheet;
                // In EnterDigit the open step gets its right digit, in another phase its box is
                // clicked to choose it, and on a finished sheet a new exercise is asked for. So
                // the run moves on through whole exercises instead of staying at the first step.
                step->setText(QString::number(sheet.DigitOf(sheet.CellOfStep(state_->Step))));
            } else if (step != nullptr) {
                QTest::mouseClick(step, Qt::LeftButton);
            } else {
                Child<QAction>("Newproblem1")->trigger();
            }
            call = "a learner's act";
        } else if (act < 5) {
            Child<QAction>(act % 2 == 0 ? "About1" : "Newproblem1")->trigger();
            call = "a menu item";
        } else {
            const auto index =
                std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(engine);
            timer.start();
            RandomCall(engine, Accessible(targets[index]), call);
            ++interfaceCalls;
            // Read before events are processed and the window is checked, so neither adds to the
            // call's time.
            const qint64 elapsed = timer.elapsed();
            if (elapsed > slowest) {
                slowest = elapsed;
                slowestCall = targets[index]->objectName().toStdString() + ": " + call;
            }
        }
        // Work the act has queued must be done before the check, or Unsound could compare the
        // tutor with a window not yet brought up to date.
        QCoreApplication::processEvents();
        // Checked after each act, so a failure names the act that broke the agreement and its
        // number, which the fixed seed helps to reach again.
        if (const std::optional<QString> unsound = Unsound()) {
            QFAIL(qPrintable(QString("after call %1, %2: %3")
                                 .arg(calls)
                                 .arg(QString::fromStdString(call), *unsound)));
        }
    }
    qInfo("%d calls of the interface among %d acts, the slowest %lld ms (%s)", interfaceCalls,
          FuzzCalls, slowest, slowestCall.c_str());
    // The deadline is judged after all acts, so a slow call does not hide a later disagreement in
    // the window.
    QVERIFY2(slowest <= CallDeadlineMs, slowestCall.c_str());
}

// Makes a QApplication, which the widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(AccessibleCallsTest)
#include "test_accessible_calls.moc"
