/*
 * Drives the real window with mouse and key events and compares what it shows, scores, focuses and
 * announces with the written method's answer for the exercise on screen. Each data row gets a new
 * window from init and loses it in cleanup. Tests of the three-by-two sheet name boxes by number,
 * Edit1 to Edit5 for the factors and Edit6 to Edit15 for the answer; the shape tests ask
 * ShownSteps and AnswerBoxes instead. Play turns words into acts and keeps step_ level with the
 * window. Spies are set up after the preparing acts, so that they count only the act under test.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <array>
#include <memory>

#include "support/AccessibilityEvents.h"
#include "support/ShapeRows.h"
#include "support/TextHeightFont.h"
#include "support/WindowFixture.h"
#include "support/WrittenMethod.h"
#include "window/ActEffects.h"
#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/MessageBox.h"
#include "window/Wexo4.h"

namespace {

using fakes::StepBoxes;
using Exercise = fakes::ShownExercise;

constexpr const char* Welcome = "Welcome to the long multiplication helper!";
constexpr const char* RightBox = "Right box, yes";
constexpr const char* WrongBox = "No, sorry... try again";
constexpr const char* WrongDigit = "No, sorry...";
constexpr const char* RightDigit = "Correct digit, good";
constexpr const char* Completed = "Problem completed! Well done!";
// The leading spaces are part of the line on screen and are compared too; the announcement of the
// same line drops them with the brackets and quotes.
constexpr const char* CompletedHint = "          (Click 'New problem' or 'Quit')";
constexpr const char* NewExercise = "Now try this one....";

// The answer boxes that take a click once an act is judged: the chosen one
// alone, while its digit is awaited, or every one.
enum class Open : std::uint8_t { Chosen, All };
// The score of an exercise worked without a slip: 8 for each step.
constexpr int EightPerStep = -1;

}  // namespace

// addColumn and QFETCH need the type known to Qt's metatype system. The macro specialises a
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Open)

// The window as the program shows it with no option: its layout at design
// scale, its texts and its scores on three digits times two, box by box;
// then the sheet's boxes, acts and focus on every shape the tutor poses.
class MainWindowTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void controlGeometry_data();
    void controlGeometry();
    void labels_data();
    void labels();
    void accessibleNames_data();
    void accessibleNames();
    void noticeView();

    void wholeExercise_data();
    void wholeExercise();
    void wrongBox_data();
    void wrongBox();
    void wrongDigit();
    void editsAreJudged_data();
    void editsAreJudged();
    void pastedPageIsCutAndJudged();
    void accessibleTextIsWhereTheBoxDrawsIt();
    void pressesThatAreNoClick_data();
    void pressesThatAreNoClick();
    void doubleClickIsJudgedOnce_data();
    void doubleClickIsJudgedOnce();
    void keyboardFocusIsNoClick();
    void chosenBoxHasItsTextSelected();
    void focusMovesAtMostOnce_data();
    void focusMovesAtMostOnce();
    void focusIsTakenBeforeBoxesAreDisabled();

    void startUpIsHeardOnceActive();
    void announcements_data();
    void announcements();

    void newProblemMidDigit();
    void aboutThenNewProblem();
    void altLettersReachOnlyTheMenu_data();
    void altLettersReachOnlyTheMenu();
    void quit_data();
    void quit();

    void messageBoxLooks();
    void messageBoxCloses_data();
    void messageBoxCloses();
    void showMessageWaitsForTheLearner();
    void showMessageCanBeAnsweredByTests();

    // On every shape.
    void sheetShownWholeOnEveryShape_data();
    void sheetShownWholeOnEveryShape();
    void actsOnEveryShape_data();
    void actsOnEveryShape();
    void focusTakenFirstOnEveryShape_data();
    void focusTakenFirstOnEveryShape();

    // Outside the slots, so that Qt Test does not run them as tests.
private:  // NOLINT(readability-redundant-access-specifiers)
    [[nodiscard]] QString Line1() const { return Line("LabelMsgs1"); }
    [[nodiscard]] QString Line2() const { return Line("LabelMsgs2"); }
    [[nodiscard]] int Score() const;
    [[nodiscard]] QWidget* Focused() const;

    void Click(int box) const;
    void EnterKey() const;
    void Type(const QString& text) const;
    void AltKey(Qt::Key key) const;
    void ChooseFirstBox() const;
    void Play(const QString& acts);
    [[nodiscard]] QString ExerciseSentence() const;
    void CheckSheetShown() const;

    // Only Play moves it: a right digit raises it and a new problem sets it back to 0. A test that
    // clicks or types directly leaves it where it was.
    std::size_t step_ = 0;  // the place in StepBoxes of the box to do next
    // Cleared just before the act under test, so that what the window sent earlier is not counted.
    fakes::AccessibilityEvents events_;
};

// One test object runs all the rows, so a step_ left over from the row before would make Play
// start in the middle of a new exercise.
void MainWindowTest::init() {
    step_ = 0;
    QVERIFY(MakeWindow());
}

void MainWindowTest::cleanup() {
    EndWindow();
}

// Takes the number from the line as shown: "Score is 12" gives 12. Any other wording ends the run,
// because the Qt Test macros cannot return from a function that has a value to give.
int MainWindowTest::Score() const {
    const QString line = Line("LabelScore");
    bool isNumber = false;
    const int score = line.sliced(QString("Score is ").size()).toInt(&isNumber);
    if (!line.startsWith("Score is ") || !isNumber) {
        qFatal("the score line reads \"%s\"", qPrintable(line));
    }
    return score;
}

// Ends the run when nothing has the focus, so that callers can send keys to the result without
// testing for null.
QWidget* MainWindowTest::Focused() const {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
        qFatal("no widget has the keyboard focus");
    }
    return focused;
}

void MainWindowTest::Click(int box) const {
    QTest::mouseClick(Box(box), Qt::LeftButton);
}

// The key goes to whatever has the focus, as from a real keyboard, so a test must bring the focus
// to the box it means first.
void MainWindowTest::EnterKey() const {
    QTest::keyClick(Focused(), Qt::Key_Return);
}

void MainWindowTest::Type(const QString& text) const {
    QTest::keyClicks(Focused(), text);
}

// The letters that do something are the ones marked with & in the menu captions: N, Q and A.
void MainWindowTest::AltKey(Qt::Key key) const {
    QTest::keyClick(Focused(), key, Qt::AltModifier);
}

// Leaves the window awaiting the first digit, with 4 more on the score. On the three-by-two sheet
// this box is Edit8, the ones column of the first line. A failed comparison here returns only from
// this helper; the calling test is marked as failed but runs on.
void MainWindowTest::ChooseFirstBox() const {
    Click(StepBoxes.front());
    QCOMPARE(Line1(), RightBox);
}

// Plays acts named by words, as a learner who knows the answer would, keeping
// track of the step; the boxes and digits are the written method's for the
// exercise on screen, whatever its shape.
void MainWindowTest::Play(const QString& acts) {
    for (const QString& act : acts.split(' ', Qt::SkipEmptyParts)) {
        // Read again for each word, since new-problem puts other factors on the sheet and with
        // them other digits. step_ must be a valid place in the list at each word, so a sequence
        // may end with the last digit but not go on after it.
        const std::vector<written::Step> steps = ShownSteps();
        const written::Step& step = steps[step_];
        QLineEdit* box = StepBox(step);
        if (act == "right-box") {
            QTest::mouseClick(box, Qt::LeftButton);
        } else if (act == "return-on-right-box") {
            // Puts the focus straight on the box, so that this act depends on the Enter key and
            // not on the Tab order.
            box->setFocus(Qt::TabFocusReason);
            EnterKey();
        } else if (act == "tab-to-right-box") {
            // Stops after one press more than there are steps. With a broken Tab order, Enter then
            // lands on another box and the caller's comparison fails, instead of the loop running
            // for ever.
            for (std::size_t presses = 0; Focused() != box && presses <= steps.size(); ++presses) {
                QTest::keyClick(Focused(), Qt::Key_Tab);
            }
            EnterKey();
        } else if (act == "wrong-box") {
            // The box of the following step serves as the wrong one. At the last step it wraps
            // round to the first: with ten steps and step_ at 9, (9 + 1) % 10 is 0.
            QTest::mouseClick(StepBox(steps[(step_ + 1) % steps.size()]), Qt::LeftButton);
        } else if (act == "right-digit") {
            // Typed into the focused box, so the right box must have been chosen before. Raising
            // step_ afterwards makes the next word mean the next box.
            Type(QString::number(step.digit));
            ++step_;
        } else if (act == "wrong-digit") {
            // One more than the right digit, with 9 going to 0, so it is a single digit that
            // always differs. step_ stays, because the same box still awaits its digit.
            Type(QString::number((step.digit + 1) % 10));
        } else if (act == "to-the-last-box") {
            // Plays all steps but the last and then chooses the last box. With ten steps that is
            // nine pairs and one more right-box. It counts from the first step, so step_ must be 0
            // here.
            Play(QString("right-box right-digit ")
                     .repeated(static_cast<qsizetype>(steps.size()) - 1) +
                 "right-box");
        } else if (act == "about") {
            AltKey(Qt::Key_A);
        } else if (act == "backspace") {
            QTest::keyClick(Focused(), Qt::Key_Backspace);
        } else if (act == "arrow") {
            QTest::keyClick(Focused(), Qt::Key_Left);
        } else if (act == "type") {
            Type("5");
        } else if (act == "new-problem") {
            AltKey(Qt::Key_N);
            // The new sheet starts again from its own first step.
            step_ = 0;
        } else {
            // A misspelt word in a data row ends the run, so that it cannot pass as an act that
            // did nothing.
            qFatal("no act named %s", qPrintable(act));
        }
    }
}

// Reads the factors from the screen at the moment of the call. After an act that poses a new
// exercise it gives the new one, so the place of the call matters.
QString MainWindowTest::ExerciseSentence() const {
    const Exercise exercise = ReadExercise();
    return QString("The exercise is %1 times %2.")
        .arg(exercise.multiplicand)
        .arg(exercise.multiplier);
}

void MainWindowTest::startUpState() {
    QCOMPARE(window_->windowTitle(), QString("wexo4- Long Multiplication    ver 21Dec96"));
    QCOMPARE(window_->accessibleName(), QString("wexo4 Long Multiplication ver 21Dec96"));
    QCOMPARE(window_->frameGeometry().topLeft(), QPoint(272, 98));

    QCOMPARE(Line1(), Welcome);
    QCOMPARE(Line2(), QString("Click on the box which should be done first."));
    QCOMPARE(Line("LabelScore"), QString("Score is 0"));
    for (int label = 1; label <= 5; ++label) {
        QVERIFY2(Line(QString("Label%1").arg(label)).isEmpty(), qPrintable(QString::number(label)));
    }

    const Exercise exercise = ReadExercise();
    // The exercise is drawn at random, so its limits are checked and not its numbers. They make it
    // fit the boxes: each partial product has three digits and the product four, which fills 3 + 3
    // + 4 = 10 answer boxes. For example 168 x 25 gives 840, 336 and 4200.
    QVERIFY2(exercise.multiplicand >= 100 && exercise.multiplicand <= 299,
             qPrintable(QString::number(exercise.multiplicand)));
    QCOMPARE(QString::number(exercise.multiplicand * (exercise.multiplier % 10)).size(), 3);
    QCOMPARE(QString::number(exercise.multiplicand * (exercise.multiplier / 10)).size(), 3);
    QCOMPARE(QString::number(exercise.multiplicand * exercise.multiplier).size(), 4);
    for (int box = 1; box <= 15; ++box) {
        // The multiplicand takes Edit1 to Edit3 and the multiplier Edit4 and Edit5. They show one
        // digit each and are disabled; the answer boxes are enabled and empty.
        const bool isQuestion = box <= 5;
        QVERIFY2(Box(box)->isVisible(), qPrintable(Box(box)->objectName()));
        QCOMPARE(Box(box)->isEnabled(), !isQuestion);
        QCOMPARE(Box(box)->text().size(), isQuestion ? 1 : 0);
    }
    QVERIFY(!Child<QPlainTextEdit>("Memo1")->isVisible());
    QCOMPARE(Focused(), Box(6));

    auto* menu = Child<QMenuBar>("MainMenu1");
    QCOMPARE(window_->menuBar(), menu);
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        // No entry opens a submenu, so a single Alt and letter, or one click on the bar, is enough
        // to trigger it.
        QVERIFY2(action->menu() == nullptr, qPrintable(action->text()));
        captions << action->objectName() + "=" + action->text();
    }
    QCOMPARE(captions, QStringList({"Newproblem1=&New problem", "N1=&Quit", "About1=&About"}));

    for (const char* name : {"Panel1", "Panel2"}) {
        const auto* panel = Child<QFrame>(name);
        QCOMPARE(panel->frameStyle(), QFrame::Panel | QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 1);
    }
}

void MainWindowTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");

    // The columns are 48 apart: x is 104 for the thousands, 152 for the hundreds, 200 for the tens
    // and 248 for the ones. The second line, Edit9 to Edit11, ends at 200, one place to the left
    // of the first line, as the product with the tens digit does on paper.
    const std::array<QPoint, 15> boxes{{{152, 96},
                                        {200, 96},
                                        {248, 96},
                                        {200, 136},
                                        {248, 136},
                                        {152, 192},
                                        {200, 192},
                                        {248, 192},
                                        {104, 232},
                                        {152, 232},
                                        {200, 232},
                                        {104, 288},
                                        {152, 288},
                                        {200, 288},
                                        {248, 288}}};
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const QString name = QString("Edit%1").arg(index + 1);
        QTest::newRow(qPrintable(name)) << name << QRect(boxes[index], QSize(38, 35));
    }
    // Both rules cover x 104 to 288, so they pass under all four columns, from the thousands to
    // the ones.
    QTest::newRow("Panel1") << "Panel1" << QRect(104, 176, 185, 9);
    QTest::newRow("Panel2") << "Panel2" << QRect(104, 272, 185, 9);
    QTest::newRow("Memo1") << "Memo1" << QRect(16, 0, 401, 330);
}

void MainWindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    // The designed positions hold for text 16 pixels high. Setting that font first keeps the
    // comparison independent of the default font on the machine.
    window_->SetBaseFont(fakes::FontOfTextHeight(16));
    QCOMPARE(Child<QWidget>(name)->geometry(), designed);
}

void MainWindowTest::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("designed");
    QTest::addColumn<QString>("role");

    QTest::newRow("LabelMsgs1") << "LabelMsgs1" << QPoint(16, 8) << "message line 1";
    QTest::newRow("LabelMsgs2") << "LabelMsgs2" << QPoint(16, 40) << "message line 2";
    QTest::newRow("LabelScore") << "LabelScore" << QPoint(16, 72) << "score";
    // An empty role means that the label carries no description for a screen reader; its
    // accessible name is then not compared.
    QTest::newRow("Label1") << "Label1" << QPoint(328, 104) << QString();
    QTest::newRow("Label5") << "Label5" << QPoint(328, 296) << QString();
}

// One line each, sized to the text, and named by the text a screen reader
// must read; a changed text resizes and renames the line.
void MainWindowTest::labels() {
    QFETCH(QString, name);
    QFETCH(QPoint, designed);
    QFETCH(QString, role);

    window_->SetBaseFont(fakes::FontOfTextHeight(16));
    // Changes the text after the font is set, so the sizes compared below must have followed a new
    // text and not just the first layout.
    ChooseFirstBox();
    const auto* label = Child<QLabel>(name);
    QCOMPARE(label->pos(), designed);
    // An empty label is expected to be 0 wide but still one line high, whatever its size hint
    // says.
    const int textWidth = label->text().isEmpty() ? 0 : label->sizeHint().width();
    QCOMPARE(label->size(), QSize(textWidth, 16));
    QCOMPARE(label->accessibleDescription(), role);
    if (!role.isEmpty()) {
        QCOMPARE(label->accessibleName(), label->text());
    }
}

void MainWindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("Edit1") << "Edit1"
                           << "top number, hundreds column";
    QTest::newRow("Edit5") << "Edit5"
                           << "bottom number, ones column";
    QTest::newRow("Edit8") << "Edit8"
                           << "first line, ones column";
    QTest::newRow("Edit9") << "Edit9"
                           << "second line, thousands column";
    // Edit11 is the last box of the second line and yet stands in the tens column, because that
    // line is shifted one place to the left.
    QTest::newRow("Edit11") << "Edit11"
                            << "second line, tens column";
    QTest::newRow("Edit12") << "Edit12"
                            << "answer line, thousands column";
    QTest::newRow("Memo1") << "Memo1"
                           << "notice";
}

void MainWindowTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QCOMPARE(Child<QWidget>(name)->accessibleName(), accessibleName);
}

void MainWindowTest::noticeView() {
    auto* memo = Child<QPlainTextEdit>("Memo1");
    const QStringList lines = memo->toPlainText().split('\n');
    QCOMPARE(lines.size(), 19);
    // The lines are compared exactly, here with the space at the end.
    QCOMPARE(lines[0], QString("This program is a 'work in progress'...but it does work!! "));
    QCOMPARE(lines[1], QString("(Please tell me if you disagree!)"));
    QCOMPARE(lines[7], QString("It may have limited funtionality and rough edges."));
    // These numbers count lines from one, as a reader would: 7 means lines[6], the blank line just
    // before the text in lines[7].
    for (const int empty : {3, 7, 9, 12, 15}) {
        QVERIFY2(lines[empty - 1].isEmpty(), qPrintable(QString("line %1").arg(empty)));
    }
    QVERIFY(!memo->isReadOnly());

    AltKey(Qt::Key_A);
    QVERIFY(memo->isVisible());
    for (int box = 1; box <= 15; ++box) {
        QVERIFY2(!Box(box)->isVisible(), qPrintable(Box(box)->objectName()));
    }
    QVERIFY(!Child<QFrame>("Panel1")->isVisible());
    QVERIFY(!Child<QFrame>("Panel2")->isVisible());
    // The notice covers the text lines, which stay where they are.
    auto* line1 = Child<QLabel>("LabelMsgs1");
    const QPoint insideLine1 = line1->geometry().center();
    // childAt gives the innermost widget at a point, which for a text view is its viewport and not
    // the view itself. Finding it at the middle of the first message line shows that the notice
    // lies on top.
    QCOMPARE(window_->centralWidget()->childAt(insideLine1), memo->viewport());
}

void MainWindowTest::wholeExercise_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("by mouse and digit keys") << false;
    QTest::newRow("by Tab, Enter and digit keys") << true;
}

// Chooses each box in turn and types its digit, as a learner who makes no
// mistake would; the score then accumulates into the next exercise.
void MainWindowTest::wholeExercise() {
    QFETCH(bool, byKeyboard);
    const Exercise exercise = ReadExercise();
    int expectedScore = 0;
    for (const int box : StepBoxes) {
        if (byKeyboard) {
            // At most 20 presses for ten answer boxes. If Tab never reaches the box, the loop
            // still ends and the comparison after it fails.
            for (int presses = 0; Focused() != Box(box) && presses < 20; ++presses) {
                QTest::keyClick(Focused(), Qt::Key_Tab);
            }
            QCOMPARE(Focused(), Box(box));
            EnterKey();
        } else {
            Click(box);
        }
        // Choosing the right box earns 4 and its digit another 4, so ten boxes make the 80
        // compared after the loop.
        expectedScore += 4;
        QCOMPARE(Line1(), RightBox);
        QCOMPARE(Line2(), QString("Now enter correct digit for that box."));
        QCOMPARE(Score(), expectedScore);
        // While a digit is awaited only the chosen box is open; the other nine must refuse a
        // click.
        for (int other = 6; other <= 15; ++other) {
            QCOMPARE(Box(other)->isEnabled(), other == box);
        }
        QCOMPARE(Focused(), Box(box));

        Type(exercise.DigitFor(box));
        expectedScore += 4;
        QCOMPARE(Score(), expectedScore);
        QCOMPARE(Box(box)->text(), exercise.DigitFor(box));
        // The last digit brings other texts, the ones for a completed exercise, which are compared
        // after the loop.
        if (box != StepBoxes.back()) {
            QCOMPARE(Line1(), RightDigit);
            QCOMPARE(Line2(), QString("Click on the box which should be done next."));
        }
    }
    QCOMPARE(Score(), 80);
    QCOMPARE(Line1(), Completed);
    QCOMPARE(Line2(), CompletedHint);

    // Once the exercise is complete, a click on a box is not judged: it blanks the first line and
    // leaves the score at 80.
    Click(StepBoxes.front());
    QCOMPARE(Line1(), QString());
    QCOMPARE(Score(), 80);

    AltKey(Qt::Key_N);
    const Exercise next = ReadExercise();
    // Both factors must change, not just one of them, or part of the working would be the same as
    // before.
    QVERIFY(next.multiplicand != exercise.multiplicand);
    QVERIFY(next.multiplier != exercise.multiplier);
    QCOMPARE(Score(), 80);
    QCOMPARE(Line1(), NewExercise);
    QCOMPARE(Line2(), QString());
}

void MainWindowTest::wrongBox_data() {
    // Qt::Key_unknown: chosen with the mouse.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("clicked") << Qt::Key_unknown << Qt::KeyboardModifiers();
    // Qt gives Return and the keypad's Enter different key codes, and the second comes with the
    // keypad modifier. A window that looks for only one of them would fail one of these rows.
    QTest::newRow("chosen with Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("chosen with the keypad's Enter")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void MainWindowTest::wrongBox() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const Exercise exercise = ReadExercise();
    ChooseFirstBox();
    Type(exercise.DigitFor(8));
    // The score here runs 4 for the box and 4 for the digit, 8 in all. The wrong box then takes 2
    // off, to 6, and the right one adds 4, to 10.
    QCOMPARE(Score(), 8);

    // Step 2 wants Edit7; Edit6 is wrong.
    if (key != Qt::Key_unknown) {
        // Moves the focus by hand, since it is still in Edit8 after the digit. The move alone is
        // not judged; the key after it is.
        Box(6)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Focused(), key, modifiers);
    } else {
        Click(6);
    }
    QCOMPARE(Line1(), WrongBox);
    // The label's accessible name keeps the marks as they are shown, while the announcement of the
    // same line reads "No, sorry, try again."
    QCOMPARE(Child<QLabel>("LabelMsgs1")->accessibleName(), WrongBox);
    QCOMPARE(Line2(), QString("Click on the box which should be done next."));
    QCOMPARE(Score(), 6);
    // After a wrong box no digit is awaited, so all the answer boxes stay open for another try.
    for (int box = 6; box <= 15; ++box) {
        QVERIFY2(Box(box)->isEnabled(), qPrintable(Box(box)->objectName()));
    }

    Click(7);
    QCOMPARE(Line1(), RightBox);
    QCOMPARE(Score(), 10);
}

void MainWindowTest::wrongDigit() {
    const Exercise exercise = ReadExercise();
    ChooseFirstBox();
    // The score goes from 4 to 3 for the wrong digit and to 2 for deleting it, since an emptied
    // box is judged as a change too. Backspace in the empty box changes nothing and costs nothing.
    // The right digit then adds 4, to 6.
    Type(exercise.WrongDigitFor(8));
    QCOMPARE(Line1(), WrongDigit);
    QCOMPARE(Score(), 3);

    QTest::keyClick(Focused(), Qt::Key_Backspace);
    QCOMPARE(Box(8)->text(), QString());
    QCOMPARE(Score(), 2);
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    QCOMPARE(Score(), 2);

    Type(exercise.DigitFor(8));
    QCOMPARE(Line1(), RightDigit);
    QCOMPARE(Score(), 6);
}

void MainWindowTest::editsAreJudged_data() {
    QTest::addColumn<bool>("typeWrongFirst");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("line1");

    // %1 stands for the expected digit; the first box is chosen at score 4.
    QTest::newRow("paste of the digit")
        << false << "%1" << QKeySequence("Ctrl+V") << 8 << QString(RightDigit);
    // The digit with a 0 before it has the same value, but it is not the single digit awaited, so
    // it costs 1: 4 - 1 = 3.
    QTest::newRow("paste of 0 and the digit")
        << false << "0%1" << QKeySequence("Ctrl+V") << 3 << QString(WrongDigit);
    // The wrong digit costs 1 and the undo that empties the box another 1: 4 - 1 - 1 = 2.
    QTest::newRow("undo of a wrong digit")
        << true << QString() << QKeySequence("Ctrl+Z") << 2 << QString(WrongDigit);
    // Ctrl+A only selects and costs nothing; Ctrl+X is the one change that is judged, so the score
    // ends at 2 as with the undo.
    QTest::newRow("cut of a wrong digit")
        << true << QString() << QKeySequence("Ctrl+A, Ctrl+X") << 2 << QString(WrongDigit);
}

void MainWindowTest::editsAreJudged() {
    QFETCH(bool, typeWrongFirst);
    QFETCH(QString, clipboard);
    QFETCH(QKeySequence, keys);
    QFETCH(int, score);
    QFETCH(QString, line1);

    const Exercise exercise = ReadExercise();
    ChooseFirstBox();
    if (typeWrongFirst) {
        Type(exercise.WrongDigitFor(8));
        QCOMPARE(Score(), 3);
    }
    if (!clipboard.isEmpty()) {
        // The digit is filled in only now, because the exercise is drawn when the window is made,
        // after the data rows were written.
        QApplication::clipboard()->setText(clipboard.arg(exercise.DigitFor(8)));
    }
    QTest::keySequence(Focused(), keys);
    QCOMPARE(Score(), score);
    QCOMPARE(Line1(), line1);
}

// A pasted page is cut to what a box keeps and judged once; a key, or a
// text from the accessibility interface, that a full box cannot take is
// still a change, and one undo takes the paste back.
void MainWindowTest::pastedPageIsCutAndJudged() {
    // The first character is a wrong digit, so the text stays wrong whatever follows it. The score
    // runs from 4 to 3 for typing it, to 2 for the paste, to 1 for the key that does not fit and
    // to 0 for the undo.
    const QString wrong = ReadExercise().WrongDigitFor(8);
    ChooseFirstBox();
    Type(wrong);
    QApplication::clipboard()->setText(QString(qsizetype{1} << 20, QChar('7')));
    QTest::keySequence(Focused(), QKeySequence::Paste);
    QCOMPARE(Box(8)->text().size(), wexo4::AnswerEdit::Capacity);
    QCOMPARE(Score(), 2);
    QCOMPARE(Line1(), WrongDigit);
    Type("7");
    QCOMPARE(Box(8)->text().size(), wexo4::AnswerEdit::Capacity);
    QCOMPARE(Score(), 1);
    QTest::keySequence(Focused(), QKeySequence::Undo);
    // One undo brings back the single wrong digit. The key refused by the full box must therefore
    // have left no step of its own in the undo history.
    QCOMPARE(Box(8)->text(), wrong);
    QCOMPARE(Score(), 0);

    // Fills the box again, so that the text set next is one character longer than it can take. The
    // spy is made after this and counts only that last change.
    QTest::keySequence(Focused(), QKeySequence::Redo);
    auto* box = qobject_cast<wexo4::AnswerEdit*>(Box(8));
    const QSignalSpy changes(box, &wexo4::AnswerEdit::LearnerChanged);
    // Sets the text as an assistive tool would, without a key press.
    QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, box->text() + "7");
    QCOMPARE(changes.count(), 1);
}

// A magnifier or a screen reader's mouse review finds the digit where the
// box draws it, in the middle, and a full box answers a point at once.
void MainWindowTest::accessibleTextIsWhereTheBoxDrawsIt() {
    ChooseFirstBox();
    Type("7");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(Box(8))->textInterface();
    QVERIFY(text != nullptr);
    // The accessibility interface works in screen coordinates, so the box is mapped to the screen
    // before the two are compared.
    const QRect box(Box(8)->mapToGlobal(QPoint(0, 0)), Box(8)->size());
    const QRect digit = text->characterRect(0);
    QVERIFY2(qAbs(digit.center().x() - box.center().x()) <= 2,
             qPrintable(QString("digit at x %1, box centre at %2")
                            .arg(digit.center().x())
                            .arg(box.center().x())));
    // The middle of the box falls on its only character, which is at offset 0. Digits placed at
    // the left edge would fail here or in the comparison above.
    QCOMPARE(text->offsetAtPoint(box.center()), 0);

    // Selecting first makes the paste replace the digit, so the box holds exactly as many
    // characters as it can.
    Box(8)->selectAll();
    QApplication::clipboard()->setText(QString(wexo4::AnswerEdit::Capacity, QChar('7')));
    QTest::keySequence(Focused(), QKeySequence::Paste);
    QElapsedTimer timer;
    timer.start();
    // The point lies 100 pixels to the right of the box. Only the time counts here; the offset
    // itself is dropped.
    static_cast<void>(text->offsetAtPoint(box.bottomRight() + QPoint(100, 0)));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString("%1 ms").arg(timer.elapsed())));
}

void MainWindowTest::pressesThatAreNoClick_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("releaseOutside");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("chosenWhileHeld");

    // The first box is chosen, so every other answer box is disabled; it is
    // chosen before the press, or with Tab and Enter while the button is held.
    QTest::newRow("release outside the box") << 8 << true << Qt::LeftButton << false;
    QTest::newRow("right button") << 8 << false << Qt::RightButton << false;
    QTest::newRow("disabled box") << 6 << false << Qt::LeftButton << false;
    QTest::newRow("question box") << 3 << false << Qt::LeftButton << false;
    QTest::newRow("box disabled while held") << 6 << false << Qt::LeftButton << true;
}

void MainWindowTest::pressesThatAreNoClick() {
    QFETCH(int, box);
    QFETCH(bool, releaseOutside);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, chosenWhileHeld);

    if (!chosenWhileHeld) {
        ChooseFirstBox();
    }
    QLineEdit* edit = Box(box);
    QTest::mousePress(edit, button);
    // The press lands on Edit6 while it is still enabled. Two Tabs lead to Edit8 and Enter chooses
    // it, which disables Edit6 with the button still down. The release on it must then not count
    // as a click.
    if (chosenWhileHeld) {
        QCOMPARE(Focused(), edit);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        EnterKey();
        QCOMPARE(Line1(), RightBox);
    }
    // The point is relative to the pressed box; adding 5 to its width puts the release just
    // outside its right edge.
    const QPoint release =
        releaseOutside ? QPoint(edit->width() + 5, edit->height() / 2) : edit->rect().center();
    QTest::mouseRelease(edit, button, {}, release);
    QCOMPARE(Line1(), RightBox);
    // The 4 comes from choosing Edit8 alone. A judged press on Edit6 would have taken points off
    // or changed the first line.
    QCOMPARE(Score(), 4);
}

void MainWindowTest::doubleClickIsJudgedOnce_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("line1");

    // After the first digit, at score 8, step 2 wants Edit7.
    QTest::newRow("wrong box") << 6 << 6 << QString(WrongBox);
    QTest::newRow("right box") << 7 << 12 << QString(RightBox);
}

void MainWindowTest::doubleClickIsJudgedOnce() {
    QFETCH(int, box);
    QFETCH(int, score);
    QFETCH(QString, line1);

    ChooseFirstBox();
    Type(ReadExercise().DigitFor(8));
    // Through the window, so that Qt itself turns the second press into a
    // double click, as it does for a real mouse.
    QWindow* window = window_->windowHandle();
    // The events go to the native window and not to the box, so the middle of the box has to be
    // given in the window's coordinates.
    const QPoint centre = Box(box)->mapTo(window_.get(), Box(box)->rect().center());
    QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    QCOMPARE(Score(), score);
    QCOMPARE(Line1(), line1);
}

void MainWindowTest::keyboardFocusIsNoClick() {
    QCOMPARE(Focused(), Box(6));
    // Tab goes on from the end of the first line, Edit8, to the start of the second, Edit9. None
    // of these moves may change the score or the first line.
    for (const int next : {7, 8, 9}) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), Box(next));
    }
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QCOMPARE(Focused(), Box(8));
    QCOMPARE(Score(), 0);
    QCOMPARE(Line1(), Welcome);
}

// A box focused by Tab can be typed into while no box is chosen; choosing it
// afterwards selects its text, so the next keystroke replaces it, even when
// the click lands on text that was already selected.
void MainWindowTest::chosenBoxHasItsTextSelected() {
    const Exercise exercise = ReadExercise();
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), Box(8));
    Type("77");
    // Typing with no box chosen is not judged: it only clears the welcome, and the score stays at
    // 0.
    QCOMPARE(Line1(), QString());
    QCOMPARE(Score(), 0);
    // Leaving the box and coming back by Tab selects its whole text, which sets up the click on
    // text that is already selected.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QCOMPARE(Box(8)->selectedText(), QString("77"));

    // The caret stands after the text, so half its distance is on the text.
    const QRect caret = Box(8)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint onTheText(caret.center().x() / 2 + 1, caret.center().y());
    QTest::mouseClick(Box(8), Qt::LeftButton, {}, onTheText);
    // Choosing the box adds 4. The text left in it is not judged, although it is not the right
    // digit.
    QCOMPARE(Score(), 4);
    QCOMPARE(Box(8)->selectedText(), QString("77"));
    // With "77" selected, one key replaces both characters. Without the selection the digit would
    // be added to them and judged wrong.
    Type(exercise.DigitFor(8));
    QCOMPARE(Box(8)->text(), exercise.DigitFor(8));
    QCOMPARE(Score(), 8);
}

void MainWindowTest::focusMovesAtMostOnce_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("act");
    QTest::addColumn<int>("focusChanges");

    // The focus starts in Edit6; a click gives the clicked box the focus itself.
    QTest::newRow("box chosen with Return") << QString() << "return-on-right-box" << 0;
    QTest::newRow("box chosen by a click") << QString() << "right-box" << 1;
    QTest::newRow("right digit") << "right-box"
                                 << "right-digit" << 0;
}

// Choosing the right box disables the other nine; the focus must not pass
// through them on the way, or a screen reader reads every one.
void MainWindowTest::focusMovesAtMostOnce() {
    QFETCH(QString, before);
    QFETCH(QString, act);
    QFETCH(int, focusChanges);

    Play(before);
    // Fetched before the act, because a right digit raises step_. The focus is expected to stay in
    // the box just typed into, not to go on to the next one.
    const QLineEdit* box = Box(StepBoxes[step_]);
    // Return acts on a box the learner has already moved to.
    if (act == "return-on-right-box") {
        // Done before the spy exists, so this move is not counted. Play sets the focus on the same
        // box again, which changes nothing and gives no signal.
        Box(StepBoxes[step_])->setFocus(Qt::TabFocusReason);
    }
    const QSignalSpy focusChanged(qApp, &QApplication::focusChanged);
    Play(act);
    QCOMPARE(focusChanged.count(), focusChanges);
    QCOMPARE(Focused(), box);
}

// Wherever the focus is, the box that is to have it takes it before the box
// holding it is disabled and hands it on to the next.
void MainWindowTest::focusIsTakenBeforeBoxesAreDisabled() {
    Box(6)->setFocus(Qt::TabFocusReason);
    // Calls ApplyBoxStates directly, with no click or key, so the result depends on the order of
    // its own steps alone.
    wexo4::ActEffects act;
    constexpr std::size_t AnswerBoxes = 10;  // Edit6..Edit15
    constexpr std::size_t Edit8 = 2;         // its place among them
    act.answerEnabled.resize(AnswerBoxes);
    wexo4::AnswerEdits edits(AnswerBoxes);
    for (std::size_t place = 0; place < AnswerBoxes; ++place) {
        // Place 0 is Edit6, so a place plus 6 gives the number in the name: place 2 is Edit8. Both
        // lists must use the same places, since the focus is given as one of them.
        act.answerEnabled[place] = place == Edit8;
        edits[place] = Child<wexo4::AnswerEdit>(QString("Edit%1").arg(place + 6));
    }
    act.focus = Edit8;
    const QSignalSpy focusChanged(qApp, &QApplication::focusChanged);
    wexo4::ApplyBoxStates(act, edits);
    // Disabling Edit6 while it has the focus would make Qt pass the focus on to the next box, and
    // the count would go above one.
    QCOMPARE(focusChanged.count(), 1);
    QCOMPARE(Focused(), Box(8));
    QCOMPARE(Box(8)->selectedText(), Box(8)->text());
}

// What the window tells before the learner arrives waits for the window to
// become active, and is then told once.
void MainWindowTest::startUpIsHeardOnceActive() {
    wexo4::Twexo4f1& window = MakeHiddenWindow();
    auto* announcer = Child<wexo4::Announcer>("Announcer");
    QVERIFY(announcer->Text().isEmpty());
    // Made while the window is still hidden, so that an announcement sent too early, on showing,
    // would be counted as well.
    const QSignalSpy announced(announcer, &wexo4::Announcer::Announced);

    window.show();
    // The announcer shows with the window, with nothing told yet.
    QVERIFY(announcer->Text().isEmpty());
    // Drops the events of showing the window, so that only those sent from its activation on are
    // compared.
    events_.Clear();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(announced.count(), 1);
    // The told text joins the two message lines, the score and the exercise. A line without a
    // closing mark gets a full stop, as in "Score is 0."; the welcome keeps its exclamation mark.
    const QString told =
        "Welcome to the long multiplication helper! Click on the box which should be done "
        "first. Score is 0. " +
        ExerciseSentence();
    QCOMPARE(announcer->Text(), told);
    QCOMPARE(events_.Announcements(), QStringList{told});
}

void MainWindowTest::announcements_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("announced");  // %E: the exercise on screen after the act

    // A click and Return must be told in the same words, so both rows share this text.
    const QString rightBox = "Right box, yes. Now enter correct digit for that box. Score is 4.";
    QTest::newRow("right box") << QString() << "right-box" << rightBox;
    QTest::newRow("right box by Return") << QString() << "return-on-right-box" << rightBox;
    // The score is already 0 and does not go below it. Its line therefore has no new text and is
    // left out of the announcement.
    QTest::newRow("wrong box, score stays 0") << QString() << "wrong-box"
                                              << "No, sorry, try again.";
    // The second line still asks for the next box, as it did after the digit, so only the first
    // line and the score, now 8 - 2 = 6, are told.
    QTest::newRow("wrong box") << "right-box right-digit"
                               << "wrong-box"
                               << "No, sorry, try again. Score is 6.";
    QTest::newRow("right digit")
        << "right-box"
        << "right-digit"
        << "Correct digit, good. Click on the box which should be done next. Score is 8.";
    QTest::newRow("wrong digit") << "right-box"
                                 << "wrong-digit"
                                 << "No, sorry. Score is 3.";
    // The first line has the same words as before the act but is told again, because this change
    // was judged too.
    QTest::newRow("wrong digit deleted, the same line again") << "right-box wrong-digit"
                                                              << "backspace"
                                                              << "No, sorry. Score is 2.";
    QTest::newRow("last digit") << QString("right-box right-digit ").repeated(9) + "right-box"
                                << "right-digit"
                                << "Problem completed! Well done! Click New problem or Quit. "
                                   "Score is 80.";
    // The score does not change and the second line is emptied, so neither of them is told.
    QTest::newRow("new problem") << "right-box"
                                 << "new-problem"
                                 << "Now try this one. %E";
    QTest::newRow("chosen box again") << "right-box"
                                      << "right-box"
                                      << "";
    // The arrow moves the caret without changing the text, so there is nothing to judge.
    QTest::newRow("arrow key") << "right-box"
                               << "arrow"
                               << "";
    // The first line is emptied by this act; an empty line has nothing to tell.
    QTest::newRow("typing before a box is chosen") << QString() << "type"
                                                   << "";
}

// Each act is told once, as one announcement of the lines it gave new text,
// or not at all when it gave none.
void MainWindowTest::announcements() {
    QFETCH(QString, before);
    QFETCH(QString, act);
    QFETCH(QString, announced);

    auto* announcer = Child<wexo4::Announcer>("Announcer");
    Play(before);
    // Kept for the rows that announce nothing: the announcer must then still hold its earlier
    // text.
    const QString earlier = announcer->Text();
    const QSignalSpy announcements(announcer, &wexo4::Announcer::Announced);
    events_.Clear();
    Play(act);
    // Filled in after the act, because new-problem has put another exercise on the screen by now.
    announced.replace("%E", ExerciseSentence());

    QCOMPARE(announcements.count(), announced.isEmpty() ? 0 : 1);
    QCOMPARE(events_.Announcements(), announced.isEmpty() ? QStringList() : QStringList{announced});
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(notification != nullptr);
    QCOMPARE(notification->role(), QAccessible::Notification);
    // A screen reader finds the last announcement as the name of this element, so an act that
    // tells nothing must leave it as it was.
    QCOMPARE(notification->text(QAccessible::Name), announced.isEmpty() ? earlier : announced);
}

// The program's own clearing of the boxes is no change by the learner: the
// digit awaited is dropped without a judgement.
void MainWindowTest::newProblemMidDigit() {
    const Exercise exercise = ReadExercise();
    ChooseFirstBox();
    Type(exercise.WrongDigitFor(8));
    QCOMPARE(Score(), 3);

    AltKey(Qt::Key_N);
    const Exercise next = ReadExercise();
    QVERIFY(next.multiplicand != exercise.multiplicand);
    QVERIFY(next.multiplier != exercise.multiplier);
    // The score stays at 3. If clearing the box were judged like a deletion by the learner, it
    // would fall to 2.
    QCOMPARE(Score(), 3);
    QCOMPARE(Line1(), NewExercise);
    QCOMPARE(Line2(), QString());
    for (int box = 6; box <= 15; ++box) {
        QVERIFY2(Box(box)->isEnabled() && Box(box)->text().isEmpty(),
                 qPrintable(Box(box)->objectName()));
    }
    ChooseFirstBox();
    // 3 + 4 = 7: the new exercise awaits its own first box, and the score is carried over.
    QCOMPARE(Score(), 7);
}

void MainWindowTest::aboutThenNewProblem() {
    const Exercise exercise = ReadExercise();
    ChooseFirstBox();
    Type(exercise.DigitFor(8));
    QCOMPARE(Score(), 8);

    AltKey(Qt::Key_A);
    QVERIFY(Child<QPlainTextEdit>("Memo1")->isVisible());
    QVERIFY(!Box(7)->isVisible());
    QCOMPARE(Score(), 8);
    // The notice has to take the focus, because the boxes that could hold it are now hidden.
    QCOMPARE(Focused(), Child<QPlainTextEdit>("Memo1"));

    // The notice accepts typing, so clicking into it first makes sure that Alt+N still reaches the
    // menu from a text view with the focus.
    QTest::mouseClick(Child<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
    AltKey(Qt::Key_N);
    QVERIFY(!Child<QPlainTextEdit>("Memo1")->isVisible());
    // The focus returns to the first answer box, where it is at the start, and not to the box used
    // before the notice.
    QCOMPARE(Focused(), Box(6));
    for (int box = 1; box <= 15; ++box) {
        QVERIFY2(Box(box)->isVisible(), qPrintable(Box(box)->objectName()));
    }
    QVERIFY(Child<QFrame>("Panel1")->isVisible());
    QVERIFY(Child<QFrame>("Panel2")->isVisible());
    for (const char* line : {"LabelMsgs1", "LabelMsgs2", "LabelScore"}) {
        QVERIFY2(Child<QLabel>(line)->isVisible(), line);
    }
    const Exercise next = ReadExercise();
    QVERIFY(next.multiplicand != exercise.multiplicand);
    QVERIFY(next.multiplier != exercise.multiplier);
    QCOMPARE(Score(), 8);
    QCOMPARE(Line1(), NewExercise);
    ChooseFirstBox();
    // 8 + 4 = 12: Edit8 counts as the right box again, so the working has gone back to its first
    // step.
    QCOMPARE(Score(), 12);
}

void MainWindowTest::altLettersReachOnlyTheMenu_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("line1");

    // Pressed in the chosen box at score 4, its digit still awaited.
    QTest::newRow("Alt+N") << Qt::Key_N << "Newproblem1" << QString(NewExercise);
    // Opening the notice leaves the first line as it is, so the line alone cannot show that the
    // action ran; the spies do.
    QTest::newRow("Alt+A") << Qt::Key_A << "About1" << QString(RightBox);
    QTest::newRow("Alt+X, no mnemonic") << Qt::Key_X << QString() << QString(RightBox);
    QTest::newRow("Alt+5, no mnemonic") << Qt::Key_5 << QString() << QString(RightBox);
}

void MainWindowTest::altLettersReachOnlyTheMenu() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, action);
    QFETCH(QString, line1);

    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* each : Child<QMenuBar>("MainMenu1")->actions()) {
        // The spies stand in the order of the menu's actions, because the last loop pairs the two
        // by index.
        spies.push_back(std::make_unique<QSignalSpy>(each, &QAction::triggered));
    }
    ChooseFirstBox();
    AltKey(key);

    // The key must leave no character behind. Alt+5 in particular could put a 5 into the box,
    // which would be judged and move the score.
    QCOMPARE(Box(8)->text(), QString());
    QCOMPARE(Score(), 4);
    QCOMPARE(Line1(), line1);
    const QList<QAction*> actions = Child<QMenuBar>("MainMenu1")->actions();
    for (qsizetype index = 0; index < actions.size(); ++index) {
        // An empty action name matches none of the menu's actions, so for keys without a mnemonic
        // all the counts must be 0.
        QCOMPARE(spies[static_cast<std::size_t>(index)]->count(),
                 actions[index]->objectName() == action ? 1 : 0);
    }
}

void MainWindowTest::quit_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("Alt+Q") << false;
    QTest::newRow("mouse on the menu") << true;
}

// Quit must end the application's event loop with exit code 0, as it ends
// the program's.
void MainWindowTest::quit() {
    QFETCH(bool, byMouse);
    ChooseFirstBox();
    const auto chooseQuit = [this, byMouse] {
        if (byMouse) {
            auto* menu = Child<QMenuBar>("MainMenu1");
            // The action has no widget of its own, so the click goes to the menu bar at the middle
            // of the action's place in it.
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(Child<QAction>("N1")).center());
        } else {
            AltKey(Qt::Key_Q);
        }
    };
    // The choice is handed over as a function, so that it can be made while the event loop runs;
    // made before that, there would be no loop to end.
    QCOMPARE(fakes::ExecWith(chooseQuit, 5000), 0);
    QVERIFY(!window_->isVisible());
}

void MainWindowTest::messageBoxLooks() {
    const std::unique_ptr<QMessageBox> box = wexo4::MessageBox::Build("145 32");
    QCOMPARE(box->text(), QString("145 32"));
    // The title expected is the name of this test program, not the title of the learner's window.
    QCOMPARE(box->windowTitle(), QString("test_main_window"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void MainWindowTest::messageBoxCloses_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Esc") << Qt::Key_Escape;
}

void MainWindowTest::messageBoxCloses() {
    QFETCH(Qt::Key, key);
    const std::unique_ptr<QMessageBox> box = wexo4::MessageBox::Build("text");
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QPoint screenCentre = box->screen()->availableGeometry().center();
    // Allows a distance of 2 pixels, since halving an odd width or height loses a fraction.
    QVERIFY2((box->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             "the box is not centred on the screen");

    // Sent to the box and not to its button, so the box itself must lead Enter, Return and Esc to
    // Ok.
    QTest::keyClick(box.get(), key);
    QVERIFY(!box->isVisible());
    // Esc must count as pressing Ok as well, as there is no other button to report.
    QCOMPARE(box->clickedButton(), box->button(QMessageBox::Ok));
}

// The real box runs its own loop; Show returns once it is dismissed.
void MainWindowTest::showMessageWaitsForTheLearner() {
    QString shown;
    // ShowMessage does not return while the box is open, so the answer cannot follow it as a
    // statement. It is passed in beside the call and runs from the box's own loop.
    fakes::AnswerModals([this] { window_->TutorWindow().ShowMessage("Having trouble"); },
                        [&shown](QMessageBox& box) {
                            // The text is copied before the key closes the box, so the comparison
                            // afterwards does not need the box any more.
                            shown = box.text();
                            QTest::keyClick(&box, Qt::Key_Escape);
                        });
    QCOMPARE(shown, QString("Having trouble"));
}

void MainWindowTest::showMessageCanBeAnsweredByTests() {
    QStringList shown;
    wexo4::MessageBox::SetAnswerer([&shown](const QString& text) { shown << text; });
    window_->TutorWindow().ShowMessage("first");
    window_->TutorWindow().ShowMessage({tutor::Tutor::LastDraw, {145, 32}});
    // A message can also be given as a kind with two numbers, which reach the answerer as one text
    // with a space between them.
    QCOMPARE(shown, QStringList({"first", "145 32"}));
}

// The boxes of the sheet on screen and no others: the factors' digits one
// each, closed to typing, the answer boxes open and empty; the rules and
// signs the sheet has. The counts come
// from the written method, not from the window.
void MainWindowTest::CheckSheetShown() const {
    const auto [multiplicand, multiplier] = ShownFactors();
    const tutor::Shape shape = state_->Sheet.GetShape();
    QCOMPARE(written::DigitCount(multiplicand), shape.multiplicandDigits);
    QCOMPARE(written::DigitCount(multiplier), shape.multiplierDigits);
    const int factorBoxes = shape.multiplicandDigits + shape.multiplierDigits;
    // One box for each factor digit and one for each step: for three digits times two that is 5 +
    // 10 = 15.
    const int boxes = factorBoxes + static_cast<int>(ShownSteps().size());
    // Goes through all the Edit boxes the window has, also those beyond this sheet, which must be
    // hidden. The number is what follows the four letters: "Edit12" gives 12.
    for (const QLineEdit* box : window_->findChildren<QLineEdit*>(QRegularExpression("^Edit\\d+$"),
                                                                  Qt::FindDirectChildrenOnly)) {
        const int number = box->objectName().mid(4).toInt();
        QVERIFY2(box->isVisible() == (number <= boxes), qPrintable(box->objectName()));
    }
    // Asks for each box by its number, since the loop above would not notice one that does not
    // exist.
    for (int number = 1; number <= boxes; ++number) {
        const bool factor = number <= factorBoxes;
        QVERIFY2(Box(number)->isVisible(), qPrintable(Box(number)->objectName()));
        QCOMPARE(Box(number)->isEnabled(), !factor);
        QCOMPARE(Box(number)->text().size(), factor ? 1 : 0);
    }
    QVERIFY(!Child<QPlainTextEdit>("Memo1")->isVisible());
    QVERIFY(Child<QFrame>("Panel1")->isVisible());
    // With a single multiplier digit there is only one line of working and nothing to add up, so
    // the second rule and the plus sign stay hidden.
    QCOMPARE(Child<QFrame>("Panel2")->isVisible(), shape.multiplierDigits > 1);
    QVERIFY(Child<QLabel>("TimesSign")->isVisible());
    QCOMPARE(Child<QLabel>("PlusSign")->isVisible(), shape.multiplierDigits > 1);
}

void MainWindowTest::sheetShownWholeOnEveryShape_data() {
    fakes::AddShapeRows();
}

// Whatever the shape, the sheet shows whole at the start; Tab goes through
// its answer boxes in the grid's order and Backtab back, judging nothing;
// the notice hides the whole grid and New problem brings the next sheet back.
void MainWindowTest::sheetShownWholeOnEveryShape() {
    QFETCH(tutor::Shape, shape);
    QVERIFY(MakeShapeWindow(shape));
    CheckSheetShown();
    const std::vector<QLineEdit*> answers = AnswerBoxes();
    QCOMPARE(Focused(), answers.front());
    // Starts at place 1, because the first answer box has the focus already.
    for (std::size_t place = 1; place < answers.size(); ++place) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QVERIFY2(Focused() == answers[place], qPrintable(Focused()->objectName()));
    }
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    // The Tabs ended on the last box, so one step back is the last but one.
    QCOMPARE(Focused(), answers[answers.size() - 2]);
    QCOMPARE(Score(), 0);

    AltKey(Qt::Key_A);
    QVERIFY(Child<QPlainTextEdit>("Memo1")->isVisible());
    // Searches by name pattern and not by the sheet's own count, so that boxes and signs that
    // belong to other shapes must be hidden too.
    for (const QWidget* control : window_->centralWidget()->findChildren<QWidget*>(
             QRegularExpression("^(Edit\\d+|Panel\\d|TimesSign|PlusSign)$"))) {
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    }
    QTest::mouseClick(Child<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
    AltKey(Qt::Key_N);
    QCOMPARE(Line1(), NewExercise);
    CheckSheetShown();
    // The answer boxes are asked for again, because this is the next sheet and not the one whose
    // list was taken above.
    QCOMPARE(Focused(), AnswerBoxes().front());
}

void MainWindowTest::actsOnEveryShape_data() {
    fakes::AddShapeColumn();
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<int>("score");
    QTest::addColumn<Open>("open");

    struct Case {
        const char* name;
        const char* before;
        const char* act;
        const char* line1;
        int score;
        Open open;
    };
    // Each score is the total from a new window: 4 for a right box, 4 for a right digit, 2 off for
    // a wrong box and 1 off for a wrong change. The next box by Tab thus gives 4 + 4 + 4 = 12, and
    // the deleted wrong digit 4 - 1 - 1 = 2.
    const std::array<Case, 10> cases{{
        {"right box", "", "right-box", RightBox, 4, Open::Chosen},
        {"right box by Return", "", "return-on-right-box", RightBox, 4, Open::Chosen},
        {"next box by Tab and Return", "right-box right-digit", "tab-to-right-box", RightBox, 12,
         Open::Chosen},
        {"wrong box", "right-box right-digit", "wrong-box", WrongBox, 6, Open::All},
        {"right digit", "right-box", "right-digit", RightDigit, 8, Open::All},
        {"wrong digit", "right-box", "wrong-digit", WrongDigit, 3, Open::Chosen},
        {"wrong digit deleted", "right-box wrong-digit", "backspace", WrongDigit, 2, Open::Chosen},
        {"last digit", "to-the-last-box", "right-digit", Completed, EightPerStep, Open::All},
        {"new problem mid digit", "right-box wrong-digit", "new-problem", NewExercise, 3,
         Open::All},
        {"new problem from the notice", "right-box right-digit about", "new-problem", NewExercise,
         8, Open::All},
    }};
    for (const tutor::Shape shape : tutor::AllShapes) {
        for (const Case& each : cases) {
            // Crosses every case with every shape, so a new case adds one row for each shape.
            fakes::NewShapeRow(shape, each.name) << QString(each.before) << QString(each.act)
                                                 << QString(each.line1) << each.score << each.open;
        }
    }
}

// Each act on every shape, judged as on the design's sheet, and told once:
// the line, the score, which answer boxes stay open and where the focus is.
void MainWindowTest::actsOnEveryShape() {
    QFETCH(tutor::Shape, shape);
    QFETCH(QString, before);
    QFETCH(QString, act);
    QFETCH(QString, line1);
    QFETCH(int, score);
    QFETCH(Open, open);

    QVERIFY(MakeShapeWindow(shape));
    // The number of steps depends on the shape, so it is counted on the sheet before any act is
    // played.
    const std::size_t steps = ShownSteps().size();
    Play(before);
    const QSignalSpy announced(Child<wexo4::Announcer>("Announcer"), &wexo4::Announcer::Announced);
    Play(act);
    QCOMPARE(Line1(), line1);
    // The marker -1 stands for a total that depends on the shape: ten steps give 80. No case here
    // expects a score below 0, so it cannot be taken for a real one.
    QCOMPARE(Score(), score == EightPerStep ? 8 * static_cast<int>(steps) : score);
    QCOMPARE(announced.count(), 1);
    // step_ still points at the box in use, because only a right digit moves it on, and the cases
    // that expect one open box do not end with one. A null pointer means that all the boxes must
    // be open.
    const QLineEdit* chosen = open == Open::Chosen ? StepBox(ShownSteps()[step_]) : nullptr;
    for (const QLineEdit* box : AnswerBoxes()) {
        QVERIFY2(box->isEnabled() == (chosen == nullptr || box == chosen),
                 qPrintable(box->objectName()));
    }
    if (chosen != nullptr) {
        QCOMPARE(Focused(), chosen);
    }
    if (act == "new-problem") {
        CheckSheetShown();
    }
}

void MainWindowTest::focusTakenFirstOnEveryShape_data() {
    fakes::AddShapeRows();
}

// On every sheet, the last answer box takes the focus from the first before
// all the others are disabled, so that it moves once.
void MainWindowTest::focusTakenFirstOnEveryShape() {
    QFETCH(tutor::Shape, shape);
    QVERIFY(MakeShapeWindow(shape));
    const std::vector<QLineEdit*> answers = AnswerBoxes();
    answers.front()->setFocus(Qt::TabFocusReason);
    wexo4::ActEffects act;
    wexo4::AnswerEdits edits;
    const std::size_t last = answers.size() - 1;
    for (std::size_t place = 0; place < answers.size(); ++place) {
        // Only the last place stays enabled. It is the farthest from the focus, so an
        // implementation that disables in order and lets the focus be handed on would pass through
        // the whole row: with ten boxes nine moves instead of one.
        act.answerEnabled.emplace_back(place == last);
        // AnswerBoxes gives plain line edits, while ApplyBoxStates works on the derived type,
        // hence the cast.
        edits.push_back(qobject_cast<wexo4::AnswerEdit*>(answers[place]));
    }
    act.focus = last;
    const QSignalSpy focusChanged(qApp, &QApplication::focusChanged);
    wexo4::ApplyBoxStates(act, edits);
    QCOMPARE(focusChanged.count(), 1);
    QCOMPARE(Focused(), answers.back());
    for (const QLineEdit* box : answers) {
        QCOMPARE(box->isEnabled(), box == answers.back());
    }
}

// Supplies a main that creates the QApplication on which the focus, clipboard and event loop calls
// in these tests depend.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
