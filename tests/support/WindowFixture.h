#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "support/ChildNamed.h"
#include "support/ScoringModel.h"
#include "support/ShowActive.h"
#include "support/TestSeed.h"
#include "support/WrittenMethod.h"
#include "tutor/Ladder.h"
#include "tutor/SeededRandom.h"
#include "tutor/TutorState.h"
#include "tutor/WindowOps.h"
#include "window/MessageBox.h"
#include "window/Wexo4.h"

namespace fakes {

// The boxes of the ten steps, in the order of the written method.
inline constexpr std::array<int, model::Steps.size()> StepBoxes = [] {
    std::array<int, model::Steps.size()> boxes{};
    std::transform(model::Steps.begin(), model::Steps.end(), boxes.begin(),
                   [](const model::Step& step) { return step.box; });
    return boxes;
}();

// The step whose digit goes in the answer box `box` (6..15).
inline const model::Step& StepOfBox(int box) {
    const auto* step = std::find_if(model::Steps.begin(), model::Steps.end(),
                                    [box](const model::Step& entry) { return entry.box == box; });
    if (step == model::Steps.end()) {
        qFatal("Edit%d is no answer box", box);
    }
    return *step;
}

// An exercise as the question boxes show it, with the digit each answer box
// (6..15) takes.
struct ShownExercise : model::Exercise {
    [[nodiscard]] QString DigitFor(int box) const {
        return QString::number(DigitOf(StepOfBox(box)));
    }
    // A digit that does not belong in the box.
    [[nodiscard]] QString WrongDigitFor(int box) const {
        return QString::number((DigitOf(StepOfBox(box)) + 1) % 10);
    }
};

// Answers every modal message box that opens while `act` runs: `answer` is
// handed the box, from within its own event loop, and must close it.
inline void AnswerModals(const std::function<void()>& act,
                         const std::function<void(QMessageBox& box)>& answer) {
    QTimer learner;
    learner.setInterval(0);
    QObject::connect(&learner, &QTimer::timeout, [&answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(*box);
        }
    });
    learner.start();
    act();
    learner.stop();
}

// Runs the application's event loop, as the program's main() does, with
// `act` done once the loop runs: the loop's exit code, or 1 if nothing has
// ended it after `limitMs` milliseconds.
inline int ExecWith(const std::function<void()>& act, int limitMs) {
    QTimer neverEnds;
    neverEnds.setSingleShot(true);
    QObject::connect(&neverEnds, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    neverEnds.start(limitMs);
    QTimer acting;
    acting.setSingleShot(true);
    QObject::connect(&acting, &QTimer::timeout, act);
    acting.start(0);
    return QApplication::exec();
}

// The real window as a test works it: made, shown and active as the learner
// finds it at start-up, and ended, with the message box's answerer reset,
// after each test. A test class derives from it after QObject and calls
// MakeWindow from its init (or its test) and EndWindow from its cleanup.
class WindowFixture {
protected:
    // A window drawing from `random`, or from the program's generator with
    // the test's seed (printed once; WEXO4_TEST_SEED sets another); false if
    // it never becomes active.
    [[nodiscard]] bool MakeWindow(tutor::SeededRandom* random = nullptr) {
        return ShowActive(MakeHiddenWindow(random));
    }
    // The same window, not yet shown, for a test that sets it up first; it
    // poses what the practice asks for, the specified exercise by default,
    // with the carry digits as asked, none by default.
    wexo4::Twexo4f1& MakeHiddenWindow(
        tutor::SeededRandom* random = nullptr, tutor::Practice practice = {},
        tutor::CarryDigitsMode carryDigits = tutor::CarryDigitsMode::Off) {
        window_.reset();
        state_ = std::make_unique<tutor::TutorState>();
        state_->Practice = practice;
        state_->CarryDigits.mode = carryDigits;
        if (random == nullptr) {
            static const std::uint32_t seed = TestSeed(FixtureSeed);
            seeded_ = std::make_unique<TestRandom>(seed);
            random = seeded_.get();
        }
        window_ = std::make_unique<wexo4::Twexo4f1>(*state_, *random);
        return *window_;
    }

    // A window posing exercises of one shape, as a practice of that shape
    // alone does, made, shown and active; false if it never becomes active.
    // The checks of the sheet run it on every shape (support/ShapeRows.h).
    [[nodiscard]] bool MakeShapeWindow(tutor::Shape shape) {
        return ShowActive(
            MakeHiddenWindow(nullptr, tutor::Practice::Fixed({shape, tutor::Carries::Any})));
    }

    // The window of a row of a table by shape, in a test whose init made the
    // window posing what the program poses with no option: that one for
    // three digits times two, else one practising the shape.
    [[nodiscard]] bool WindowFor(tutor::Shape shape) {
        return shape == tutor::SpecifiedShape || MakeShapeWindow(shape);
    }

    void EndWindow() {
        window_.reset();
        seeded_.reset();
        wexo4::MessageBox::SetAnswerer({});
    }

    template <typename T>
    [[nodiscard]] T* Child(const QString& name) const {
        return ChildNamed<T>(*window_, name);
    }
    // The box EditN: 1..5 show the exercise, 6..15 take the answer.
    [[nodiscard]] QLineEdit* Box(int number) const { return BoxNamed(*window_, number); }
    // The text of the label `name`: LabelMsgs1, LabelMsgs2, LabelScore, Label1..5.
    [[nodiscard]] QString Line(const QString& name) const { return Child<QLabel>(name)->text(); }

    // The exercise on screen, read from the question boxes.
    [[nodiscard]] ShownExercise ReadExercise() const {
        QString digits;
        for (int box = 1; box <= 5; ++box) {
            digits += Box(box)->text();
        }
        return {{digits.left(3).toInt(), digits.mid(3).toInt()}};
    }

    // Whatever the shape: the factors as their boxes show them, the
    // multiplicand's first, and the steps the written method works from them.
    [[nodiscard]] std::pair<int, int> ShownFactors() const {
        const tutor::Shape shape = state_->Sheet.GetShape();
        QString digits;
        for (int box = 1; box <= shape.multiplicandDigits + shape.multiplierDigits; ++box) {
            digits += Box(box)->text();
        }
        return {digits.left(shape.multiplicandDigits).toInt(),
                digits.mid(shape.multiplicandDigits).toInt()};
    }
    [[nodiscard]] std::vector<written::Step> ShownSteps() const {
        const auto [multiplicand, multiplier] = ShownFactors();
        return written::StepsOf(multiplicand, multiplier);
    }
    // The box of a step's answer cell on the sheet on screen.
    [[nodiscard]] QLineEdit* StepBox(const written::Step& step) const {
        return Box(tutor::BoxNumberOf(state_->Sheet, tutor::Cell{step.line, step.column}));
    }
    // The sheet's answer boxes, in the grid's order.
    [[nodiscard]] std::vector<QLineEdit*> AnswerBoxes() const {
        std::vector<QLineEdit*> boxes;
        const tutor::Sheet& sheet = state_->Sheet;
        for (const tutor::Cell cell : sheet.Cells()) {
            boxes.push_back(Box(tutor::BoxNumberOf(sheet, cell)));
        }
        return boxes;
    }

    std::unique_ptr<tutor::TutorState> state_;
    std::unique_ptr<wexo4::Twexo4f1> window_;

private:
    static constexpr std::uint32_t FixtureSeed = 2027;
    std::unique_ptr<TestRandom> seeded_;
};

}  // namespace fakes
