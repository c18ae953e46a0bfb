#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tutor/Exercises.h"
#include "tutor/Hints.h"
#include "tutor/RandomSource.h"
#include "tutor/Text.h"
#include "tutor/TutorState.h"
#include "tutor/WindowOps.h"

namespace tutor {

struct Act;  // tutor/Act.h

// Poses long-multiplication exercises and judges the learner's box choices
// and digits, keeping the score and the message lines.
//
// It holds no state of its own: TutorState is handed in and outlives it. It
// knows no toolkit: it acts on the window only through WindowOps, draws
// numbers only from the RandomSource it is given, and runs only when the
// window calls it, one event at a time.
class Tutor {
    TRANSLATION_CONTEXT(Tutor)

public:
    //: The window's third line, under the two message lines; %1 is the
    //: learner's score, a whole number from 0 up.
    static constexpr const char* ScoreLine = Translatable("Score is %1");
    // The digits of a draw that was rejected, as two numbers; no language changes it.
    static constexpr const char* LastDraw = "%1 %2";
    // The line that ends an exercise names two menu items; the window fills
    // it in with the words its menu shows, in every language.
    static constexpr const char* CompletedHint = "          (Click 'New problem' or 'Quit')";

    Tutor(TutorState& state, WindowOps& window, RandomSource& random);

    // Before the first exercise of a run: no previous exercise to avoid.
    void ForgetLastExercise();
    // After the first exercise is posed: score 0, step 1 and the welcome lines.
    void BeginRun();

    Digit RandomDigit();
    // Poses a fresh exercise that repeats neither factor of the one before:
    // the specified one, or one of the practice's shape and setting, on the
    // ladder a rung up once the learner has earned it.
    void MakeProblem();

    // The score stays within 0..32767.
    void AddToScore(std::uint8_t n);
    void TakeFromScore(std::uint8_t n);

    [[nodiscard]] bool IsRightBox(Cell chosen) const;
    [[nodiscard]] bool IsRightDigit() const;

    // The learner chose an enabled answer cell, by a click or by Enter.
    void CellChosen(Cell chosen);
    // The learner changed the text of an answer cell, which now holds the
    // text. What is judged is the text of the cell of the step, whichever
    // cell the change came from.
    void CellTextChanged(Cell changed, std::string text);
    // The learner asked for a hint: the next level for the open step on line
    // 2, or first the name of the mistake its last entry shows. It takes no
    // points, but the act that completes the step earns fewer.
    void Hint();
    // The kind of mistake the entry in the box of the open step shows, by its
    // key: "unclear" where several kinds fit, empty where none does or no
    // digit is open.
    [[nodiscard]] std::string_view MistakeKey() const;

private:
    void PoseSpecified();
    [[nodiscard]] Factors LastFactors() const;
    void ClimbIfEarned();
    [[nodiscard]] Factors DrawPractice();
    [[nodiscard]] Factors DrawReview();
    [[nodiscard]] std::vector<Sheet> RoomForExercises() const;
    void RemindOnce();
    void CountFinished();
    void ShowLevel(bool finished);
    bool SettleCarryDigits();
    void ShowCarries(bool stepJustDone);
    [[nodiscard]] bool IsOpenStep() const;
    [[nodiscard]] Cell CellOfStep() const;
    bool DrawIsAccepted(std::uint16_t k);
    void DrawDigits(std::uint16_t k);
    void ReportExhaustedCycle();
    void AcceptDraw();
    void ShowScore();
    // The text in the box of the open step.
    [[nodiscard]] const std::string& StepText() const;
    void SetAllAnswersEnabled(bool enabled);
    void ClearAnswers();
    void BeginStep();
    void StepWentWrong();
    [[nodiscard]] std::optional<Diagnosis> DiagnoseEntry() const;
    std::optional<Diagnosis> MistakeToName();
    Digit RandomBelow(std::int16_t n);
    void Report(const Act& act);

    TutorState& state_;
    WindowOps& window_;
    RandomSource& random_;
};

}  // namespace tutor
