#include <QStringList>
#include <QTest>

#include <array>
#include <string>

#include "support/FakeWindow.h"
#include "support/ScriptedRandom.h"
#include "tutor/Tutor.h"

using tutor::AnswerBox;
using tutor::Label;
using tutor::Phase;

Q_DECLARE_METATYPE(tutor::Phase)

namespace {

// 105 x 11: first partial product 105, second 105 (one column left), product 1155.
struct ExpectedStep {
    AnswerBox box;
    const char* digit;
};
constexpr std::array<ExpectedStep, 10> Worked105x11{{
    {AnswerBox::Edit8, "5"},
    {AnswerBox::Edit7, "0"},
    {AnswerBox::Edit6, "1"},
    {AnswerBox::Edit11, "5"},
    {AnswerBox::Edit10, "0"},
    {AnswerBox::Edit9, "1"},
    {AnswerBox::Edit15, "5"},
    {AnswerBox::Edit14, "5"},
    {AnswerBox::Edit13, "1"},
    {AnswerBox::Edit12, "1"},
}};

constexpr const char* AllBoxes = "6 7 8 9 10 11 12 13 14 15";

// A run started the way the window starts one, on the exercise 105 x 11.
struct Run {
    Run() {
        random.Script(fakes::EarlyDraw(105, 11));
        tutor.ForgetLastExercise();
        tutor.MakeProblem();
        tutor.BeginRun();
    }

    void Click(AnswerBox box) { tutor.Edit8Click(box); }
    void Type(AnswerBox box, const std::string& text) {
        window.Type(box, text);
        tutor.Edit6Change(box);
    }
    void WorkSteps(std::size_t count) {
        for (std::size_t step = 0; step < count; ++step) {
            const ExpectedStep& expected = Worked105x11[state.Step - 1];
            Click(expected.box);
            Type(expected.box, expected.digit);
        }
    }
    void NewProblem() {
        random.Script(fakes::EarlyDraw(234, 21));
        tutor.MakeProblem();
    }

    // Plays acts such as "c8" (click Edit8), "t8=5" (Edit8's text becomes
    // "5"), "work3" (three steps worked right) and "new" (New problem).
    void Play(const QStringList& acts) {
        for (const QString& act : acts) {
            if (act == "new") {
                NewProblem();
            } else if (act.startsWith("work")) {
                WorkSteps(act.mid(4).toUInt());
            } else if (act.startsWith('c')) {
                Click(BoxNamed(act.mid(1)));
            } else {
                const auto equals = act.indexOf('=');
                Type(BoxNamed(act.mid(1, equals - 1)), act.mid(equals + 1).toStdString());
            }
        }
    }

    static AnswerBox BoxNamed(const QString& number) {
        return static_cast<AnswerBox>(number.toUInt());
    }

    tutor::TutorState state;
    fakes::FakeWindow window;
    fakes::ScriptedRandom random;
    tutor::Tutor tutor{state, window, random};
};

QString Caption(const Run& run, Label label) {
    return QString::fromStdString(run.window.Caption(label));
}

}  // namespace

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
};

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

void TestJudge::perfectExerciseEarnsEighty() {
    Run run;
    run.window.FocusAnswer(AnswerBox::Edit6);
    int expectedScore = 0;
    for (std::size_t index = 0; index < Worked105x11.size(); ++index) {
        const ExpectedStep& step = Worked105x11[index];
        const std::string boxName = std::to_string(static_cast<int>(step.box));
        const QByteArray where = ("step " + std::to_string(index + 1)).c_str();

        run.Click(step.box);
        expectedScore += 4;
        QVERIFY2(run.state.Phase == Phase::EnterDigit, where);
        QCOMPARE(run.state.Score, expectedScore);
        QCOMPARE(Caption(run, Label::Score), QString("Score is %1").arg(expectedScore));
        QCOMPARE(Caption(run, Label::Msgs1), "Right box, yes");
        QCOMPARE(Caption(run, Label::Msgs2), "Now enter correct digit for that box.");
        QCOMPARE(run.window.EnabledBoxes(), boxName);
        QVERIFY2(run.window.Focus() == step.box, where);

        run.Type(step.box, step.digit);
        expectedScore += 4;
        QCOMPARE(run.state.Score, expectedScore);
        QCOMPARE(run.state.Step, index + 2);
        QCOMPARE(QString::fromStdString(run.window.EnabledBoxes()), AllBoxes);
        QVERIFY2(run.window.Focus() == step.box, where);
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
    QTest::newRow("wrong box at 1 leaves 0")
        << QStringList{"c8", "t8=9", "t8=", "t8= ", "t8=5", "c6", "c6", "c6"} << 0 << 2
        << Phase::ChooseBox << "No, sorry... try again" << chooseNext << all;
    QTest::newRow("wrong digit at 0 stays 0")
        << QStringList{"c8", "t8=1", "t8=2", "t8=3", "t8=4", "t8=6"} << 0 << 1 << Phase::EnterDigit
        << "No, sorry..." << enterDigit << "8";
    QTest::newRow("right digit counts at once")
        << QStringList{"c8", "t8=5"} << 8 << 2 << Phase::ChooseBox << "Correct digit, good"
        << chooseNext << all;
    QTest::newRow("wrong digit, deleted, then right")
        << QStringList{"c8", "t8=3", "t8=", "t8=5"} << 6 << 2 << Phase::ChooseBox
        << "Correct digit, good" << chooseNext << all;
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
    QTest::newRow("text typed before choosing is not judged on choosing")
        << QStringList{"t8=5", "c8"} << 4 << 1 << Phase::EnterDigit << "Right box, yes"
        << enterDigit << "8";
    QTest::newRow("a filled box is a wrong box")
        << QStringList{"work1", "c8"} << 6 << 2 << Phase::ChooseBox << "No, sorry... try again"
        << chooseNext << all;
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
    QCOMPARE(run.state.Multiplicand, std::int16_t{234});
    QCOMPARE(Caption(run, Label::Msgs1), "Now try this one....");
    QCOMPARE(Caption(run, Label::Msgs2), "");
    QCOMPARE(QString::fromStdString(run.window.EnabledBoxes()), AllBoxes);
    for (const AnswerBox box : tutor::AnswerBoxes) {
        QVERIFY2(run.window.AnswerText(box).empty(), "every answer box is emptied");
    }
}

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
    run.state.Score = static_cast<std::int16_t>(before);
    if (change > 0) {
        run.tutor.AddToScore(static_cast<std::uint8_t>(change));
    } else {
        run.tutor.TakeFromScore(static_cast<std::uint8_t>(-change));
    }

    QCOMPARE(run.state.Score, after);
    QCOMPARE(Caption(run, Label::Score), QString("Score is %1").arg(after));
}

QTEST_GUILESS_MAIN(TestJudge)
#include "test_judge.moc"
