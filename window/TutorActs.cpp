#include "window/TutorActs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <utility>

#include "language/Translations.h"
#include "tutor/Verify.h"
#include "window/Announcer.h"
#include "window/AnswerEdit.h"
#include "window/BoxMark.h"
#include "window/DesignScale.h"
#include "window/MessageBox.h"

namespace wexo4 {

namespace {

//: Told to a screen reader as a new exercise appears; %1 is the
//: three-digit number, %2 the two-digit number it is multiplied by. Spoken
//: only: no colon, bracket or quotation mark, which it would name aloud.
constexpr auto ExerciseSentence =
    QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "The exercise is %1 times %2.");
//: Told after a hint that marks a box; %1 is the box's name, such as
//: "answer line, tens". Spoken only.
constexpr auto MarkedSentence = QT_TRANSLATE_NOOP("wexo4::Twexo4f1", "Marked box, %1.");

}  // namespace

TutorActs::TutorActs(Worksheet sheet, std::unique_ptr<SheetView> view, tutor::TutorState& state,
                     tutor::RandomSource& random)
    : sheet_(sheet), view_(std::move(view)), tutor_(state, *this, random) {
    VERIFY(view_ != nullptr);
}

void TutorActs::Start() {
    Run([this] {
        tutor_.ForgetLastExercise();
        tutor_.MakeProblem();
        tutor_.BeginRun();
    });
}

void TutorActs::NewProblem() {
    Run([this] { tutor_.MakeProblem(); });
}

void TutorActs::ChooseCell(tutor::Cell cell) {
    Run([this, cell] { tutor_.CellChosen(cell); });
}

void TutorActs::ChangeText(tutor::Cell cell, const QString& text) {
    Run([this, cell, &text] { tutor_.CellTextChanged(cell, text.toStdString()); });
}

void TutorActs::Hint() {
    Run([this] { tutor_.Hint(); }, true);
}

// An act that starts while one is open (from within a modal message) is
// part of it. Every act takes the mark that a hint left.
void TutorActs::Run(const std::function<void()>& tutorCall, bool hint) {
    if (act_) {
        tutorCall();
        return;
    }
    act_.emplace();
    sheet_.mark->Clear();
    tutorCall();
    ActEffects act = std::move(*act_);
    act_.reset();
    const auto instruction = static_cast<std::size_t>(tutor::Label::Msgs2);
    if (hint && act.linesSet[instruction] && !act.linesGivenText[instruction]) {
        act.linesGivenText[instruction] = shown_[instruction];
    }
    AnswerEdits answers;
    for (std::size_t place = 0; place < view_->AnswerCount(); ++place) {
        answers.push_back(&view_->AnswerBox(place));
    }
    ApplyBoxStates(act, answers);
    ApplyHelp(act);
    Announce(act);
}

void TutorActs::ApplyHelp(const ActEffects& act) {
    if (act.hintOffered) {
        hintOffered_ = *act.hintOffered;
        sheet_.hintButton->setVisible(hintOffered_);
    }
    if (act.marked) {
        sheet_.mark->Mark(view_->AnswerBox(*act.marked));
    }
}

// The lines in their order on screen, then the exercise, which is laid out
// digit by digit and would be read box by box: it is told as the act's two
// numbers.
void TutorActs::Announce(const ActEffects& act) const {
    QStringList lines;
    for (const std::optional<QString>& line : act.linesGivenText) {
        if (line) {
            lines << *line;
        }
    }
    if (act.exercise) {
        lines << QCoreApplication::translate("wexo4::Twexo4f1", ExerciseSentence)
                     .arg(act.exercise->first)
                     .arg(act.exercise->second);
    }
    if (act.marked) {
        lines << QCoreApplication::translate("wexo4::Twexo4f1", MarkedSentence)
                     .arg(view_->AnswerName(*act.marked));
    }
    lines << act.told;
    sheet_.announcer->Announce(AsSentences(lines));
}

void TutorActs::ShowSheet(const tutor::Sheet& sheet, const std::vector<tutor::Sheet>& room) {
    VERIFY(act_);
    reshaped_ = view_->Show(sheet, room) || reshaped_;
    // The boxes are new, or cleared: no state asked for before holds.
    act_->answerEnabled.assign(view_->AnswerCount(), std::nullopt);
    act_->focus.reset();
    act_->marked.reset();
}

void TutorActs::Tell(const QString& sentence) {
    if (act_) {
        act_->told << sentence;
    } else {
        sheet_.announcer->Announce(sentence);
    }
}

void TutorActs::SetCaption(tutor::Label label, const tutor::Message& message) {
    const auto index = static_cast<std::size_t>(label);
    const QString caption = Rendered(message);
    if (act_) {
        act_->linesSet[index] = true;
    }
    if (shown_[index] == caption) {
        return;
    }
    shown_[index] = caption;
    if (act_) {
        act_->linesGivenText[index] =
            caption.isEmpty() ? std::nullopt : std::optional<QString>(caption);
    }
    QLabel* line = sheet_.lines[index];
    line->setText(caption);
    // A screen reader reads the name: it must be the message itself.
    line->setAccessibleName(caption);
    sheet_.places->Refit(*line);
}

void TutorActs::SetFactorDigit(tutor::FactorDigit place, std::uint8_t digit) {
    VERIFY(act_ && digit <= 9);
    view_->FactorBox(place).SetProgramText(QString::number(digit));
}

void TutorActs::ClearAnswer(tutor::Cell cell) {
    Edit(cell).SetProgramText({});
    Edit(cell).SetKept(false);
}

void TutorActs::KeepAnswer(tutor::Cell cell) {
    Edit(cell).SetKept(true);
}

void TutorActs::SetAnswerEnabled(tutor::Cell cell, bool enabled) {
    VERIFY(act_);
    const std::size_t place = view_->PlaceOf(cell);
    if (act_->answerEnabled.size() < view_->AnswerCount()) {
        act_->answerEnabled.resize(view_->AnswerCount());
    }
    act_->answerEnabled[place] = enabled;
}

void TutorActs::FocusAnswer(tutor::Cell cell) {
    VERIFY(act_);
    act_->focus = view_->PlaceOf(cell);
}

void TutorActs::ShowMessage(const tutor::Message& message) {
    MessageBox::Show(Rendered(message));
}

void TutorActs::MarkAnswer(tutor::Cell cell) {
    VERIFY(act_);
    act_->marked = view_->PlaceOf(cell);
}

void TutorActs::OfferHint(bool offered) {
    VERIFY(act_);
    act_->hintOffered = offered;
}

// The rung shows under the grid, and not in the window's title, which a
// screen reader says too and a window manager cuts short; what is to be
// told goes with the act.
void TutorActs::ShowLevel(const tutor::LevelView& level) {
    const QString rung = Rendered(level.level);
    const LevelLine& line = sheet_.level;
    line.level->setText(rung);
    line.level->setAccessibleName(rung);
    line.marks->SetFilled(level.filled, level.marks);
    const QString run = Rendered(level.run);
    line.run->setText(run);
    line.run->setAccessibleName(run);
    sheet_.places->Refit(*line.run);
    if (!level.told.IsEmpty()) {
        Tell(Rendered(level.told));
    }
}

// A carry just written is told with the act that wrote it, after its judgement.
void TutorActs::ShowCarries(const tutor::CarrySheet& carries) {
    VERIFY(act_);
    reshaped_ = view_->ShowCarries(carries) || reshaped_;
    if (carries.written) {
        Tell(Rendered(carries.marks.at(*carries.written).name));
    }
}

void TutorActs::ReportAct(const tutor::Act& act) {
    if (act.kind == tutor::ActKind::NewProblem) {
        posed_ = act;
        if (act_) {
            act_->exercise = {act.multiplicand, act.multiplier};
        }
    }
    if (actListener_) {
        actListener_(act);
    }
}

void TutorActs::ListenToActs(std::function<void(const tutor::Act&)> listener) {
    actListener_ = std::move(listener);
    if (actListener_ && posed_) {
        actListener_(*posed_);
    }
}

AnswerEdit& TutorActs::Edit(tutor::Cell cell) const {
    return view_->AnswerBox(view_->PlaceOf(cell));
}

}  // namespace wexo4
