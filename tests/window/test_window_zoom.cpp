#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "language/Translations.h"
#include "support/AccessibilityEvents.h"
#include "support/ShapeRows.h"
#include "support/TextHeightFont.h"
#include "support/WindowFixture.h"
#include "tutor/Hints.h"
#include "tutor/Ladder.h"
#include "tutor/Sheet.h"
#include "tutor/WindowOps.h"
#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/DesignScale.h"
#include "window/Palette.h"
#include "window/SheetGeometry.h"
#include "window/Zoom.h"

namespace {

constexpr QPoint DesignPosition{272, 98};
using wexo4::Sign;
// This size includes the window's frame, so the frame has to be taken off before anything is
// scaled.
constexpr QSize DesignOuterSize{435, 436};

// Each box's column: 0 thousands, 1 hundreds, 2 tens, 3 units.
constexpr std::array<std::size_t, 15> ColumnOfBox{1, 2, 3, 2, 3, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3};

// Down the window, each one wholly above the next.
constexpr std::array<const char*, 8> FromTopToBottom{"LabelScore", "Edit1", "Edit4",  "Panel1",
                                                     "Edit6",      "Edit9", "Panel2", "Edit12"};

// The situations in which a zoom is tried. Reach brings the window to each of them by clicks and
// keys, as a learner would.
enum class Phase { ChoosingABox, EnteringADigit, Finished, ReadingTheNotice };

// One way of asking for a zoom, with the step it starts from and the step it must end at. The two
// are equal where nothing may happen.
struct ZoomAct {
    const char* name = "";
    Qt::Key key = Qt::Key_unknown;  // the wheel, turned by each of wheelTurns
    Qt::KeyboardModifiers modifiers;
    QList<int> wheelTurns;
    int from = 100;
    int to = 100;
};

// The widgets it watches that moved or were restacked, either of which
// draws the widget again.
class MoveWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::ZOrderChange) {
            moved_.insert(watched);
        }
        return false;
    }
    [[nodiscard]] const std::set<const QObject*>& Moved() const { return moved_; }
    void Clear() { moved_.clear(); }

private:
    std::set<const QObject*> moved_;
};

// The names a screen reader hears for the rules, top to bottom.
QStringList RuleNames(const tutor::Sheet& sheet) {
    QStringList names{"rule under the bottom number"};
    if (sheet.WorkingLines() == 2) {
        names << "rule under the second line";
    } else if (sheet.WorkingLines() == 3) {
        names << "rule under the third line";
    }
    return names;
}

QString YesNo(bool yes) {
    return yes ? "yes" : "no";
}

QTestData& ShapeRow(tutor::Shape shape, const QString& name) {
    return fakes::NewDesignOrShapeRow(shape, qPrintable(name));
}

// The first box of each row that has a sign before it, by the sign, in
// the grid's order as the written method lays the sheet out: the
// multiplier's after the multiplicand's digits, and the last line of
// working's after the factors' and the lines above it.
std::map<Sign, std::size_t> FirstBoxesOfSignedRows(tutor::Shape shape,
                                                   const std::vector<written::Step>& steps) {
    std::map<Sign, std::size_t> first{{Sign::Times, shape.multiplicandDigits}};
    if (shape.multiplierDigits > 1) {
        const auto above = std::count_if(steps.begin(), steps.end(), [shape](const auto& step) {
            return step.line < shape.multiplierDigits;
        });
        first[Sign::Plus] =
            static_cast<std::size_t>(shape.multiplicandDigits + shape.multiplierDigits + above);
    }
    return first;
}

}  // namespace

Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(ZoomAct)

class WindowZoomTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designScale();
    void menuItemsKeepTheirRoomAtEveryZoom();
    void layoutAtEveryScale_data();
    void layoutAtEveryScale();
    void zoomKeepsTheExercise_data();
    void zoomKeepsTheExercise();
    void zoomStopsWhereTheWindowFits_data() { fakes::AddShapeRows(); }
    void zoomStopsWhereTheWindowFits();
    void startsSmallerWhereEven100DoesNotFit_data() { fakes::AddShapeRows(); }
    void startsSmallerWhereEven100DoesNotFit();
    void signsStandLeftOfTheirRows_data();
    void signsStandLeftOfTheirRows();
    void longTextShowsFromItsStart();
    void anotherSheetRebuildsTheGrid_data();
    void anotherSheetRebuildsTheGrid();
    void aLargerSheetBringsTheZoomDown_data() { fakes::AddShapeRows(); }
    void aLargerSheetBringsTheZoomDown();
    void aCellKeepsItsBoxAcrossSheets_data() { fakes::AddShapeRows(); }
    void aCellKeepsItsBoxAcrossSheets();
    void aSheetBuiltBehindTheNoticeShowsWithTheNextProblem_data() { fakes::AddShapeRows(); }
    void aSheetBuiltBehindTheNoticeShowsWithTheNextProblem();
    void coloursFollowTheDesktopsPalette_data();
    void coloursFollowTheDesktopsPalette();
    void boxesTakenBackHaveTheDesktopsColours_data() { fakes::AddShapeRows(); }
    void spareBoxesHaveNoName_data() { fakes::AddShapeRows(); }
    void spareBoxesHaveNoName();
    void boxesTakenBackHaveTheDesktopsColours();
    void everyShapeHoldsAtEveryZoom_data();
    void everyShapeHoldsAtEveryZoom();

    // Outside the slots, so that Qt Test does not run them as tests.
private:  // NOLINT(readability-redundant-access-specifiers)
    [[nodiscard]] wexo4::Zoom& WindowZoom() const { return *Child<wexo4::Zoom>("zoom"); }
    [[nodiscard]] QSize ClientAt(int textHeight, int percent) const;
    [[nodiscard]] bool FitsAt(int textHeight, int percent) const;
    void PressZoomKey(Qt::Key key) const;
    [[nodiscard]] QStringList Seen() const;
    [[nodiscard]] wexo4::SheetGeometry Laid() const;

    void Reach(Phase phase) const;
    void TypeDigitOf(std::size_t step) const;
    // Poses an exercise of the shape by New problem, as a practice of that
    // shape would; or the exercise posed with no option.
    void Pose(tutor::Shape shape) const;
    void PoseSpecified() const;
    void Act(const ZoomAct& act) const;

    void CheckControlsWithinTheWindow() const;
    void CheckGrid() const;
    void CheckTextFits() const;
    void CheckNoticeWhole() const;
    void CheckWindowOnScreen(QPoint stood = DesignPosition) const;
    void CheckSheetAsDrawn() const;
    void CheckRowsInOrder() const;

    fakes::AccessibilityEvents events_;
};

void WindowZoomTest::init() {
    QVERIFY(MakeWindow());
}

void WindowZoomTest::cleanup() {
    EndWindow();
    // The colour test sets a palette for the whole application. Without this reset the tests after
    // it would run in those colours.
    QApplication::setPalette(QPalette());
}

// Where the window lays out the exercise on screen: with no option alone,
// in a practice of one shape in the room it keeps for the longest lines
// the shape has.
wexo4::SheetGeometry WindowZoomTest::Laid() const {
    std::vector<std::vector<wexo4::GridRow>> room;
    const tutor::Practice& practice = state_->Practice;
    if (practice.mode == tutor::Practice::Mode::Fixed) {
        room.push_back(
            wexo4::RowsOf(tutor::LongestLinesOf(practice.fixed.shape, practice.fixed.carries)));
    }
    return wexo4::GeometryOf(wexo4::RowsOf(state_->Sheet), {}, room);
}

// The client area of the sheet on screen at design scale, the design's own
// for the exercise posed with no option, times the layout factor, rounded
// half up.
QSize WindowZoomTest::ClientAt(int textHeight, int percent) const {
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    const QSize design = Laid().outerSize - frame;
    const double factor = textHeight / 16.0 * percent / 100.0;
    return {qRound(design.width() * factor), qRound(design.height() * factor)};
}

bool WindowZoomTest::FitsAt(int textHeight, int percent) const {
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    // The frame is added unscaled, because zooming changes only the client area.
    return wexo4::FitsOn(ClientAt(textHeight, percent) + frame,
                         window_->screen()->availableGeometry().size());
}

void WindowZoomTest::PressZoomKey(Qt::Key key) const {
    // Sent to whatever has the focus, as a real key press would be, so the zoom keys must work
    // from inside an edit field too. A failed check here leaves only this function, not the test
    // that called it.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, Qt::ControlModifier);
}

// What the learner sees and the tutor holds, apart from sizes.
QStringList WindowZoomTest::Seen() const {
    QStringList seen;
    seen << QString("score %1, phase %2, step %3, exercise %4 x %5")
                .arg(state_->Score)
                .arg(static_cast<int>(state_->Phase))
                .arg(state_->Step)
                .arg(state_->Multiplicand)
                .arg(state_->Multiplier);
    for (const char* name : {"LabelMsgs1", "LabelMsgs2", "LabelScore"}) {
        seen << QString("%1 [%2]").arg(name, Child<QLabel>(name)->text());
    }
    for (const QLineEdit* box : window_->SheetBoxes()) {
        seen << QString("%1 [%2] enabled %3 visible %4 selected [%5] cursor %6")
                    .arg(box->objectName())
                    .arg(box->text())
                    .arg(YesNo(box->isEnabled()))
                    .arg(YesNo(box->isVisible()))
                    .arg(box->selectedText())
                    .arg(box->cursorPosition());
    }
    const auto* memo = Child<QPlainTextEdit>("Memo1");
    seen << QString("notice visible %1 cursor %2 scrolled %3")
                .arg(YesNo(memo->isVisible()))
                .arg(memo->textCursor().position())
                .arg(memo->verticalScrollBar()->value());
    const QWidget* focus = QApplication::focusWidget();
    seen << "focus " + (focus != nullptr ? focus->objectName() : QString("none"));
    return seen;
}

void WindowZoomTest::Pose(tutor::Shape shape) const {
    state_->Practice = tutor::Practice::Fixed({shape, tutor::Carries::Any});
    Child<QAction>("Newproblem1")->trigger();
}

void WindowZoomTest::PoseSpecified() const {
    state_->Practice = tutor::Practice{};
    Child<QAction>("Newproblem1")->trigger();
}

void WindowZoomTest::TypeDigitOf(std::size_t step) const {
    const std::size_t cell = state_->Sheet.CellOfStep(step);
    QLineEdit* box = Box(tutor::BoxNumberOf(state_->Sheet, state_->Sheet.Cells()[cell]));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QString::number(state_->Sheet.DigitOf(cell)));
}

void WindowZoomTest::Reach(Phase phase) const {
    switch (phase) {
        case Phase::ChoosingABox:
            TypeDigitOf(tutor::FirstStep);
            break;
        case Phase::EnteringADigit: {
            // A wrong digit, selected, in the chosen box.
            const std::size_t cell = state_->Sheet.CellOfStep(tutor::FirstStep);
            QLineEdit* box = Box(tutor::BoxNumberOf(state_->Sheet, state_->Sheet.Cells()[cell]));
            QTest::mouseClick(box, Qt::LeftButton);
            const auto right = state_->Sheet.DigitOf(cell);
            QTest::keyClicks(box, QString::number((right + 1) % 10));
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
            break;
        }
        case Phase::Finished:
            for (std::size_t step = tutor::FirstStep; step <= state_->Sheet.StepCount(); ++step) {
                TypeDigitOf(step);
            }
            break;
        case Phase::ReadingTheNotice: {
            TypeDigitOf(tutor::FirstStep);
            Child<QAction>("About1")->trigger();
            auto* memo = Child<QPlainTextEdit>("Memo1");
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            break;
        }
    }
}

// The wheel is turned over the focused control, or over the notice's text.
void WindowZoomTest::Act(const ZoomAct& act) const {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    // A real key means a key press. Key_unknown, the default, means that the wheel turns are to be
    // played.
    if (act.key != Qt::Key_unknown) {
        QTest::keyClick(target, act.key, act.modifiers);
        return;
    }
    // A scroll area receives its wheel events on the viewport, so that is where they must go to
    // take the path of a real wheel.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
        target = area->viewport();
    }
    const QPointF centre = QRectF(target->rect()).center();
    for (const int turn : act.wheelTurns) {
        // The turn is the vertical angle in eighths of a degree, where 120 is one notch of a usual
        // wheel. A turn of 60 is half a notch, as finer wheels send.
        QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, turn),
                          Qt::NoButton, act.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
}

void WindowZoomTest::CheckControlsWithinTheWindow() const {
    const wexo4::SheetGeometry sheet = Laid();
    QStringList controls{"Memo1", "LabelMsgs1", "LabelMsgs2", "LabelScore"};
    for (std::size_t rule = 1; rule <= sheet.rules.size(); ++rule) {
        controls << QString("Panel%1").arg(rule);
    }
    for (std::size_t number = 1; number <= sheet.boxes.size(); ++number) {
        controls << QString("Edit%1").arg(number);
    }
    for (std::size_t number = 1; number <= sheet.rowLabels.size(); ++number) {
        controls << QString("Label%1").arg(number);
    }
    const QRect client = window_->centralWidget()->rect();
    for (const QString& name : controls) {
        QVERIFY2(client.contains(Child<QWidget>(name)->geometry()), qPrintable(name));
    }
    QVERIFY(window_->rect().contains(window_->centralWidget()->geometry()));
}

// The design's grid of three digits times two, column by column.
void WindowZoomTest::CheckGrid() const {
    const QSize boxSize = Box(1)->size();
    std::array<int, 4> columnLeft{};
    for (int column = 0; column < 4; ++column) {
        // The bottom row, Edit12 to Edit15, has a box in each of the four columns, so it gives the
        // left edges that all other rows must share.
        columnLeft[static_cast<std::size_t>(column)] = Box(12 + column)->x();
    }
    // Distance from one column to the next. It must be larger than a box, or neighbours would
    // touch, and the same between all columns despite rounding at odd scales.
    const int pitch = columnLeft[1] - columnLeft[0];
    QVERIFY(pitch > boxSize.width());
    QCOMPARE(columnLeft[2] - columnLeft[1], pitch);
    QCOMPARE(columnLeft[3] - columnLeft[2], pitch);
    for (int number = 1; number <= 15; ++number) {
        const QString name = Box(number)->objectName();
        QCOMPARE(Box(number)->size(), boxSize);
        QVERIFY2(Box(number)->x() == columnLeft[ColumnOfBox[static_cast<std::size_t>(number - 1)]],
                 qPrintable(name));
    }
    for (const char* name : {"Panel1", "Panel2"}) {
        const QRect rule = Child<QFrame>(name)->geometry();
        // A rule must reach at least from the first to the last box of the widest row. It may
        // reach further.
        QVERIFY2(rule.left() <= Box(12)->geometry().left(), name);
        QVERIFY2(rule.right() >= Box(15)->geometry().right(), name);
    }
    // Checking neighbours in the list is enough: if each stands above the next, the whole order
    // holds.
    for (std::size_t index = 1; index < FromTopToBottom.size(); ++index) {
        const QRect above = Child<QWidget>(FromTopToBottom[index - 1])->geometry();
        const QRect below = Child<QWidget>(FromTopToBottom[index])->geometry();
        QVERIFY2(above.bottom() < below.top(), FromTopToBottom[index]);
    }
}

// Fonts scale with the layout; no text line and no digit is cut.
void WindowZoomTest::CheckTextFits() const {
    QCOMPARE(Child<QMenuBar>("MainMenu1")->font(), window_->font());
    for (const char* name : {"LabelMsgs1", "LabelMsgs2", "LabelScore"}) {
        const auto* line = Child<QLabel>(name);
        QCOMPARE(line->font(), window_->font());
        QVERIFY2(line->height() >= line->fontMetrics().height(), name);
        QCOMPARE(line->width(), line->sizeHint().width());
    }
    for (std::size_t number = 1; number <= state_->Sheet.FactorDigits().size(); ++number) {
        const QLineEdit* box = Box(static_cast<int>(number));
        QCOMPARE(box->font(), window_->font());
        QCOMPARE(box->text().size(), 1);
        // The caret stands after the digit and is as high as its line; the
        // rectangle Qt gives it reaches 5 pixels to either side.
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(box->rect().contains(caret.center()) && caret.top() >= 0 &&
                     caret.bottom() < box->height(),
                 qPrintable(box->objectName()));
        // Centred, whatever the zoom.
        QCOMPARE(box->alignment(), Qt::AlignCenter);
    }
}

void WindowZoomTest::CheckNoticeWhole() const {
    Child<QAction>("About1")->trigger();
    auto* memo = Child<QPlainTextEdit>("Memo1");
    QVERIFY(memo->isVisible());
    // The text box shows or hides its scroll bars once the events of its
    // showing are handled.
    QTRY_VERIFY(!memo->verticalScrollBar()->isVisible());
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    const QTextDocument& notice = *memo->document();
    // The notice has 19 lines of its own. As each must stay unbroken, the count also shows that
    // none was lost or joined.
    QCOMPARE(notice.blockCount(), 19);
    const qreal margin = notice.documentMargin();
    for (QTextBlock block = notice.begin(); block.isValid(); block = block.next()) {
        // The result is not needed. A plain text document lays out its blocks only when asked, and
        // without this call a block that was not yet painted could report no lines.
        notice.documentLayout()->blockBoundingRect(block);
        const QString line = QString("line %1").arg(block.blockNumber() + 1);
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(line));
        const qreal width = block.layout()->lineAt(0).naturalTextWidth();
        // The document keeps its margin on both sides of the text, so it counts twice against the
        // visible width.
        QVERIFY2(width + 2 * margin <= memo->viewport()->width(), qPrintable(line));
    }
    // The cursor at the very end stands on the last line, so its lower edge shows whether the
    // notice fits in height.
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    QVERIFY(memo->cursorRect(end).bottom() < memo->viewport()->height());
}

// Kept where it stood, where it was designed to stand unless it had to move
// before, or moved only as far as the screen's edge asks.
void WindowZoomTest::CheckWindowOnScreen(QPoint stood) const {
    const QRect available = window_->screen()->availableGeometry();
    const QRect outer = window_->frameGeometry();
    const auto kept = [](int start, int length, int stoodAt, int areaStart, int areaLength) {
        if (length > areaLength) {
            return start == areaStart;
        }
        const bool inside = start >= areaStart && start + length <= areaStart + areaLength;
        return inside && (start == stoodAt || start + length == areaStart + areaLength);
    };
    const QString where = QString("%1,%2 %3x%4, stood at %5,%6")
                              .arg(outer.x())
                              .arg(outer.y())
                              .arg(outer.width())
                              .arg(outer.height())
                              .arg(stood.x())
                              .arg(stood.y());
    QVERIFY2(kept(outer.x(), outer.width(), stood.x(), available.x(), available.width()),
             qPrintable(where));
    QVERIFY2(kept(outer.y(), outer.height(), stood.y(), available.y(), available.height()),
             qPrintable(where));
}

// Whatever the shape: every box of the sheet inside the window, all of one
// size, the boxes of a column under each other and the columns one pitch
// apart, ones on the right; each digit in its box; a screen reader told each
// box where it is drawn and what it is called; the message lines whole.
void WindowZoomTest::CheckSheetAsDrawn() const {
    const tutor::Sheet& sheet = state_->Sheet;
    const std::vector<const wexo4::AnswerEdit*> boxes = window_->SheetBoxes();
    QCOMPARE(boxes.size(), sheet.FactorDigits().size() + sheet.Cells().size());
    const QRect client = window_->centralWidget()->rect();
    std::map<int, int> leftOfColumn;
    const auto column = [&](const QLineEdit* box, int at) {
        const auto [left, added] = leftOfColumn.emplace(at, box->x());
        return added || left->second == box->x();
    };
    for (const tutor::FactorDigit digit : sheet.FactorDigits()) {
        const QLineEdit* box =
            boxes[static_cast<std::size_t>(tutor::BoxNumberOf(sheet, digit) - 1)];
        QVERIFY2(column(box, digit.column), qPrintable(box->accessibleName()));
        QCOMPARE(box->text().size(), 1);
        QCOMPARE(box->alignment(), Qt::AlignCenter);
    }
    for (const tutor::Cell& cell : sheet.Cells()) {
        const QLineEdit* box = boxes[static_cast<std::size_t>(tutor::BoxNumberOf(sheet, cell) - 1)];
        QVERIFY2(column(box, cell.column), qPrintable(box->accessibleName()));
    }
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // The box as the grid numbers it, for the screen reader's view of it.
        QLineEdit* box = Box(static_cast<int>(index) + 1);
        QCOMPARE(box, boxes[index]);
        QVERIFY2(box->isVisible() && client.contains(box->geometry()),
                 qPrintable(box->accessibleName()));
        QCOMPARE(box->size(), boxes.front()->size());
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(told->text(QAccessible::Name), box->accessibleName());
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        QCOMPARE(told->rect(), QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
    }
    const int pitch = leftOfColumn.at(0) - leftOfColumn.at(1);
    QVERIFY(pitch > boxes.front()->width());
    for (const auto& [at, left] : leftOfColumn) {
        QCOMPARE(left, leftOfColumn.at(0) - at * pitch);
    }
    for (const char* name : {"LabelMsgs1", "LabelMsgs2", "LabelScore"}) {
        const auto* line = Child<QLabel>(name);
        QVERIFY2(client.contains(line->geometry()), name);
        QCOMPARE(line->width(), line->sizeHint().width());
    }
    QVERIFY(window_->rect().contains(window_->centralWidget()->geometry()));
}

// Whatever the shape: each row of the sheet's boxes on one level, wholly
// under the row above, the first under the text lines; each rule between
// the rows it parts, and as wide as the row under it.
void WindowZoomTest::CheckRowsInOrder() const {
    const std::vector<const wexo4::AnswerEdit*> boxes = window_->SheetBoxes();
    QRect above = Child<QLabel>("LabelScore")->geometry();
    std::size_t first = 0;
    int rules = 0;
    for (const wexo4::GridRow& row : wexo4::RowsOf(state_->Sheet)) {
        const auto end = first + static_cast<std::size_t>(row.boxes);
        QVERIFY(end <= boxes.size());
        QRect level;
        for (std::size_t box = first; box < end; ++box) {
            QVERIFY2(boxes[box]->y() == boxes[first]->y(), qPrintable(boxes[box]->objectName()));
            level |= boxes[box]->geometry();
        }
        const QString name = boxes[first]->objectName();
        QVERIFY2(above.bottom() < level.top(), qPrintable(name));
        if (row.ruleAbove) {
            const QRect rule = Child<QFrame>(QString("Panel%1").arg(++rules))->geometry();
            QVERIFY2(rule.top() > above.bottom() && rule.bottom() < level.top(), qPrintable(name));
            QVERIFY2(rule.left() <= level.left() && rule.right() >= level.right(),
                     qPrintable(name));
        }
        above = level;
        first = end;
    }
    QCOMPARE(first, boxes.size());
}

void WindowZoomTest::everyShapeHoldsAtEveryZoom_data() {
    fakes::AddShapeRows();
}

// Every shape, zoomed by the keys from 100 % as far as the window fits the
// screen, and back: the sheet as drawn holds at every step.
void WindowZoomTest::everyShapeHoldsAtEveryZoom() {
    QFETCH(tutor::Shape, shape);
    EndWindow();
    QVERIFY(fakes::ShowActive(
        MakeHiddenWindow(nullptr, tutor::Practice::Fixed({shape, tutor::Carries::Any}))));
    QCOMPARE(WindowZoom().Percent(), 100);
    std::vector<int> reached{100};
    CheckSheetAsDrawn();
    CheckWindowOnScreen();
    for (;;) {
        PressZoomKey(Qt::Key_Plus);
        if (WindowZoom().Percent() == reached.back()) {
            break;
        }
        reached.push_back(WindowZoom().Percent());
        CheckSheetAsDrawn();
        CheckWindowOnScreen();
    }
    QVERIFY2(reached.size() > 1, "not one step up from 100 %");
    PressZoomKey(Qt::Key_0);
    QCOMPARE(WindowZoom().Percent(), 100);
    CheckSheetAsDrawn();
}

// At text height 16 and 100 % the window is as it was designed.
void WindowZoomTest::designScale() {
    // Text 16 pixels high makes the layout factor exactly 1, whatever the system font is, so the
    // design's numbers can be compared unscaled.
    window_->SetBaseFont(fakes::FontOfTextHeight(16));
    QCOMPARE(window_->frameGeometry(), QRect(DesignPosition, DesignOuterSize));
    // The minimum equals the size, so the window cannot be made smaller than its layout.
    QCOMPARE(window_->minimumSize(), window_->size());
}

// The room beside each item's text grows with the text, so that the items
// stay as far apart at 400 % as they look at 100 %.
void WindowZoomTest::menuItemsKeepTheirRoomAtEveryZoom() {
    auto* menuBar = Child<QMenuBar>("MainMenu1");
    const auto roomBesideTexts = [menuBar] {
        QList<int> rooms;
        for (QAction* action : menuBar->actions()) {
            // Measured with the mnemonic flag, so that the ampersand in a menu title is not
            // counted as a letter.
            const QSize text = menuBar->fontMetrics().size(Qt::TextShowMnemonic, action->text());
            rooms << menuBar->actionGeometry(action).width() - text.width();
        }
        return rooms;
    };
    const QList<int> atDesign = roomBesideTexts();
    QVERIFY(atDesign.size() == 3 && atDesign.front() > 0);
    WindowZoom().SetPercent(400);
    QList<int> fourTimes;
    for (const int room : atDesign) {
        fourTimes << 4 * room;
    }
    // The room must grow by exactly the zoom's factor. Going back to the first values afterwards
    // shows that no rounding is carried from one zoom to the next.
    QCOMPARE(roomBesideTexts(), fourTimes);
    WindowZoom().Reset();
    QCOMPARE(roomBesideTexts(), atDesign);
}

void WindowZoomTest::layoutAtEveryScale_data() {
    fakes::AddShapeColumn();
    QTest::addColumn<int>("textHeight");  // 0: the system font's own
    QTest::addColumn<int>("percent");
    for (const tutor::Shape shape : tutor::AllShapes) {
        // DejaVu Sans has no size whose text is 12 pixels high: 11 and 13 stand
        // on either side of it.
        for (const int textHeight : {11, 13, 15, 18, 24, 48}) {
            ShapeRow(shape, QString("text height %1").arg(textHeight)) << textHeight << 100;
        }
        // The steps below 100 % are for large fonts on small screens.
        for (const int percent : wexo4::Zoom::Steps) {
            const bool small = percent < 100;
            ShapeRow(
                shape,
                QString("%1 at %2 %").arg(small ? "text height 18" : "system font").arg(percent))
                << (small ? 18 : 0) << percent;
        }
        ShapeRow(shape, "text height 11 at 400 %") << 11 << 400;
    }
}

// At every text height and zoom step, on every shape, the window is the
// sheet's at design scale times the layout factor and holds every control,
// in order; the design's grid keeps its columns.
void WindowZoomTest::layoutAtEveryScale() {
    QFETCH(tutor::Shape, shape);
    QFETCH(int, textHeight);
    QFETCH(int, percent);
    QVERIFY(WindowFor(shape));
    if (textHeight != 0) {
        window_->SetBaseFont(fakes::FontOfTextHeight(textHeight));
    } else {
        textHeight = QFontMetrics(Box(1)->font()).height();
    }
    // A larger sheet may have moved at the text height; the zoom then keeps
    // it where it stood.
    const QPoint stood = window_->frameGeometry().topLeft();
    WindowZoom().SetPercent(percent);
    QCOMPARE(WindowZoom().Percent(), percent);

    QCOMPARE(window_->size(), ClientAt(textHeight, percent));
    QCOMPARE(window_->minimumSize(), window_->size());
    CheckWindowOnScreen(stood);
    CheckControlsWithinTheWindow();
    if (shape == tutor::SpecifiedShape) {
        CheckGrid();
    }
    CheckSheetAsDrawn();
    CheckRowsInOrder();
    CheckTextFits();
    CheckNoticeWhole();
}

void WindowZoomTest::zoomKeepsTheExercise_data() {
    fakes::AddShapeColumn();
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<ZoomAct>("act");

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    const std::array<ZoomAct, 12> acts{{
        {"Ctrl+plus", Qt::Key_Plus, ctrl, {}, 150, 175},
        {"Ctrl+=", Qt::Key_Equal, ctrl, {}, 150, 175},
        {"keypad Ctrl+plus", Qt::Key_Plus, keypad, {}, 150, 175},
        {"Ctrl+minus", Qt::Key_Minus, ctrl, {}, 150, 125},
        {"keypad Ctrl+minus", Qt::Key_Minus, keypad, {}, 150, 125},
        {"Ctrl+0", Qt::Key_0, ctrl, {}, 350, 100},
        {"Ctrl+plus at 400 %", Qt::Key_Plus, ctrl, {}, 400, 400},
        {"Ctrl+minus at 100 %", Qt::Key_Minus, ctrl, {}, 100, 100},
        {"Ctrl+wheel up", Qt::Key_unknown, ctrl, {120}, 150, 175},
        {"Ctrl+wheel down", Qt::Key_unknown, ctrl, {-120}, 150, 125},
        {"Ctrl+wheel up by two half notches", Qt::Key_unknown, ctrl, {60, 60}, 125, 150},
        {"wheel without Ctrl", Qt::Key_unknown, Qt::NoModifier, {120}, 150, 150},
    }};
    const std::array<std::pair<const char*, Phase>, 4> phases{{
        {"choosing a box", Phase::ChoosingABox},
        {"entering a digit", Phase::EnteringADigit},
        {"finished", Phase::Finished},
        {"reading the notice", Phase::ReadingTheNotice},
    }};
    // The table of keys and wheel turns is the design's sheet's; every other
    // sheet is zoomed up by a key, down by the wheel and home, from and to
    // steps at which even the largest fits the screen.
    const std::array<ZoomAct, 3> everyShapeActs{{
        {"Ctrl+plus", Qt::Key_Plus, ctrl, {}, 100, 125},
        {"Ctrl+wheel down", Qt::Key_unknown, ctrl, {-120}, 125, 100},
        {"Ctrl+0", Qt::Key_0, ctrl, {}, 125, 100},
    }};
    for (const tutor::Shape shape : tutor::AllShapes) {
        const bool design = shape == tutor::SpecifiedShape;
        for (const auto& [phaseName, phase] : phases) {
            for (const ZoomAct& act : design ? std::span<const ZoomAct>(acts)
                                             : std::span<const ZoomAct>(everyShapeActs)) {
                ShapeRow(shape, QString("%1, %2").arg(act.name, phaseName)) << phase << act;
            }
        }
    }
}

// Zoom is the window's alone: nothing the tutor holds or the learner sees
// changes but the size.
void WindowZoomTest::zoomKeepsTheExercise() {
    QFETCH(tutor::Shape, shape);
    QFETCH(Phase, phase);
    QFETCH(ZoomAct, act);
    QVERIFY(WindowFor(shape));
    const int textHeight = QFontMetrics(Box(1)->font()).height();
    WindowZoom().SetPercent(act.from);
    Reach(phase);
    const QStringList before = Seen();

    Act(act);
    QCOMPARE(WindowZoom().Percent(), act.to);
    QCOMPARE(window_->size(), ClientAt(textHeight, act.to));
    QCOMPARE(Seen(), before);
}

// Ctrl+plus goes up as long as the whole window fits the screen, and then
// does nothing; each zoom that happened is told once, one that did not is
// not told at all.
void WindowZoomTest::zoomStopsWhereTheWindowFits() {
    QFETCH(tutor::Shape, shape);
    QVERIFY(WindowFor(shape));
    const int textHeight = QFontMetrics(Box(1)->font()).height();
    const QSignalSpy told(Child<wexo4::Announcer>("Announcer"), &wexo4::Announcer::Announced);
    // What each press sent a screen reader.
    QStringList expected;
    QStringList sent;
    events_.Clear();
    for (int press = 0; press < 10; ++press) {
        const int before = WindowZoom().Percent();
        PressZoomKey(Qt::Key_Plus);
        const QRect outer = window_->frameGeometry();
        QVERIFY2(
            window_->screen()->availableGeometry().contains(outer),
            qPrintable(QString("press %1 at %2 %").arg(press + 1).arg(WindowZoom().Percent())));
        if (WindowZoom().Percent() != before) {
            expected << QString("Zoom %1 %").arg(WindowZoom().Percent());
        }
        sent << events_.Announcements();
    }
    const int largest = WindowZoom().Percent();
    QVERIFY(largest > 100 && largest < 400);
    QVERIFY(FitsAt(textHeight, largest));
    const auto* next = std::find(wexo4::Zoom::Steps.begin(), wexo4::Zoom::Steps.end(), largest) + 1;
    QVERIFY(!FitsAt(textHeight, *next));
    PressZoomKey(Qt::Key_0);
    expected << "Zoom 100 %";
    sent << events_.Announcements();
    PressZoomKey(Qt::Key_Minus);
    sent << events_.Announcements();
    QCOMPARE(WindowZoom().Percent(), 100);
    QStringList heard;
    for (const QList<QVariant>& announcement : told) {
        heard << announcement.front().toString();
    }
    QCOMPARE(heard, expected);
    QCOMPARE(sent, expected);
}

// A window too large for the screen at 100 % starts at the largest smaller
// step that fits, and no key takes it below that.
void WindowZoomTest::startsSmallerWhereEven100DoesNotFit() {
    QFETCH(tutor::Shape, shape);
    if (shape == tutor::SpecifiedShape) {
        MakeHiddenWindow();
    } else {
        MakeHiddenWindow(nullptr, tutor::Practice::Fixed({shape, tutor::Carries::Any}));
    }
    constexpr int TextHeight = 33;
    window_->SetBaseFont(fakes::FontOfTextHeight(TextHeight));
    QVERIFY(fakes::ShowActive(*window_));
    QVERIFY(!FitsAt(TextHeight, 100));
    const int start = WindowZoom().Percent();
    QVERIFY(start < 100 && FitsAt(TextHeight, start));
    const auto* next = std::find(wexo4::Zoom::Steps.begin(), wexo4::Zoom::Steps.end(), start) + 1;
    QVERIFY(!FitsAt(TextHeight, *next));
    QCOMPARE(window_->size(), ClientAt(TextHeight, start));
    PressZoomKey(Qt::Key_Minus);
    QCOMPARE(WindowZoom().Percent(), start);
    PressZoomKey(Qt::Key_Plus);
    PressZoomKey(Qt::Key_0);
    QCOMPARE(WindowZoom().Percent(), start);
}

void WindowZoomTest::signsStandLeftOfTheirRows_data() {
    fakes::AddShapeColumn();
    QTest::addColumn<int>("percent");
    for (const tutor::Shape shape : tutor::AllShapes) {
        for (const int percent : {100, 150, 250}) {
            ShapeRow(shape, QString("at %1 %").arg(percent)) << percent;
        }
    }
}

// In the empty cell left of the row's first box, in the digits' font, and
// named by its sign for a screen reader; hidden with the grid. A sheet of
// one line of working adds nothing, and has no plus sign.
void WindowZoomTest::signsStandLeftOfTheirRows() {
    QFETCH(tutor::Shape, shape);
    QFETCH(int, percent);
    QVERIFY(WindowFor(shape));
    WindowZoom().SetPercent(percent);
    const std::map<Sign, std::size_t> firstBoxes = FirstBoxesOfSignedRows(shape, ShownSteps());
    QCOMPARE(firstBoxes.size(), shape.multiplierDigits > 1 ? 2U : 1U);
    QCOMPARE(Child<QLabel>("PlusSign")->isVisible(), shape.multiplierDigits > 1);
    const std::array<std::tuple<const char*, const char*, Sign>, 2> signs{{
        {"TimesSign", "\u00d7", Sign::Times},
        {"PlusSign", "+", Sign::Plus},
    }};
    for (const auto& [name, text, signed_] : signs) {
        const auto first = firstBoxes.find(signed_);
        if (first == firstBoxes.end()) {
            continue;
        }
        auto* sign = Child<QLabel>(name);
        const QLineEdit* firstBox = window_->SheetBoxes()[first->second];
        const QRect box = firstBox->geometry();
        QCOMPARE(sign->text(), QString::fromUtf8(text));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sign);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(text));
        QCOMPARE(sign->font(), firstBox->font());
        QVERIFY2(sign->isVisible(), name);
        QVERIFY2(sign->geometry().right() < box.left(), name);
        QCOMPARE(sign->geometry().center().y(), box.center().y());
        for (const QLineEdit* other : window_->SheetBoxes()) {
            QVERIFY2(!sign->geometry().intersects(other->geometry()), name);
        }
    }
    Child<QAction>("About1")->trigger();
    QVERIFY(!Child<QLabel>("TimesSign")->isVisible());
    QVERIFY(!Child<QLabel>("PlusSign")->isVisible());
}

void WindowZoomTest::anotherSheetRebuildsTheGrid_data() {
    fakes::AddShapeRows();
}

// At design scale every box, rule and sign stands where the sheet's layout
// puts it, named by its line and column, the factors' boxes closed to
// typing and showing the exercise; Tab goes through the boxes row by row,
// left to right; the window holds the grid and stays on the screen at
// 100 %. What the sheet does not use is hidden, and the design's sheet comes
// back exactly.
void WindowZoomTest::anotherSheetRebuildsTheGrid() {
    QFETCH(tutor::Shape, shape);
    window_->SetBaseFont(fakes::FontOfTextHeight(16));
    Pose(shape);
    const tutor::Sheet& posed = state_->Sheet;
    QCOMPARE(posed.GetShape(), shape);
    const wexo4::SheetGeometry sheet = Laid();

    const std::vector<const wexo4::AnswerEdit*> boxes = window_->SheetBoxes();
    QCOMPARE(boxes.size(), sheet.boxes.size());
    const std::size_t factors = posed.FactorDigits().size();
    QString shown;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const QLineEdit* box = boxes[index];
        QCOMPARE(box->geometry(), sheet.boxes[index]);
        const QString name = index < factors
                                 ? wexo4::Rendered(tutor::Hints::FactorCellName(posed, index))
                                 : wexo4::Rendered(tutor::Hints::CellName(posed, index - factors));
        QCOMPARE(box->accessibleName(), name);
        QVERIFY2(box->isVisible(), qPrintable(box->objectName()));
        QCOMPARE(box->isEnabled(), index >= factors);
        if (index < factors) {
            shown += box->text();
        } else {
            QVERIFY(box->text().isEmpty());
        }
    }
    QCOMPARE(shown, QString::number(posed.Multiplicand()) + QString::number(posed.Multiplier()));
    Child<QLineEdit>(boxes[factors]->objectName())->setFocus(Qt::TabFocusReason);
    for (std::size_t index = factors + 1; index < boxes.size(); ++index) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), boxes[index]);
    }
    const QStringList ruleNames = RuleNames(posed);
    QCOMPARE(sheet.rules.size(), static_cast<std::size_t>(ruleNames.size()));
    for (std::size_t index = 0; index < sheet.rules.size(); ++index) {
        const auto* rule = Child<QFrame>(QString("Panel%1").arg(index + 1));
        QCOMPARE(rule->geometry(), sheet.rules[index]);
        QCOMPARE(rule->accessibleName(), ruleNames[static_cast<qsizetype>(index)]);
        QVERIFY(rule->isVisible());
    }
    for (const wexo4::SignPlace& place : sheet.signs) {
        const char* name = place.sign == Sign::Times ? "TimesSign" : "PlusSign";
        QCOMPARE(Child<QLabel>(name)->geometry(), place.rect);
        QVERIFY(Child<QLabel>(name)->isVisible());
    }
    QCOMPARE(Child<QLabel>("PlusSign")->isVisible(), sheet.signs.size() == 2);
    QVERIFY(!Box(15)->isVisible() || boxes.size() >= 15);
    QCOMPARE(WindowZoom().Percent(), 100);
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    QCOMPARE(window_->size(), sheet.outerSize - frame);
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
    const QRect client = window_->centralWidget()->rect();
    QVERIFY(client.contains(sheet.grid));
    QVERIFY(client.contains(sheet.hintButton));

    PoseSpecified();
    QCOMPARE(window_->frameGeometry().size(), DesignOuterSize);
    const wexo4::SheetGeometry design = Laid();
    for (int number = 1; number <= 15; ++number) {
        QCOMPARE(Box(number)->geometry(), design.boxes[static_cast<std::size_t>(number - 1)]);
        QVERIFY(Box(number)->isVisible());
    }
    QVERIFY(Child<QLabel>("PlusSign")->isVisible());
    for (QLineEdit* box : window_->findChildren<QLineEdit*>()) {
        QCOMPARE(box->isVisible(), box->objectName().mid(4).toInt() <= 15);
    }
}

// A New problem whose lines have other lengths keeps the box of every
// factor digit and answer cell the sheets share, name, place and all, and
// the window its size, so that a screen reader hears only of the boxes that
// come or go and only they are drawn again; the others stand where the new
// sheet's cells do, listed to a screen reader in the grid's order.
void WindowZoomTest::aCellKeepsItsBoxAcrossSheets() {
    QFETCH(tutor::Shape, shape);
    window_->SetBaseFont(fakes::FontOfTextHeight(16));
    Pose(shape);
    const QSize windowBefore = window_->size();
    const auto boxesByCell = [this] {
        std::map<std::pair<int, int>, const wexo4::AnswerEdit*> boxes;
        const tutor::Sheet& sheet = state_->Sheet;
        const std::vector<const wexo4::AnswerEdit*> shown = window_->SheetBoxes();
        const std::size_t factors = sheet.FactorDigits().size();
        for (std::size_t cell = 0; cell < sheet.Cells().size(); ++cell) {
            boxes[{sheet.Cells()[cell].line, sheet.Cells()[cell].column}] = shown[factors + cell];
        }
        return boxes;
    };
    // The draws are random: New problem until a box that was spare comes
    // into the middle of the grid, for a line of working that grew.
    std::map<std::pair<int, int>, const wexo4::AnswerEdit*> before;
    std::vector<const wexo4::AnswerEdit*> factorsBefore;
    MoveWatch moves;
    const auto aBoxCameInTheMiddle = [this, &before, &boxesByCell] {
        const auto now = boxesByCell();
        return std::any_of(now.begin(), now.end(), [this, &before](const auto& cell) {
            return !before.contains(cell.first) && !state_->Sheet.IsSum(cell.first.first);
        });
    };
    bool spare = false;
    for (int draw = 0; draw < 200 && (before.empty() || !spare || !aBoxCameInTheMiddle()); ++draw) {
        before = boxesByCell();
        factorsBefore = window_->SheetBoxes();
        const QList<wexo4::AnswerEdit*> made = window_->findChildren<wexo4::AnswerEdit*>();
        spare = made.size() > static_cast<qsizetype>(factorsBefore.size());
        moves.Clear();
        for (wexo4::AnswerEdit* box : made) {
            box->installEventFilter(&moves);
        }
        Pose(shape);
    }
    QVERIFY(spare && aBoxCameInTheMiddle());
    const auto after = boxesByCell();
    std::set<const QObject*> shared;
    for (const auto& [cell, box] : after) {
        if (const auto was = before.find(cell); was != before.end()) {
            QCOMPARE(box, was->second);
            shared.insert(box);
        }
    }
    QVERIFY(!shared.empty());
    const std::vector<const wexo4::AnswerEdit*> factorsAfter = window_->SheetBoxes();
    for (std::size_t digit = 0; digit < state_->Sheet.FactorDigits().size(); ++digit) {
        QCOMPARE(factorsAfter[digit], factorsBefore[digit]);
        shared.insert(factorsAfter[digit]);
    }
    const wexo4::SheetGeometry sheet = Laid();
    for (std::size_t index = 0; index < factorsAfter.size(); ++index) {
        QCOMPARE(factorsAfter[index]->geometry(), sheet.boxes[index]);
        QCOMPARE(factorsAfter[index]->objectName(), QString("Edit%1").arg(index + 1));
    }
    QCOMPARE(window_->size(), windowBefore);
    // Only the boxes that came moved into place: the shared ones stood still.
    for (wexo4::AnswerEdit* box : window_->findChildren<wexo4::AnswerEdit*>()) {
        box->removeEventFilter(&moves);
        QVERIFY2(!shared.contains(box) || !moves.Moved().contains(box),
                 qPrintable(box->objectName()));
    }
    std::vector<const QObject*> listed;
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(window_->centralWidget());
    for (int child = 0; child < area->childCount(); ++child) {
        const QObject* object = area->child(child)->object();
        if (std::find(factorsAfter.begin(), factorsAfter.end(), object) != factorsAfter.end()) {
            listed.push_back(object);
        }
    }
    QVERIFY(std::equal(listed.begin(), listed.end(), factorsAfter.begin(), factorsAfter.end()));
}

// A zoom the learner chose, as large as the design's window fits, stays
// for a sheet whose window fits at it; one that a larger sheet's window
// would not fit at comes down to the largest step it fits, and no further.
void WindowZoomTest::aLargerSheetBringsTheZoomDown() {
    QFETCH(tutor::Shape, shape);
    for (int press = 0; press < 10; ++press) {
        PressZoomKey(Qt::Key_Plus);
    }
    const int before = WindowZoom().Percent();
    Pose(shape);
    const wexo4::SheetGeometry sheet = Laid();
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    const int textHeight = QFontMetrics(window_->BaseFont()).height();
    const auto fits = [&](int percent) {
        const QSize outer = wexo4::DesignScale(textHeight, percent).Size(sheet.outerSize - frame);
        return wexo4::FitsOn(outer + frame, window_->screen()->availableGeometry().size());
    };
    const int after = WindowZoom().Percent();
    QVERIFY2(after == before || !fits(before), qPrintable(QString("%1 %").arg(after)));
    QVERIFY2(after <= before, qPrintable(QString("%1 %").arg(after)));
    QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
    const auto* next = std::find(wexo4::Zoom::Steps.begin(), wexo4::Zoom::Steps.end(), after) + 1;
    QVERIFY(next == wexo4::Zoom::Steps.end() || !fits(*next));
}

// A sheet of other rows is shown by New problem, which brings the exercise
// back from the notice: the grid shows whole, signs and rules included, as
// many as it has.
void WindowZoomTest::aSheetBuiltBehindTheNoticeShowsWithTheNextProblem() {
    QFETCH(tutor::Shape, shape);
    Child<QAction>("About1")->trigger();
    QVERIFY(Child<QPlainTextEdit>("Memo1")->isVisible());
    for (const QLineEdit* box : window_->findChildren<QLineEdit*>()) {
        QVERIFY2(!box->isVisible(), qPrintable(box->objectName()));
    }
    QVERIFY(!Child<QLabel>("PlusSign")->isVisible());
    Pose(shape);
    for (const wexo4::AnswerEdit* box : window_->SheetBoxes()) {
        QVERIFY2(box->isVisible(), qPrintable(box->objectName()));
    }
    QVERIFY(Child<QLabel>("TimesSign")->isVisible());
    QVERIFY(Child<QFrame>("Panel1")->isVisible());
    QCOMPARE(Child<QLabel>("PlusSign")->isVisible(), shape.multiplierDigits > 1);
    QCOMPARE(Child<QFrame>("Panel2")->isVisible(), shape.multiplierDigits > 1);
}

// Centring is for what fits the box: a longer text is laid out as in a
// plain edit field, from its start.
void WindowZoomTest::longTextShowsFromItsStart() {
    // Edit8 is the units box of the first line of working, where the exercise begins, so the click
    // chooses it and it takes the typing.
    QLineEdit* box = Box(8);
    QTest::mouseClick(box, Qt::LeftButton);
    // Begun with a letter, the text is never the step's digit, which the box
    // would keep and take nothing after.
    QTest::keyClicks(box, "x1234567890123456789");
    QTest::keyClick(box, Qt::Key_Home);
    // A plain field with the same font, size, text and cursor serves as the measure, so no pixel
    // position has to be written down here.
    QLineEdit plain;
    plain.setFont(box->font());
    plain.resize(box->size());
    plain.setText(box->text());
    plain.setCursorPosition(0);
    // An edit field scrolls its text as it paints.
    const auto caretX = [](QLineEdit& edit) {
        // Grabbing the widget makes it paint, and only then is the caret's position up to date.
        edit.grab();
        return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    QCOMPARE(caretX(*box), caretX(plain));
}

void WindowZoomTest::coloursFollowTheDesktopsPalette_data() {
    fakes::AddShapeColumn();
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("disabledText");
    for (const tutor::Shape shape : tutor::AllShapes) {
        ShapeRow(shape, "dark") << QColor(0x35, 0x35, 0x35) << QColor(0x2d, 0x2d, 0x2d)
                                << QColor(Qt::white) << QColor(0x91, 0x91, 0x90);
        ShapeRow(shape, "light with faint text")
            << QColor(0xef, 0xef, 0xef) << QColor(Qt::white) << QColor(0x90, 0x90, 0x90)
            << QColor(0xd0, 0xd0, 0xd0);
    }
}

// When the desktop turns to another palette, the digits and the signs are
// made readable on its colours, not on the ones the window started with;
// the boxes a later sheet of another shape adds, too.
void WindowZoomTest::coloursFollowTheDesktopsPalette() {
    QFETCH(tutor::Shape, shape);
    QFETCH(QColor, window);
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, disabledText);
    QPalette desktop(window);
    desktop.setColor(QPalette::Base, base);
    desktop.setColor(QPalette::Disabled, QPalette::Base, window);
    desktop.setColor(QPalette::Text, text);
    desktop.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    QApplication::setPalette(desktop);
    const auto contrast = [](const QWidget* widget, QPalette::ColorGroup group,
                             QPalette::ColorRole role, QPalette::ColorRole background) {
        return wexo4::ContrastRatio(widget->palette().color(group, role),
                                    widget->palette().color(group, background));
    };
    QCOMPARE(Box(1)->palette().color(QPalette::Window), window);
    QCOMPARE(Box(1)->palette().color(QPalette::Disabled, QPalette::Base), window);
    QVERIFY(contrast(Box(1), QPalette::Disabled, QPalette::Text, QPalette::Base) >=
            wexo4::DigitContrast);
    QVERIFY(contrast(Box(6), QPalette::Active, QPalette::Text, QPalette::Base) >=
            wexo4::DigitContrast);
    if (shape != tutor::SpecifiedShape) {
        Pose(shape);
    }
    const std::size_t factors = state_->Sheet.FactorDigits().size();
    for (std::size_t index = 0; index < window_->SheetBoxes().size(); ++index) {
        const QWidget* box = window_->SheetBoxes()[index];
        const bool factor = index < factors;
        QCOMPARE(box->palette().color(QPalette::Window), window);
        QVERIFY2(contrast(box, factor ? QPalette::Disabled : QPalette::Active, QPalette::Text,
                          QPalette::Base) >= wexo4::DigitContrast,
                 qPrintable(box->objectName()));
    }
    for (const char* name : {"TimesSign", "PlusSign"}) {
        QVERIFY2(contrast(Child<QLabel>(name), QPalette::Active, QPalette::WindowText,
                          QPalette::Window) >= wexo4::DigitContrast,
                 name);
    }
}

// A box a sheet does not use waits hidden for a later one. The desktop may
// turn to another palette meanwhile: taken back as a factor's or a cell's
// box, it has that palette's colours, exactly as a box that stayed.
void WindowZoomTest::boxesTakenBackHaveTheDesktopsColours() {
    QFETCH(tutor::Shape, shape);
    const auto visibleBoxes = [this] {
        const std::vector<const wexo4::AnswerEdit*> boxes = window_->SheetBoxes();
        return std::set<const QLineEdit*>(boxes.begin(), boxes.end());
    };
    // Boxes an earlier sheet of the shape showed and the one now does not.
    Pose(shape);
    std::set<const QLineEdit*> used = visibleBoxes();
    std::set<const QLineEdit*> spare;
    for (int posed = 0; posed < 60 && spare.empty(); ++posed) {
        Pose(shape);
        const std::set<const QLineEdit*> shown = visibleBoxes();
        std::set_difference(used.begin(), used.end(), shown.begin(), shown.end(),
                            std::inserter(spare, spare.end()));
        used.insert(shown.begin(), shown.end());
    }
    QVERIFY2(!spare.empty(), "no sheet left a box spare");

    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    bool takenBack = false;
    for (int posed = 0; posed < 60 && !takenBack; ++posed) {
        Pose(shape);
        const std::set<const QLineEdit*> shown = visibleBoxes();
        takenBack = std::any_of(spare.begin(), spare.end(),
                                [&shown](const QLineEdit* box) { return shown.contains(box); });
    }
    QVERIFY2(takenBack, "no sheet took a spare box back");

    const QPalette learners = wexo4::LearnerDigitPalette(window_->palette());
    const std::size_t factors = state_->Sheet.FactorDigits().size();
    const std::vector<const wexo4::AnswerEdit*> boxes = window_->SheetBoxes();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const QPalette& wanted = index < factors ? window_->palette() : learners;
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
                QVERIFY2(boxes[index]->palette().color(group, role) == wanted.color(group, role),
                         qPrintable(QString("%1%2, group %3, role %4")
                                        .arg(boxes[index]->objectName(),
                                             spare.contains(boxes[index]) ? " (taken back)" : "")
                                        .arg(group)
                                        .arg(role)));
            }
        }
    }
}

// A box a sheet leaves spare keeps no name of a cell: another box may stand
// for that cell now, and a client that walks the accessibility tree finds
// hidden boxes as well as shown ones.
void WindowZoomTest::spareBoxesHaveNoName() {
    QFETCH(tutor::Shape, shape);
    std::size_t spareSeen = 0;
    for (int posed = 0; posed < 20; ++posed) {
        Pose(shape);
        for (const auto* box : window_->findChildren<wexo4::AnswerEdit*>()) {
            if (box->isHidden()) {
                ++spareSeen;
                QVERIFY2(box->accessibleName().isEmpty(),
                         qPrintable(box->objectName() + ": " + box->accessibleName()));
            }
        }
    }
    QVERIFY2(spareSeen > 0, "no sheet left a box spare");
}

QTEST_MAIN(WindowZoomTest)
#include "test_window_zoom.moc"
