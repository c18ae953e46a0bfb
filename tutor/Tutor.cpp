#include "tutor/Tutor.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "tutor/Act.h"
#include "tutor/CarryDigits.h"
#include "tutor/Exercises.h"
#include "tutor/Hints.h"
#include "tutor/Reminders.h"
#include "tutor/Sheet.h"
#include "tutor/Skills.h"
#include "tutor/Text.h"
#include "tutor/Verify.h"

namespace tutor {

namespace {

// No draw of the specified rule can produce this, so the first exercise
// avoids nothing.
constexpr int NoExercise = 999;
// Draws are numbered 0 to 65000, so the counter ends at 65001 at most and still fits in 16 bits.
constexpr std::uint16_t LastDrawOfCycle = 65000;
constexpr std::int16_t HighestScore = std::numeric_limits<std::int16_t>::max();
constexpr std::uint8_t WrongBoxPenalty = 2;
constexpr std::uint8_t WrongDigitPenalty = 1;

constexpr bool HasDigitCount(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

char DigitChar(Digit digit) {
    return static_cast<char>('0' + digit);
}

// Takes an int so that the sum or difference is complete before it is cut to the range: 1 - 2
// arrives as -1 and becomes 0.
std::int16_t Clamped(int score) {
    return static_cast<std::int16_t>(std::clamp(score, 0, static_cast<int>(HighestScore)));
}

}  // namespace

Tutor::Tutor(TutorState& state, WindowOps& window, RandomSource& random)
    : state_(state), window_(window), random_(random) {}

void Tutor::ForgetLastExercise() {
    state_.LastMultiplicand = NoExercise;
    state_.LastMultiplier = NoExercise;
}

// Poses no exercise and leaves the practice settings and the last factors alone; MakeProblem must
// follow to give the steps a new sheet.
void Tutor::BeginRun() {
    state_.Score = 0;
    state_.Step = FirstStep;
    state_.Phase = Phase::ChooseBox;
    ShowScore();
    window_.SetCaption(Label::Msgs1, Translatable("Welcome to the long multiplication helper!"));
    window_.SetCaption(Label::Msgs2, Translatable("Click on the box which should be done first."));
}

// A source that answers outside its range would pose an exercise that
// breaks the limits, unseen.
Digit Tutor::RandomBelow(std::int16_t n) {
    const std::int16_t value = random_.Random(n);
    VERIFY(value >= 0 && value < n);
    return static_cast<Digit>(value);
}

Digit Tutor::RandomDigit() {
    return RandomBelow(10);
}

void Tutor::MakeProblem() {
    window_.SetCaption(Label::Msgs1, Translatable("One moment please...."));
    window_.SetCaption(Label::Msgs2, "");
    Practice& practice = state_.Practice;
    if (practice.mode == Practice::Mode::Specified) {
        PoseSpecified();
    } else {
        ClimbIfEarned();
        const Factors factors = DrawPractice();
        state_.Multiplicand = factors.multiplicand;
        state_.Multiplier = factors.multiplier;
    }
    const bool carriesGone = SettleCarryDigits();
    AcceptDraw();
    ShowLevel(false);
    if (carriesGone) {
        window_.SetCaption(Label::Msgs2, Hints::CarriesGone());
    }
}

// Whether the carries show in the exercise about to be posed; true when
// fading takes away those that showed before, which is told once.
bool Tutor::SettleCarryDigits() {
    CarryDigitsState& carries = state_.CarryDigits;
    const bool fading = carries.mode == CarryDigitsMode::Fading;
    const bool fadesNow =
        fading && !carries.faded && CarryingMastered(state_.Model, state_.Practice);
    carries.faded = carries.faded || fadesNow;
    carries.shownNow = carries.mode == CarryDigitsMode::Shown || (fading && !carries.faded);
    const bool shownBefore =
        std::exchange(carries.shownOnce, carries.shownOnce || carries.shownNow);
    return fadesNow && shownBefore;
}

// The carries written by the steps done; the last of them just now, if the
// step just done carries.
void Tutor::ShowCarries(bool stepJustDone) {
    const CarryDigitsState& carries = state_.CarryDigits;
    CarrySheet sheet;
    if (carries.shownNow) {
        const std::size_t done = state_.Step - FirstStep;
        sheet.layout = *carries.layout;
        sheet.marks = CarriesWritten(state_.Sheet, done, *carries.layout);
        if (stepJustDone && done >= FirstStep &&
            state_.Sheet.WorkingOf(state_.Sheet.CellOfStep(done)).CarryOut() > 0) {
            sheet.written = sheet.marks.size() - 1;
        }
    }
    window_.ShowCarries(sheet);
}

// On the ladder, now and then a review; otherwise an exercise of the
// practice's shape, made, where it can be, to bring back the facts that
// slipped lately.
Factors Tutor::DrawPractice() {
    Practice& practice = state_.Practice;
    practice.review.reset();
    if (practice.mode == Practice::Mode::Ladder && practice.rung >= ReviewFromRung &&
        (state_.Model.Exercises() + 1) % ExercisesPerReview == 0) {
        return DrawReview();
    }
    const Rung rung = practice.Current();
    return DrawExerciseUsing(rung.shape, rung.carries, LastFactors(), state_.Model.FactsDueNext(),
                             random_, rung.leavesOutPlain);
}

// An exercise of an earlier rung, drawn from the source, that uses the
// skill to review; failing that, of the rung on screen, and with no skill
// to review, plainly one of the earlier rung.
Factors Tutor::DrawReview() {
    Practice& practice = state_.Practice;
    const int earlier =
        FirstRung + RandomBelow(static_cast<std::int16_t>(practice.rung - FirstRung));
    const std::optional<Skill> skill = state_.Model.SkillToReview();
    for (const int rung : {earlier, practice.rung}) {
        const Rung& shape = Rungs[static_cast<std::size_t>(rung - FirstRung)];
        const Factors factors = DrawExerciseUsing(
            shape.shape, shape.carries, LastFactors(),
            skill ? std::vector{*skill} : std::vector<Skill>{}, random_, shape.leavesOutPlain);
        if (!skill || UsesSkill(Sheet(factors.multiplicand, factors.multiplier), *skill) ||
            rung == practice.rung) {
            practice.review = shape;
            return factors;
        }
    }
    VERIFY(false);
    return {};
}

// For each shape the run may pose until the ladder climbs again, the sheet
// with its longest lines: a review goes back to any earlier rung. Every
// exercise the specified rule accepts has lines of the same lengths.
std::vector<Sheet> Tutor::RoomForExercises() const {
    const Practice& practice = state_.Practice;
    switch (practice.mode) {
        case Practice::Mode::Specified:
            return {state_.Sheet};
        case Practice::Mode::Fixed:
            return {LongestLinesOf(practice.fixed.shape, practice.fixed.carries)};
        case Practice::Mode::Ladder:
            break;
    }
    std::vector<Sheet> room;
    const int lowest = practice.rung >= ReviewFromRung ? FirstRung : practice.rung;
    for (int rung = lowest; rung <= practice.rung; ++rung) {
        const Rung& each = Rungs[static_cast<std::size_t>(rung - FirstRung)];
        room.push_back(LongestLinesOf(each.shape, each.carries));
    }
    return room;
}

// The exercise before, for the generator of every shape: none before the
// run's first sheet. Not told by the specified rule's 999, which at 3 x 3 is
// the exercise 999 x 999 as well.
Factors Tutor::LastFactors() const {
    if (state_.Sheet.Cells().empty()) {
        return {};
    }
    return {state_.LastMultiplicand, state_.LastMultiplier};
}

// The rule that poses the specified three digits times two.
void Tutor::PoseSpecified() {
    for (;;) {
        // Every cycle starts again from 0, and so from the widest draws, once the learner has been
        // told of the exhausted one.
        std::uint16_t k = 0;
        bool ok = false;
        do {
            ok = DrawIsAccepted(k);
            ++k;
        } while (!ok && k <= LastDrawOfCycle);
        if (ok) {
            break;
        }
        ReportExhaustedCycle();
    }
}

// The later a draw comes in a cycle, the narrower it is, until it settles on
// a family (140..148 x 32) that always has the right digit counts.
void Tutor::DrawDigits(std::uint16_t k) {
    // Positions 1 to 3 are the multiplicand's digits and 4 to 5 the multiplier's, most significant
    // first.
    auto& digits = state_.Digits;
    // All five are drawn even though some are drawn again below. Leaving a draw out would shift
    // the source's sequence and so change the exercises that follow from it.
    for (std::size_t position = 1; position <= 5; ++position) {
        digits[position] = RandomDigit();
    }
    digits[1] = static_cast<Digit>(1 + RandomBelow(2));
    digits[4] = static_cast<Digit>(1 + RandomBelow(3));
    if (k > 30000) {
        digits[1] = 1;
    }
    if (k > 50000) {
        digits[2] = RandomBelow(3);
    }
    // With a multiplicand in the two hundreds the multiplier's digits stop at 3, which keeps each
    // partial product to three digits: 3 * 299 = 897.
    if (digits[1] == 2) {
        digits[4] = static_cast<Digit>(1 + RandomBelow(3));
        digits[5] = RandomBelow(4);
    }
    if (k > 55000) {
        digits[4] = static_cast<Digit>(1 + RandomBelow(2));
    }
    if (k > 57000) {
        digits[5] = RandomBelow(2);
    }
    if (k > 60000) {
        digits[2] = 2;
    }
    // Here the partial products lie between 280 and 444 and the product between 4480 and 4736, so
    // only a factor repeated from the last exercise can still refuse the draw.
    if (k > 64000) {
        digits[1] = 1;
        digits[2] = 4;
        digits[3] = RandomBelow(9);
        digits[4] = 3;
        digits[5] = 2;
    }
}

// Writes the factors into the state even when it refuses them; ReportExhaustedCycle shows the last
// such pair. Both factors must differ from the last exercise's, not just one.
bool Tutor::DrawIsAccepted(std::uint16_t k) {
    DrawDigits(k);
    const auto& digits = state_.Digits;
    state_.Multiplicand = 100 * digits[1] + 10 * digits[2] + digits[3];
    state_.Multiplier = 10 * digits[4] + digits[5];
    const bool ok = state_.Multiplicand != state_.LastMultiplicand &&
                    state_.Multiplier != state_.LastMultiplier;
    // A ones digit of 0 makes this 0, which fails the lower bound of 100. That is how the accepted
    // multiplier meets the sheet's demand for no 0 digit. 143 x 32 passes with 286, 429 and 4576.
    const int partial1 = digits[5] * state_.Multiplicand;
    const int partial2 = digits[4] * state_.Multiplicand;
    const int product = state_.Multiplicand * state_.Multiplier;
    return ok && HasDigitCount(partial1, 100, 999) && HasDigitCount(partial2, 100, 999) &&
           HasDigitCount(product, 1000, 9999);
}

void Tutor::ReportExhaustedCycle() {
    window_.ShowMessage(
        //: Shown in a message box with one button, OK, which Qt's own
        //: catalogue names; 'ok' is that button.
        Translatable("Having trouble finding a good question for you. Please press 'ok' and I'll "
                     "try some more. Sorry about this weakness in the program... trying to "
                     "eliminate it! (You may have to do this several times.)"));
    // The draw's hundreds digit and the multiplier's tens digit are never 0,
    // so the two numbers show the draw's digits, joined.
    window_.ShowMessage({LastDraw, {state_.Multiplicand, state_.Multiplier}});
}

void Tutor::AcceptDraw() {
    state_.LastMultiplicand = state_.Multiplicand;
    state_.LastMultiplier = state_.Multiplier;
    state_.Sheet = Sheet(state_.Multiplicand, state_.Multiplier);
    window_.ShowSheet(state_.Sheet, RoomForExercises());
    state_.Step = FirstStep;
    if (state_.CarryDigits.mode != CarryDigitsMode::Off) {
        ShowCarries(false);
    }
    for (const FactorDigit digit : state_.Sheet.FactorDigits()) {
        window_.SetFactorDigit(digit, state_.Sheet.DigitOf(digit));
    }
    ClearAnswers();
    state_.Practice.slips = 0;
    state_.Practice.hinted = false;
    state_.Practice.reminded = false;
    state_.Phase = Phase::ChooseBox;
    BeginStep();
    window_.SetCaption(Label::Msgs1, Translatable("Now try this one...."));
    SetAllAnswersEnabled(true);
    Report(ActOf(state_, ActKind::NewProblem));
}

// Every act the learner makes teaches the model before the window hears of it.
void Tutor::Report(const Act& act) {
    state_.Model.Hear(act);
    window_.ReportAct(act);
}

void Tutor::AddToScore(std::uint8_t n) {
    state_.Score = Clamped(state_.Score + n);
    ShowScore();
}

void Tutor::TakeFromScore(std::uint8_t n) {
    state_.Score = Clamped(state_.Score - n);
    ShowScore();
}

void Tutor::ShowScore() {
    window_.SetCaption(Label::Score, {ScoreLine, {state_.Score}});
}

// False once the last digit is in, when the step stands one past the end and has no cell. Callers
// test this before BoxOfStep, whose lookup checks the range.
bool Tutor::IsOpenStep() const {
    return state_.Step >= FirstStep && state_.Step <= state_.Sheet.StepCount();
}

Cell Tutor::CellOfStep() const {
    return state_.Sheet.Cells()[state_.Sheet.CellOfStep(state_.Step)];
}

bool Tutor::IsRightBox(Cell chosen) const {
    return IsOpenStep() && CellOfStep() == chosen;
}

const std::string& Tutor::StepText() const {
    return state_.Entries[state_.Sheet.CellOfStep(state_.Step)];
}

bool Tutor::IsRightDigit() const {
    if (!IsOpenStep()) {
        return false;
    }
    const std::string& text = StepText();
    return text.size() == 1 &&
           text[0] == DigitChar(state_.Sheet.DigitOf(state_.Sheet.CellOfStep(state_.Step)));
}

void Tutor::SetAllAnswersEnabled(bool enabled) {
    for (const Cell& cell : state_.Sheet.Cells()) {
        window_.SetAnswerEnabled(cell, enabled);
    }
}

void Tutor::ClearAnswers() {
    state_.Entries.assign(state_.Sheet.Cells().size(), std::string());
    for (const Cell& cell : state_.Sheet.Cells()) {
        window_.ClearAnswer(cell);
    }
}

void Tutor::CellChosen(Cell chosen) {
    window_.SetCaption(Label::Msgs1, "");
    if (state_.Phase != Phase::ChooseBox) {
        return;
    }
    if (!IsRightBox(chosen)) {
        window_.SetCaption(Label::Msgs1, Translatable("No, sorry... try again"));
        TakeFromScore(WrongBoxPenalty);
        ++state_.Practice.slips;
        Report(BoxAct(state_, chosen, false, -WrongBoxPenalty));
        StepWentWrong();
        return;
    }
    AddToScore(Hints::PointsAfter(state_.Help.Level));
    Report(BoxAct(state_, chosen, true, Hints::PointsAfter(state_.Help.Level)));
    BeginStep();
    state_.Phase = Phase::EnterDigit;
    window_.SetCaption(Label::Msgs1, Translatable("Right box, yes"));
    window_.SetCaption(Label::Msgs2, Translatable("Now enter correct digit for that box."));
    RemindOnce();
    SetAllAnswersEnabled(false);
    window_.SetAnswerEnabled(chosen, true);
    window_.FocusAnswer(chosen);
}

void Tutor::CellTextChanged(Cell changed, std::string text) {
    if (const std::optional<std::size_t> index = state_.Sheet.IndexOf(changed)) {
        state_.Entries[*index] = std::move(text);
    }
    window_.SetCaption(Label::Msgs1, "");
    if (state_.Phase != Phase::EnterDigit) {
        return;
    }
    if (!IsRightDigit()) {
        TakeFromScore(WrongDigitPenalty);
        const Act act =
            DigitAct(state_, StepText(), false, -WrongDigitPenalty, std::string(MistakeKey()));
        if (!act.correction) {
            ++state_.Practice.slips;
        }
        state_.Entry = act.entered;
        Report(act);
        window_.SetCaption(Label::Msgs1, Translatable("No, sorry..."));
        StepWentWrong();
        state_.Help.EntryToName = true;
        // In practice the wrong text is selected, so that the next key puts
        // it right in one change rather than adding to it.
        if (state_.Practice.mode != Practice::Mode::Specified) {
            window_.FocusAnswer(CellOfStep());
        }
        return;
    }
    AddToScore(Hints::PointsAfter(state_.Help.Level));
    Report(DigitAct(state_, StepText(), true, Hints::PointsAfter(state_.Help.Level)));
    window_.KeepAnswer(CellOfStep());
    BeginStep();
    ++state_.Step;
    if (state_.CarryDigits.shownNow) {
        ShowCarries(true);
    }
    state_.Phase = Phase::ChooseBox;
    window_.SetCaption(Label::Msgs1, Translatable("Correct digit, good"));
    window_.SetCaption(Label::Msgs2, Translatable("Click on the box which should be done next."));
    SetAllAnswersEnabled(true);
    if (state_.Step == state_.Sheet.StepCount() + 1) {
        state_.Phase = Phase::Finished;
        CountFinished();
        window_.SetCaption(Label::Msgs1, Translatable("Problem completed! Well done!"));
        window_.SetCaption(Label::Msgs2, CompletedHint);
        ShowLevel(true);
    }
}

// In practice, what the model finds bears on the step chosen is said on
// line 2 before the learner types, once in an exercise.
void Tutor::RemindOnce() {
    Practice& practice = state_.Practice;
    if (practice.mode == Practice::Mode::Specified || practice.reminded) {
        return;
    }
    const std::optional<Reminder> reminder = state_.Model.ReminderFor(state_.Sheet, state_.Step);
    if (!reminder) {
        return;
    }
    practice.reminded = true;
    window_.SetCaption(Label::Msgs2,
                       Reminders::For(*reminder, Hints::WorkingOf(state_, state_.Step)));
}

void Tutor::BeginStep() {
    state_.Help = {};
    state_.Entry.clear();
    window_.OfferHint(false);
}

// Once a step has gone wrong, the learner may want to ask, and is offered.
void Tutor::StepWentWrong() {
    window_.OfferHint(true);
}

void Tutor::Hint() {
    if (state_.Phase == Phase::Finished) {
        return;
    }
    state_.Practice.hinted = true;
    const std::optional<Diagnosis> mistake = MistakeToName();
    if (mistake && mistake->kind) {
        Report(HintAct(state_, std::string(mistake->Key())));
        window_.SetCaption(Label::Msgs2, mistake->message);
        return;
    }
    HelpState& help = state_.Help;
    help.Level = static_cast<std::uint8_t>(std::min<int>(help.Level + 1, LastHintLevel));
    // An entry that several mistakes explain is told "Not N." with the first level.
    const bool notThat = mistake && state_.Phase == Phase::EnterDigit && help.Level == 1;
    Report(HintAct(state_, notThat ? std::string(mistake->Key()) : std::string()));
    if (state_.Phase == Phase::EnterDigit) {
        window_.SetCaption(Label::Msgs2,
                           notThat
                               ? mistake->message
                               : Hints::ForDigit(Hints::WorkingOf(state_, state_.Step), help.Level,
                                                 Hints::CarryWritten(state_, state_.Step)));
        return;
    }
    window_.SetCaption(Label::Msgs2, Hints::ForBox(state_.Sheet, state_.Step, help.Level));
    if (help.Level == LastHintLevel) {
        window_.MarkAnswer(CellOfStep());
    }
}

// Looks at the entry without using up EntryToName, so reporting a wrong digit does not take the
// explanation away from the next hint.
std::string_view Tutor::MistakeKey() const {
    if (state_.Phase != Phase::EnterDigit) {
        return {};
    }
    const std::optional<Diagnosis> mistake = DiagnoseEntry();
    return mistake ? mistake->Key() : std::string_view{};
}

std::optional<Diagnosis> Tutor::DiagnoseEntry() const {
    return Hints::Diagnose(Hints::ContextOf(state_, state_.Step), StepText());
}

// Only the first hint after a wrong entry tells its mistake.
std::optional<Diagnosis> Tutor::MistakeToName() {
    // Reads and clears the flag in one go: a second request gets no diagnosis and moves on to the
    // graded hints, until another wrong entry sets it again.
    if (!std::exchange(state_.Help.EntryToName, false)) {
        return std::nullopt;
    }
    return DiagnoseEntry();
}

// An exercise counts towards the climb when finished with no hint and at most one
// slip; any other ends the run of clean ones. A slip put right is one slip.
void Tutor::CountFinished() {
    Practice& practice = state_.Practice;
    if (practice.review) {
        return;
    }
    const bool clean = !practice.hinted && practice.slips <= SlipsInCleanExercise;
    practice.cleanInARow = clean ? practice.cleanInARow + 1 : 0;
}

// Called for a new exercise: one left unfinished ends the run of clean ones.
void Tutor::ClimbIfEarned() {
    Practice& practice = state_.Practice;
    if (practice.mode != Practice::Mode::Ladder) {
        return;
    }
    if (state_.Phase != Phase::Finished && !practice.review) {
        practice.cleanInARow = 0;
    }
    if (practice.cleanInARow >= CleanExercisesToClimb && practice.rung < LastRung) {
        ++practice.rung;
        practice.climbed = true;
    }
    if (practice.cleanInARow >= CleanExercisesToClimb) {
        practice.cleanInARow = 0;
    }
}

// The rung is told as the run starts and as the learner climbs to it; the
// run towards the next as an exercise is finished.
void Tutor::ShowLevel(bool finished) {
    Practice& practice = state_.Practice;
    if (practice.mode != Practice::Mode::Ladder) {
        return;
    }
    const Rung rung = practice.Current();
    const Message run =
        Hints::RunOf(practice.cleanInARow, CleanExercisesToClimb, practice.rung, LastRung);
    if (practice.review) {
        // The review neither counts for the run nor breaks it; a new rung
        // is told with its first exercise after the review.
        window_.ShowLevel({Reminders::ReviewLine(*practice.review),
                           practice.cleanInARow,
                           CleanExercisesToClimb,
                           run,
                           {}});
        return;
    }
    LevelView view{Hints::LevelOf(practice.rung, LastRung, rung),
                   practice.cleanInARow,
                   CleanExercisesToClimb,
                   run,
                   {}};
    const bool begun = std::exchange(practice.begun, true);
    const bool climbed = std::exchange(practice.climbed, false);
    if (!begun) {
        view.told = view.level;
    } else if (climbed) {
        view.told = Hints::ClimbedTo(practice.rung, rung);
    } else if (finished) {
        view.told = view.run;
    }
    window_.ShowLevel(view);
}

}  // namespace tutor
