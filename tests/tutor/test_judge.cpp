/*
 * Plays clicks, typing and hint requests into a Tutor and checks the score, step, phase, captions,
 * focus and boxes that result. A Run joins a fresh TutorState, a FakeWindow and a scripted random
 * source to one Tutor, so the exercise is known beforehand. Its methods call the Tutor as the
 * window would; the tests then read the outcome from the state and the fake window. Most cases are
 * table rows whose acts are short strings, which Run::Play turns into calls. Expected digits come
 * from two worked exercises, one without carries and one with them.
 */
#include <QStringList>
#include <QTest>

#include <array>
#include <string>

#include "support/FakeWindow.h"
#include "support/ScriptedRandom.h"
#include "support/SeedBoxes.h"
#include "tutor/Tutor.h"

using tutor::Label;
using tutor::Phase;

// Lets Phase be a column type in actsAreJudged_data and be fetched again by QFETCH. The macro has
// to stand at global scope, so it comes before the unnamed namespace opens.
Q_DECLARE_METATYPE(tutor::Phase)

namespace {

// 105 x 11: first partial product 105, second 105 (one column left), product 1155.
struct ExpectedStep {
    int box;  // the number its name carries: 8 is Edit8
    // Text, because a box reports its whole text: the digit is typed and judged as a string.
    const char* digit;
};
// The entry at index Step - 1 belongs to the tutor's current step. Boxes 6 to 8 are the first
// line, 9 to 11 the second and 12 to 15 the answer, each worked from right to left. The second
// line is shifted one column: box 11 stands under the tens, with 7 above it and 14 below.
constexpr std::array<ExpectedStep, 10> Worked105x11{{
    {8, "5"},
    {7, "0"},
    {6, "1"},
    {11, "5"},
    {10, "0"},
    {9, "1"},
    {15, "5"},
    {14, "5"},
    {13, "1"},
    {12, "1"},
}};

// 168 x 25, with a carry at almost every step: first partial product 840,
// second 336, product 4200.
constexpr std::array<ExpectedStep, 10> Worked168x25{{
    {8, "0"},
    {7, "4"},
    {6, "8"},
    {11, "6"},
    {10, "3"},
    {9, "3"},
    {15, "0"},
    {14, "0"},
    {13, "2"},
    {12, "4"},
}};

// Compared as a whole string with what the fake window lists as enabled and with the kept boxes,
// so the ascending order and the single spaces matter.
constexpr const char* AllBoxes = "6 7 8 9 10 11 12 13 14 15";

// A run started the way the window starts one, on the exercise 105 x 11 or,
// with carries, on 168 x 25.
struct Run {
    // The script has to be in place before MakeProblem, which draws the exercise from it. BeginRun
    // comes last: a fresh run must show the welcome, whereas MakeProblem called later by
    // NewProblem ends with "Now try this one....". Both tables are lvalues of one type, so the
    // conditional binds the reference to a table itself and not to a temporary copy.
    explicit Run(bool carries = false) : worked(carries ? Worked168x25 : Worked105x11) {
        random.Script(carries ? fakes::EarlyDraw(168, 25) : fakes::EarlyDraw(105, 11));
        tutor.ForgetLastExercise();
        tutor.MakeProblem();
        tutor.BeginRun();
    }

    // Goes straight to the tutor without asking whether the box is enabled, so tests can also
    // click where the learner should not.
    void Click(int box) { tutor.CellChosen(fakes::SeedCell(box)); }
    // Takes the full new text of the box, not the added character: typing 7 after 5 is passed as
    // "57". The fake window gets the text first, then the tutor is told of the change.
    void Type(int box, const std::string& text) {
        window.Type(fakes::SeedCell(box), text);
        tutor.CellTextChanged(fakes::SeedCell(box), text);
    }
    // Reads state.Step afresh in each round, because a right digit moves the tutor on. From step s
    // at most 11 - s steps may be worked: at step 11 the index would be 10, past the end of the
    // table.
    void WorkSteps(std::size_t count) {
        for (std::size_t step = 0; step < count; ++step) {
            const ExpectedStep& expected = worked[state.Step - 1];
            Click(expected.box);
            Type(expected.box, expected.digit);
        }
    }
    // Leaves out BeginRun, so the running score carries over. The reference worked still points to
    // the first exercise: its order of boxes holds for the new one, but its digits do not fit 234
    // x 21.
    void NewProblem() {
        random.Script(fakes::EarlyDraw(234, 21));
        tutor.MakeProblem();
    }

    // The box of the step chosen, as a learner who knows it would.
    void ChooseBox() { Click(worked[state.Step - 1].box); }

    // Plays acts such as "c8" (click Edit8), "t8=5" (Edit8's text becomes
    // "5"), "work3" (three steps worked right), "box" (the right box chosen),
    // "hint" (F1) and "new" (New problem).
    void Play(const QStringList& acts) {
        // The whole words are compared before the prefixes, and an act that matches nothing else
        // is taken as typing. So a misspelt act is not reported but ends in the last branch.
        for (const QString& act : acts) {
            if (act == "new") {
                NewProblem();
            } else if (act == "hint") {
                tutor.Hint();
            } else if (act == "box") {
                ChooseBox();
            } else if (act.startsWith("work")) {
                // "work10" gives 10. A count that is no number gives 0, so no step would be
                // worked.
                WorkSteps(act.mid(4).toUInt());
            } else if (act.startsWith('c')) {
                Click(BoxNamed(act.mid(1)));
            } else {
                // Splits at the first equals sign. For "t15=9" it is at index 3, so the box is the
                // 2 characters from index 1, "15", and the text is "9". For "t8=" the text is
                // empty, which stands for a box cleared by the learner. toStdString encodes the
                // text as UTF-8, so a full-width digit reaches the tutor as three bytes.
                const auto equals = act.indexOf('=');
                Type(BoxNamed(act.mid(1, equals - 1)), act.mid(equals + 1).toStdString());
            }
        }
    }

    static int BoxNamed(const QString& number) { return number.toInt(); }

    // Refers to one of the two constant tables, which outlive every Run.
    const std::array<ExpectedStep, 10>& worked;
    tutor::TutorState state;
    fakes::FakeWindow window;
    fakes::ScriptedRandom random;
    // Has to stay below the three members it is built from. Members are built in the order of
    // their declaration, so placed higher it would be given objects that do not exist yet.
    tutor::Tutor tutor{state, window, random};
};

// Converts to QString so that QCOMPARE can set it against literals and fetched columns and print
// both texts when they differ.
QString Caption(const Run& run, Label label) {
    return QString::fromStdString(run.window.Caption(label));
}

}  // namespace

// Qt Test runs the private slots itself. A slot with a partner ending in _data runs once for each
// row of that table, and it builds a new Run each time, so no row depends on another.
class TestJudge : public QObject {
    Q_OBJECT

private slots:
    void runStartsWelcoming();
    void perfectExerciseEarnsEighty();
    void actsAreJudged_data();
    void actsAreJudged();
    void newProblemKeepsTheScore_data();
    void newProblemKeepsTheScore();
    void scoreStaysInRange_data();
    void scoreStaysInRange();

    void boxHints_data();
    void boxHints();
    void digitHints_data();
    void digitHints();
    void mistakesAreNamed_data();
    void mistakesAreNamed();
    void hintsLowerThePoints_data();
    void hintsLowerThePoints();
    void finishedExerciseHasNoHint();
    void rightDigitsAreKeptUntilCleared();
    void hintIsOfferedOnceAStepGoesWrong_data();
    void hintIsOfferedOnceAStepGoesWrong();
};

// Fixes the state that the other tests start from: score 0, step 1, a box awaited and every answer
// box enabled.
void TestJudge::runStartsWelcoming() {
    Run run;
    QCOMPARE(run.state.Score, std::int16_t{0});
    QCOMPARE(run.state.Step, std::uint8_t{1});
    QCOMPARE(run.state.Phase, Phase::ChooseBox);
    QCOMPARE(Caption(run, Label::Score), "Score is 0");
    QCOMPARE(Caption(run, Label::Msgs1), "Welcome to the long multiplication helper!");
    QCOMPARE(Caption(run, Label::Msgs2), "Click on the box which should be done first.");
    QCOMPARE(QString::fromStdString(run.window.EnabledBoxes()), AllBoxes);
}

// Ten steps with two right acts each, at 4 points an act, make 10 x 2 x 4 = 80. The checks after
// the click and after the digit are separate, because the two acts leave different phases,
// captions and enabled boxes.
void TestJudge::perfectExerciseEarnsEighty() {
    Run run;
    // Puts the focus on a box that is not the first one due. Otherwise the focus found on box 8
    // after the first click could have been there from the start.
    run.window.FocusAnswer(fakes::SeedCell(6));
    int expectedScore = 0;
    for (std::size_t index = 0; index < Worked105x11.size(); ++index) {
        const ExpectedStep& step = Worked105x11[index];
        const std::string boxName = std::to_string(step.box);
        // QByteArray copies the characters, which is needed because the temporary string ends with
        // this statement while the label is used further down.
        const QByteArray where = ("step " + std::to_string(index + 1)).c_str();

        run.Click(step.box);
        expectedScore += 4;
        QVERIFY2(run.state.Phase == Phase::EnterDigit, where);
        QCOMPARE(run.state.Score, expectedScore);
        QCOMPARE(Caption(run, Label::Score), QString("Score is %1").arg(expectedScore));
        QCOMPARE(Caption(run, Label::Msgs1), "Right box, yes");
        QCOMPARE(Caption(run, Label::Msgs2), "Now enter correct digit for that box.");
        // While a digit is awaited only the chosen box stays enabled; the right digit enables all
        // of them again.
        QCOMPARE(run.window.EnabledBoxes(), boxName);
        QVERIFY2(run.window.Focus() == fakes::SeedCell(step.box), where);

        run.Type(step.box, step.digit);
        expectedScore += 4;
        QCOMPARE(run.state.Score, expectedScore);
        // The loop index starts at 0 and steps at 1, and the right digit has already moved the
        // tutor on, hence index + 2. After the last step this gives 9 + 2 = 11, the value that
        // goes with Phase::Finished.
        QCOMPARE(run.state.Step, index + 2);
        QCOMPARE(QString::fromStdString(run.window.EnabledBoxes()), AllBoxes);
        // The focus stays on the box just filled. Moving it to the next one would give away the
        // answer to the next question.
        QVERIFY2(run.window.Focus() == fakes::SeedCell(step.box), where);
        // The last digit ends the exercise instead of asking for another box, so its phase and
        // captions are checked after the loop.
        if (index + 1 < Worked105x11.size()) {
            QVERIFY2(run.state.Phase == Phase::ChooseBox, where);
            QCOMPARE(Caption(run, Label::Msgs1), "Correct digit, good");
            QCOMPARE(Caption(run, Label::Msgs2), "Click on the box which should be done next.");
        }
    }
    QCOMPARE(run.state.Phase, Phase::Finished);
    QCOMPARE(run.state.Step, std::uint8_t{11});
    QCOMPARE(Caption(run, Label::Score), "Score is 80");
    QCOMPARE(Caption(run, Label::Msgs1), "Problem completed! Well done!");
    QCOMPARE(Caption(run, Label::Msgs2), "          (Click 'New problem' or 'Quit')");
}

// The scores follow from four amounts: 4 for the right box, 4 for the right digit, 2 off for a
// wrong box and 1 off for a wrong change of text. The score does not go below 0.
void TestJudge::actsAreJudged_data() {
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("step");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("enabled");

    const QString chooseNext = "Click on the box which should be done next.";
    const QString enterDigit = "Now enter correct digit for that box.";
    const QString first = "Click on the box which should be done first.";
    const QString all = AllBoxes;

    QTest::newRow("wrong box at 0 stays 0") << QStringList{"c7"} << 0 << 1 << Phase::ChooseBox
                                            << "No, sorry... try again" << first << all;
    // Reaches an odd score first: 4 for the box, three wrong changes leave 1, and the right digit
    // makes 5. The wrong boxes then give 3, 1 and 0, where the last deduction is cut short from 2
    // to 1.
    QTest::newRow("wrong box at 1 leaves 0")
        << QStringList{"c8", "t8=9", "t8=", "t8= ", "t8=5", "c6", "c6", "c6"} << 0 << 2
        << Phase::ChooseBox << "No, sorry... try again" << chooseNext << all;
    // Five wrong digits against the 4 points for the box: 3, 2, 1, 0, and the fifth leaves it at
    // 0. The same box stays open for another try.
    QTest::newRow("wrong digit at 0 stays 0")
        << QStringList{"c8", "t8=1", "t8=2", "t8=3", "t8=4", "t8=6"} << 0 << 1 << Phase::EnterDigit
        << "No, sorry..." << enterDigit << "8";
    QTest::newRow("right digit counts at once")
        << QStringList{"c8", "t8=5"} << 8 << 2 << Phase::ChooseBox << "Correct digit, good"
        << chooseNext << all;
    // Emptying the box is a change like any other and costs 1: 4 - 1 - 1 + 4 = 6.
    QTest::newRow("wrong digit, deleted, then right")
        << QStringList{"c8", "t8=3", "t8=", "t8=5"} << 6 << 2 << Phase::ChooseBox
        << "Correct digit, good" << chooseNext << all;
    // The text is judged as a whole and not trimmed, so " 5" is as wrong as the space alone: 4 - 1
    // - 1 = 2.
    QTest::newRow("space then digit is two wrong changes")
        << QStringList{"c8", "t8= ", "t8= 5"} << 2 << 1 << Phase::EnterDigit << "No, sorry..."
        << enterDigit << "8";
    QTest::newRow("pasted leading zero is wrong")
        << QStringList{"c8", "t8=05"} << 3 << 1 << Phase::EnterDigit << "No, sorry..." << enterDigit
        << "8";
    QTest::newRow("full-width digit is wrong")
        << QStringList{"c8", "t8=\uff15"} << 3 << 1 << Phase::EnterDigit << "No, sorry..."
        << enterDigit << "8";
    QTest::newRow("zero is entered as 0")
        << QStringList{"work1", "c7", "t7=0"} << 16 << 3 << Phase::ChooseBox
        << "Correct digit, good" << chooseNext << all;
    QTest::newRow("typing after the right digit is not judged")
        << QStringList{"c8", "t8=5", "t8=57", "t8="} << 8 << 2 << Phase::ChooseBox << ""
        << chooseNext << all;
    QTest::newRow("click while a digit is awaited only clears line 1")
        << QStringList{"c8", "t8=1", "c8"} << 3 << 1 << Phase::EnterDigit << "" << enterDigit
        << "8";
    QTest::newRow("typing before choosing only clears line 1")
        << QStringList{"t6=7"} << 0 << 1 << Phase::ChooseBox << "" << first << all;
    // Only a change made while a digit is awaited is judged. The 5 already in the box earns
    // nothing when the box is chosen, so the score is the 4 for the box and the step stays 1.
    QTest::newRow("text typed before choosing is not judged on choosing")
        << QStringList{"t8=5", "c8"} << 4 << 1 << Phase::EnterDigit << "Right box, yes"
        << enterDigit << "8";
    QTest::newRow("a filled box is a wrong box")
        << QStringList{"work1", "c8"} << 6 << 2 << Phase::ChooseBox << "No, sorry... try again"
        << chooseNext << all;
    // Three steps give 24, the answer box 12 takes 2 off, and box 11 adds 4, which makes 26. Box
    // 11 is the rightmost of the second line.
    QTest::newRow("second partial product starts one column left")
        << QStringList{"work3", "c12", "c11"} << 26 << 4 << Phase::EnterDigit << "Right box, yes"
        << enterDigit << "11";
    QTest::newRow("clicks and typing when finished only clear line 1")
        << QStringList{"work10", "c12", "t15=9", "c8"} << 80 << 11 << Phase::Finished << ""
        << "          (Click 'New problem' or 'Quit')" << all;
}

void TestJudge::actsAreJudged() {
    QFETCH(QStringList, acts);
    QFETCH(int, score);
    QFETCH(int, step);
    QFETCH(Phase, phase);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, enabled);

    // The score is checked both in the state and in its caption, so a change that forgets to
    // redraw the label fails here too.
    Run run;
    run.Play(acts);

    QCOMPARE(run.state.Score, score);
    QCOMPARE(Caption(run, Label::Score), QString("Score is %1").arg(score));
    QCOMPARE(run.state.Step, step);
    QCOMPARE(run.state.Phase, phase);
    QCOMPARE(Caption(run, Label::Msgs1), line1);
    QCOMPARE(Caption(run, Label::Msgs2), line2);
    QCOMPARE(QString::fromStdString(run.window.EnabledBoxes()), enabled);
}

// In the second row two steps give 16 and the right third box 4 more, so 20 must survive although
// its digit was never entered. In the third, 4 - 1 = 3.
void TestJudge::newProblemKeepsTheScore_data() {
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<int>("score");

    QTest::newRow("while choosing a box") << QStringList{"work2", "new"} << 16;
    QTest::newRow("while a digit is awaited") << QStringList{"work2", "c6", "new"} << 20;
    QTest::newRow("after a wrong digit") << QStringList{"c8", "t8=4", "new"} << 3;
    QTest::newRow("when finished") << QStringList{"work10", "new"} << 80;
}

void TestJudge::newProblemKeepsTheScore() {
    QFETCH(QStringList, acts);
    QFETCH(int, score);

    Run run;
    run.Play(acts);

    QCOMPARE(run.state.Score, score);
    QCOMPARE(run.state.Step, std::uint8_t{1});
    QCOMPARE(run.state.Phase, Phase::ChooseBox);
    // 234 comes from the second script, so this shows that a new exercise was really drawn and the
    // old one was not just reset.
    QCOMPARE(run.state.Multiplicand, std::int16_t{234});
    QCOMPARE(Caption(run, Label::Msgs1), "Now try this one....");
    QCOMPARE(Caption(run, Label::Msgs2), "");
    QCOMPARE(QString::fromStdString(run.window.EnabledBoxes()), AllBoxes);
    for (const tutor::Cell& cell : run.window.LaidOut().Cells()) {
        QVERIFY2(run.window.AnswerText(cell).empty(), "every answer box is emptied");
    }
}

// The score is a 16-bit signed number kept from 0 to 32767. 32763 + 4 lands exactly on the top,
// while 32765 + 4 = 32769 would not fit and has to stop at 32767.
void TestJudge::scoreStaysInRange_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("after");

    QTest::newRow("deduction to exactly 0") << 2 << -2 << 0;
    QTest::newRow("deduction below 0 stops at 0") << 1 << -2 << 0;
    QTest::newRow("deduction at 0") << 0 << -1 << 0;
    QTest::newRow("addition to the highest score") << 32763 << 4 << 32767;
    QTest::newRow("addition past the highest score stops there") << 32765 << 4 << 32767;
    QTest::newRow("addition at the highest score") << 32767 << 4 << 32767;
    QTest::newRow("deduction from the highest score") << 32767 << -1 << 32766;
}

void TestJudge::scoreStaysInRange() {
    QFETCH(int, before);
    QFETCH(int, change);
    QFETCH(int, after);

    Run run;
    // Sets the score behind the tutor's back, so the label still shows the old one. The caption
    // check below therefore also proves that the change of score writes the label.
    run.state.Score = static_cast<std::int16_t>(before);
    // Both methods take an unsigned amount, so the sign of the row chooses the method and is
    // removed before the cast.
    if (change > 0) {
        run.tutor.AddToScore(static_cast<std::uint8_t>(change));
    } else {
        run.tutor.TakeFromScore(static_cast<std::uint8_t>(-change));
    }

    QCOMPARE(run.state.Score, after);
    QCOMPARE(Caption(run, Label::Score), QString("Score is %1").arg(after));
}

// Level 1 says where the line goes on, level 2 names line and column, and level 3 marks the box.
// Further presses stay at level 3. In the last column 0 means that nothing is marked, which no box
// can be mistaken for, as they start at 6.
void TestJudge::boxHints_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<int>("marked");

    QTest::newRow("first box, where to start")
        << 1 << 1 << "The first line starts under the ones." << 0;
    QTest::newRow("first box, which box") << 1 << 2 << "First line, ones column." << 0;
    QTest::newRow("first box, marked") << 1 << 3 << "Click the marked box." << 8;
    QTest::newRow("a fourth press marks it again") << 1 << 4 << "Click the marked box." << 8;
    QTest::newRow("along the first line") << 2 << 1 << "Keep going left along the first line." << 0;
    QTest::newRow("first line, hundreds") << 3 << 2 << "First line, hundreds column." << 0;
    QTest::newRow("second line starts under the tens")
        << 4 << 1 << "The second line starts under the tens." << 0;
    QTest::newRow("second line, tens") << 4 << 2 << "Second line, tens column." << 0;
    QTest::newRow("second line, thousands marked") << 6 << 3 << "Click the marked box." << 9;
    QTest::newRow("the answer starts")
        << 7 << 1 << "Now add. The answer starts under the ones." << 0;
    QTest::newRow("along the answer line")
        << 9 << 1 << "Keep going left along the answer line." << 0;
    QTest::newRow("answer line, thousands") << 10 << 2 << "Answer line, thousands column." << 0;
    QTest::newRow("answer line, tens marked") << 8 << 3 << "Click the marked box." << 14;
}

// Each press shows the next level on line 2 and leaves line 1 and the score.
void TestJudge::boxHints() {
    QFETCH(int, step);
    QFETCH(int, presses);
    QFETCH(QString, line2);
    QFETCH(int, marked);

    Run run;
    run.WorkSteps(static_cast<std::size_t>(step - 1));
    const std::string line1 = run.window.Caption(Label::Msgs1);
    const std::int16_t score = run.state.Score;
    // Throws away any mark left from the steps before, so that what is taken below comes from the
    // hints alone.
    static_cast<void>(run.window.TakeMark());
    for (int press = 0; press < presses; ++press) {
        run.tutor.Hint();
    }

    QCOMPARE(Caption(run, Label::Msgs2), line2);
    QCOMPARE(run.window.Caption(Label::Msgs1), line1);
    QCOMPARE(run.state.Score, score);
    const std::optional<tutor::Cell> mark = run.window.TakeMark();
    QCOMPARE(mark ? fakes::SeedNumber(*mark) : 0, marked);
}

// Once the box is chosen the levels are about its digit: level 1 names the calculation, level 2
// shows it worked out, and level 3 says what to write and what to carry. The wording depends on
// whether a carry comes in, whether one goes out and how many digits the column holds.
void TestJudge::digitHints_data() {
    QTest::addColumn<bool>("carries");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("line2");

    // 168 x 25: 8 x 5 = 40; 6 x 5 + 4 = 34; 1 x 5 + 3 = 8; 8 x 2 = 16; 6 x 2 + 1
    // = 13; 1 x 2 + 1 = 3; then 0; 4 + 6 = 10; 8 + 3 + 1 = 12; 3 + 1 = 4.
    QTest::newRow("multiply, no carry in") << true << 1 << 1 << "Multiply 8 by 5.";
    QTest::newRow("multiply, its working") << true << 1 << 2 << "8 × 5 = 40";
    QTest::newRow("multiply, write and carry") << true << 1 << 3 << "Write 0 and carry 4.";
    QTest::newRow("multiply, a fourth press shows the third again")
        << true << 1 << 4 << "Write 0 and carry 4.";
    QTest::newRow("multiply and add the carry")
        << true << 2 << 1 << "Multiply 6 by 5, then add the carry 4.";
    QTest::newRow("multiply and add, its working") << true << 2 << 2 << "6 × 5 = 30, 30 + 4 = 34";
    // 1 x 5 + 3 = 8 stays below 10, so the text ends after the digit and mentions no carry.
    QTest::newRow("last digit of a line has no carry to give") << true << 3 << 3 << "Write 8.";
    QTest::newRow("second line multiplies by the tens digit")
        << true << 4 << 1 << "Multiply 8 by 2.";
    QTest::newRow("second line's last digit, its working")
        << true << 6 << 2 << "1 × 2 = 2, 2 + 1 = 3";
    QTest::newRow("units column holds one digit")
        << true << 7 << 1 << "Only 0 is in this column. Bring it down.";
    QTest::newRow("units column, its working") << true << 7 << 2 << "Nothing to add, 0 comes down.";
    QTest::newRow("units column, the digit") << true << 7 << 3 << "Write 0.";
    QTest::newRow("two digits to add") << true << 8 << 1 << "Add 4 and 6.";
    QTest::newRow("two digits, their sum") << true << 8 << 2 << "4 + 6 = 10";
    QTest::newRow("a sum that carries") << true << 8 << 3 << "Write 0 and carry 1.";
    QTest::newRow("two digits and the carry") << true << 9 << 1 << "Add 8, 3 and the carry 1.";
    QTest::newRow("two digits and the carry, their sum") << true << 9 << 2 << "8 + 3 + 1 = 12";
    QTest::newRow("thousands: one digit and the carry")
        << true << 10 << 1 << "Add the carry 1 to 3.";
    QTest::newRow("thousands, their sum") << true << 10 << 2 << "3 + 1 = 4";
    QTest::newRow("thousands, the digit") << true << 10 << 3 << "Write 4.";
    // 105 x 11 carries nothing.
    QTest::newRow("no carry: multiply") << false << 2 << 2 << "0 × 1 = 0";
    // The hundreds hold the 1 of 105 and, because the second line is shifted by one column, the 0
    // of the other 105.
    QTest::newRow("no carry: the hundreds") << false << 9 << 1 << "Add 1 and 0.";
    QTest::newRow("no carry: thousands hold one digit")
        << false << 10 << 1 << "Only 1 is in this column. Bring it down.";
}

void TestJudge::digitHints() {
    QFETCH(bool, carries);
    QFETCH(int, step);
    QFETCH(int, presses);
    QFETCH(QString, line2);

    Run run(carries);
    run.WorkSteps(static_cast<std::size_t>(step - 1));
    run.ChooseBox();
    const std::int16_t score = run.state.Score;
    for (int press = 0; press < presses; ++press) {
        run.tutor.Hint();
    }

    QCOMPARE(Caption(run, Label::Msgs2), line2);
    QCOMPARE(Caption(run, Label::Msgs1), "Right box, yes");
    QCOMPARE(run.state.Score, score);
    QCOMPARE(run.state.Phase, Phase::EnterDigit);
}

void TestJudge::mistakesAreNamed_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("key");

    // On 168 x 25: the lines are 840 and 336, the answer 4200. Step 1 works
    // 8 x 5 = 40, step 2 6 x 5 + 4 = 34, step 3 1 x 5 + 3 = 8, step 4
    // 8 x 2 = 16, step 5 6 x 2 + 1 = 13; step 7 brings 0 down, step 8 adds
    // 4 + 6 = 10, step 9 8 + 3 + 1 = 12.
    const QString oneDigit = "One digit only. Empty the box, then type one digit.";
    QTest::newRow("the whole product written") << 1 << "40"
                                               << "40 is too big for one box. Carry the 4."
                                               << "whole-number";
    QTest::newRow("the whole sum written") << 8 << "10"
                                           << "10 is too big for one box. Carry the 1."
                                           << "whole-number";
    // Ends in the right digit, 4, but the text is judged as a whole, so the learner is told to
    // empty the box first.
    QTest::newRow("the right digit after a wrong one") << 2 << "54" << oneDigit << "not-one-digit";
    QTest::newRow("a space before the digit") << 2 << " 4" << oneDigit << "not-one-digit";
    QTest::newRow("two letters") << 2 << "éé" << oneDigit << "not-one-digit";
    QTest::newRow("the carry written for the ones")
        << 1 << "4"
        << "4 is the carry. Write the ones digit of 40 here."
        << "wrote-carry";
    // 8 + 5 = 13, whose ones digit is the 3 that was typed.
    QTest::newRow("added where the line multiplies") << 1 << "3"
                                                     << "Multiply here. 8 × 5, not 8 + 5."
                                                     << "added-not-multiplied";
    // The line multiplies by 2 and 8 is due. Taking the 1 instead gives 2, and taking the 6 gives
    // 12, which also ends in 2.
    QTest::newRow("another digit of the top number") << 4 << "2"
                                                     << "Use the digit 8 of the top number."
                                                     << "other-top-digit";
    // 8 x 2 = 16 ends in 6, so the tens digit of the multiplier was used one line too early.
    QTest::newRow("the other digit of the multiplier")
        << 1 << "6"
        << "In this line you multiply by 5, not by 2."
        << "other-multiplier-digit";
    // 42 is two away from the right 40 and ends in the typed 2.
    QTest::newRow("a times-table slip") << 1 << "2"
                                        << "Check 8 × 5 in the times table."
                                        << "times-table";
    // The 6 is the last digit of 336, added to the 0 of 840 as if both lines ended in the same
    // column.
    QTest::newRow("the ones added with the second line's last digit")
        << 7 << "6"
        << "Each line starts one column further left. Add this column."
        << "second-line-shift";
    // Without the shift the tens would be the 4 of 840 and the 3 of 336, which make 7. With it, 4
    // and 6 make 10.
    QTest::newRow("the second line added without its shift")
        << 8 << "7"
        << "Each line starts one column further left. Add this column."
        << "second-line-shift";
    // Several kinds fit: none is named, and the first level comes at once.
    QTest::newRow("carry forgotten or another top digit")
        << 2 << "0"
        << "Not 0. Multiply 6 by 5, then add the carry 4."
        << "unclear";
    // Without the carry 8 + 3 = 11 ends in 1, and 1 is also the carry out of the right sum, 12.
    QTest::newRow("carry forgotten or the carry written") << 9 << "1"
                                                          << "Not 1. Add 8, 3 and the carry 1."
                                                          << "unclear";
    // A product slipped by one or two, then the carry added, writes the
    // same digit as these: 12 - 1 + 1, 30 + 1 + 4, 5 + 2 + 3.
    QTest::newRow("carry forgotten or 6 x 2 taken as 11")
        << 5 << "2"
        << "Not 2. Multiply 6 by 2, then add the carry 1."
        << "unclear";
    // 6 + 5 + 4 = 15 ends in 5, and so does 31 + 4 = 35.
    QTest::newRow("added with the carry or 6 x 5 taken as 31")
        << 2 << "5"
        << "Not 5. Multiply 6 by 5, then add the carry 4."
        << "unclear";
    // (1 + 3) x 5 = 20 ends in 0, and so does 7 + 3 = 10.
    QTest::newRow("carry added first or 1 x 5 taken as 7")
        << 3 << "0"
        << "Not 0. Multiply 1 by 5, then add the carry 3."
        << "unclear";
    // Nothing known: the first level comes at once.
    QTest::newRow("a digit no mistake explains") << 1 << "7"
                                                 << "Multiply 8 by 5."
                                                 << "";
    QTest::newRow("a letter") << 1 << "x"
                              << "Multiply 8 by 5."
                              << "";
    // One character, however many bytes it takes.
    QTest::newRow("a full-width digit") << 2 << "０"
                                        << "Multiply 6 by 5, then add the carry 4."
                                        << "";
    QTest::newRow("an accented letter") << 1 << "é"
                                        << "Multiply 8 by 5."
                                        << "";
    QTest::newRow("the box emptied") << 1 << ""
                                     << "Multiply 8 by 5."
                                     << "";
    QTest::newRow("a sum's digit no mistake explains") << 9 << "5"
                                                       << "Add 8, 3 and the carry 1."
                                                       << "";
}

// The first hint after a wrong entry names its mistake, and costs nothing;
// where no one kind explains the entry, the first level is shown.
void TestJudge::mistakesAreNamed() {
    QFETCH(int, step);
    QFETCH(QString, typed);
    QFETCH(QString, line2);
    QFETCH(QString, key);

    Run run(true);
    run.WorkSteps(static_cast<std::size_t>(step - 1));
    run.ChooseBox();
    run.Type(Worked168x25[static_cast<std::size_t>(step - 1)].box, typed.toStdString());
    // Taken after the wrong entry has cost its point, so the comparison below covers the hint
    // alone.
    const std::int16_t score = run.state.Score;
    QCOMPARE(QString::fromUtf8(run.tutor.MistakeKey()), key);
    run.tutor.Hint();

    QCOMPARE(Caption(run, Label::Msgs2), line2);
    QCOMPARE(Caption(run, Label::Msgs1), "No, sorry...");
    QCOMPARE(run.state.Score, score);
    // Naming a mistake leaves the level at NoHint, so the digit can still earn full points. The
    // fallback for an unclear or unknown mistake counts as level 1.
    const bool named = !key.isEmpty() && key != "unclear";
    QCOMPARE(run.state.Help.Level, named ? tutor::NoHint : std::uint8_t{1});
}

// A right act earns 4 points without a hint, 2 after one or two levels and 0 from the third level
// on. The box and its digit count their levels separately, so three levels on the box still leave
// 4 for the digit.
void TestJudge::hintsLowerThePoints_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<int>("score");

    const QStringList hint3{"hint", "hint", "hint"};
    QTest::newRow("box with no hint") << 0 << QStringList{"box"} << 4;
    QTest::newRow("box after one level") << 0 << QStringList{"hint", "box"} << 2;
    QTest::newRow("box after two levels") << 0 << QStringList{"hint", "hint", "box"} << 2;
    QTest::newRow("box after three levels") << 0 << hint3 + QStringList{"box"} << 0;
    QTest::newRow("box after four presses") << 0 << hint3 + QStringList{"hint", "box"} << 0;
    QTest::newRow("digit with no hint") << 0 << QStringList{"box", "t8=5"} << 8;
    QTest::newRow("digit after one level") << 0 << QStringList{"box", "hint", "t8=5"} << 6;
    QTest::newRow("digit after two levels") << 0 << QStringList{"box", "hint", "hint", "t8=5"} << 6;
    QTest::newRow("digit after three levels")
        << 0 << QStringList{"box"} + hint3 + QStringList{"t8=5"} << 4;
    // 0 for the box after three levels, 4 for its digit, then 2 for the next box after one level:
    // 6.
    QTest::newRow("each step has levels of its own")
        << 0 << hint3 + QStringList{"box", "t8=5", "hint", "box"} << 6;
    QTest::newRow("a named mistake costs no level")
        << 0 << QStringList{"box", "t8=51", "hint", "t8=5"} << 7;
    // The first press names the mistake in "51" and is free; the second shows level 1 and halves
    // the digit: 4 - 1 + 2 = 5.
    QTest::newRow("after the named mistake the levels start")
        << 0 << QStringList{"box", "t8=51", "hint", "hint", "t8=5"} << 5;
    // 10 - 2 for the wrong box, + 2 for the hinted one, - 1 for the wrong digit: 9. Hints lower
    // what a right act earns, not what a wrong one costs.
    QTest::newRow("wrong acts after hints cost as always")
        << 10 << QStringList{"hint", "c7", "box", "hint", "t8=4"} << 9;
    QTest::newRow("at 0 hints and wrong acts stay at 0")
        << 0 << QStringList{"hint", "c7", "hint", "c6"} << 0;
    // Even the halved 2 points would lead to 32768, one more than the score can hold.
    QTest::newRow("near the top a hinted step stops at the top")
        << 32766 << QStringList{"hint", "box"} << 32767;
    QTest::newRow("New problem starts without hints")
        << 0 << QStringList{"hint", "hint", "new", "c8"} << 4;
}

void TestJudge::hintsLowerThePoints() {
    QFETCH(int, before);
    QFETCH(QStringList, acts);
    QFETCH(int, score);

    Run run;
    run.state.Score = static_cast<std::int16_t>(before);
    run.Play(acts);

    QCOMPARE(run.state.Score, score);
    QCOMPARE(Caption(run, Label::Score), QString("Score is %1").arg(score));
}

// With no step left to help with, the hint must leave both closing lines as they are and mark no
// box.
void TestJudge::finishedExerciseHasNoHint() {
    Run run;
    run.WorkSteps(10);
    run.tutor.Hint();
    QCOMPARE(Caption(run, Label::Msgs1), "Problem completed! Well done!");
    QCOMPARE(Caption(run, Label::Msgs2), "          (Click 'New problem' or 'Quit')");
    QCOMPARE(run.state.Score, 80);
    QVERIFY(!run.window.TakeMark());
}

// Only a digit judged right is kept, each of them, and a new exercise's
// boxes take text again.
void TestJudge::rightDigitsAreKeptUntilCleared() {
    Run run;
    // Lists the boxes the window keeps at the moment of the call, in the order of the layout. It
    // holds a reference to run, so it can be called again after each act.
    const auto kept = [&run] {
        QStringList boxes;
        for (const tutor::Cell& cell : run.window.LaidOut().Cells()) {
            if (run.window.IsKept(cell)) {
                boxes << QString::number(fakes::SeedNumber(cell));
            }
        }
        return boxes.join(' ');
    };
    run.Play({"work2", "box"});
    const int third = Worked105x11[2].box;
    run.Type(third, "x");
    QCOMPARE(kept(), "7 8");
    run.Type(third, Worked105x11[2].digit);
    QCOMPARE(kept(), "6 7 8");
    // Three of the ten steps are done by now, so seven remain; one more would run past the table.
    run.WorkSteps(Worked105x11.size() - 3);
    QCOMPARE(run.state.Phase, Phase::Finished);
    QCOMPARE(kept(), AllBoxes);
    run.NewProblem();
    QCOMPARE(kept(), "");
}

// A wrong box or digit turns the offer on; the next right act or a new problem turns it off.
// Asking for a hint without a mistake does not turn it on.
void TestJudge::hintIsOfferedOnceAStepGoesWrong_data() {
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<bool>("offered");

    QTest::newRow("at the start") << QStringList{} << false;
    QTest::newRow("after a hint alone") << QStringList{"hint"} << false;
    QTest::newRow("after a wrong box") << QStringList{"c7"} << true;
    QTest::newRow("once the box is chosen") << QStringList{"c7", "box"} << false;
    QTest::newRow("after a wrong digit") << QStringList{"box", "t8=4"} << true;
    QTest::newRow("once the digit is right") << QStringList{"box", "t8=4", "t8=5"} << false;
    QTest::newRow("after New problem") << QStringList{"c7", "new"} << false;
}

void TestJudge::hintIsOfferedOnceAStepGoesWrong() {
    QFETCH(QStringList, acts);
    QFETCH(bool, offered);

    Run run;
    run.Play(acts);
    QCOMPARE(run.window.HintOffered(), offered);
}

QTEST_GUILESS_MAIN(TestJudge)
#include "test_judge.moc"
