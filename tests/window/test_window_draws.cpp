#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <memory>
#include <vector>

#include "support/ScriptedRandom.h"
#include "support/WindowFixture.h"

namespace {

// Past its script the source answers 0, except Random(9): every draw then
// fails but the fixed family's, 147 x 32, which the exercise before
// 265 x 32 rejects.
std::int16_t RejectingAllButTheFamily(std::int16_t n) {
    return static_cast<std::int16_t>(n == 9 ? 7 : 0);
}

}  // namespace

// The real window posing what a scripted source draws. The draw cycle, the
// family it falls back on and its report through the window are the
// program's as posed with no option, at three digits times two; a practice
// of any other shape draws its exercise in one go and never reports, so
// these checks have no other shape to run on.
class WindowDrawsTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seedsOnceBeforeTheFirstDraw();
    void exhaustedCycleIsReportedThroughTheWindow();

    // Outside the slots, so that Qt Test does not run them as tests.
private:  // NOLINT(readability-redundant-access-specifiers)
    // The question, the answers' texts and which answer boxes are enabled.
    [[nodiscard]] QString Boxes() const;

    std::unique_ptr<fakes::ScriptedRandom> random_;
};

void WindowDrawsTest::init() {
    random_ = std::make_unique<fakes::ScriptedRandom>(RejectingAllButTheFamily);
    random_->Script(fakes::EarlyDraw(265, 32));
    QVERIFY(MakeWindow(random_.get()));
}

void WindowDrawsTest::cleanup() {
    EndWindow();
    random_.reset();
}

QString WindowDrawsTest::Boxes() const {
    QString text;
    for (int box = 1; box <= 15; ++box) {
        text += (box == 6 ? "|" : "") + Box(box)->text() +
                (box > 5 && Box(box)->isEnabled() ? "+" : "") + (box > 5 ? "," : "");
    }
    return text;
}

// Each run poses other exercises only if the source is seeded before it
// draws the first.
void WindowDrawsTest::seedsOnceBeforeTheFirstDraw() {
    QCOMPARE(random_->SeededAt(), std::vector<std::size_t>{0});
    QCOMPARE(Boxes(), QString("26532|+,+,+,+,+,+,+,+,+,+,"));
}

// The window's own modal box shows both reports, in order, while the
// exercise on screen and the learner's work stay as they were until a draw
// of the next cycle is accepted.
void WindowDrawsTest::exhaustedCycleIsReportedThroughTheWindow() {
    QTest::mouseClick(Box(8), Qt::LeftButton);
    QTest::keyClick(Box(8), Qt::Key_7);
    const QString before = "26532|,,7+,,,,,,,,";
    QCOMPARE(Boxes(), before);

    QStringList shown;
    fakes::AnswerModals([this] { QTest::keyClick(Box(8), Qt::Key_N, Qt::AltModifier); },
                        [&](QMessageBox& box) {
                            shown << box.windowTitle() + ": " + box.text() + " over " + Boxes() +
                                         " " + Line("LabelMsgs1") + "/" + Line("LabelMsgs2");
                            if (shown.size() == 2) {
                                random_->Script(fakes::EarlyDraw(198, 23));
                            }
                            QTest::keyClick(&box, Qt::Key_Return);
                        });

    const QString over = " over " + before + " One moment please..../";
    QCOMPARE(shown, QStringList({"test_window_draws: Having trouble finding a good question for "
                                 "you. Please press 'ok' and I'll try some more. Sorry about this "
                                 "weakness in the program... trying to eliminate it! (You may "
                                 "have to do this several times.)" +
                                     over,
                                 "test_window_draws: 147 32" + over}));
    QCOMPARE(Boxes(), QString("19823|+,+,+,+,+,+,+,+,+,+,"));
    QCOMPARE(Line("LabelMsgs1"), QString("Now try this one...."));
}

QTEST_MAIN(WindowDrawsTest)
#include "test_window_draws.moc"
