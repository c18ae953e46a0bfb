#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "tutor/Act.h"
#include "tutor/RandomSource.h"
#include "tutor/Tutor.h"
#include "tutor/TutorState.h"
#include "tutor/WindowOps.h"
#include "window/ActEffects.h"
#include "window/LevelLine.h"

class QLabel;
class QWidget;

namespace wexo4 {

class Announcer;
class BoxMark;
class ControlPlaces;

// The controls that the tutor's acts change, owned by the main window.
struct Worksheet {
    std::array<QLabel*, 3> lines{};      // in the order of tutor::Label
    std::vector<AnswerEdit*> questions;  // the factors' digits
    AnswerEdits answers;
    // What a screen reader calls each answer box, in the learner's language.
    std::vector<QString> answerNames;
    const ControlPlaces* places = nullptr;  // sizes a text line to its new text
    Announcer* announcer = nullptr;
    QWidget* hintButton = nullptr;
    BoxMark* mark = nullptr;
    // The window whose title shows the rung of the ladder after its caption.
    QWidget* window = nullptr;
    QString caption;
    LevelLine level;  // under the grid, on the ladder
    // Shows the carries written small on the sheet.
    std::function<void(const tutor::CarrySheet&)> showCarries;
};

// Carries the learner's acts to the tutor and turns what the tutor asks for
// into their effects on the worksheet: the text lines, the boxes, the focus,
// the message box and one announcement per act.
//
// It owns the tutor and implements its window operations; it owns no widget
// and knows nothing of the menu, the views or the sizing. Within an act the
// text lines and the boxes' texts change at once, so that a modal message
// shows them as they are; the boxes' enabled states and the focus are only
// recorded, and applied when the act is over. The announcement is built from
// the record, never from what the widgets show.
class TutorActs final : public tutor::WindowOps {
public:
    // Builds the window's grid for a sheet, between exercises, and gives the
    // worksheet its controls; a sheet laid out as the one before changes nothing.
    using SheetBuilder = std::function<void(const tutor::Sheet&, Worksheet&)>;

    TutorActs(Worksheet sheet, SheetBuilder builder, tutor::TutorState& state,
              tutor::RandomSource& random);

    // The acts, each handled to completion.
    void Start();
    void NewProblem();
    // The learner chose the cell's box.
    void ChooseCell(tutor::Cell cell);
    // The learner changed the text of the cell's box, which now holds the text.
    void ChangeText(tutor::Cell cell, const QString& text);
    // A hint is always heard, the same one again included.
    void Hint();
    // Tells the sentence with the act in progress, or on its own when none is.
    void Tell(const QString& sentence);

    void ShowSheet(const tutor::Sheet& sheet) override;
    void SetCaption(tutor::Label label, const tutor::Message& message) override;
    void SetFactorDigit(tutor::FactorDigit place, std::uint8_t digit) override;
    void ClearAnswer(tutor::Cell cell) override;
    void KeepAnswer(tutor::Cell cell) override;
    void SetAnswerEnabled(tutor::Cell cell, bool enabled) override;
    void FocusAnswer(tutor::Cell cell) override;
    void ShowMessage(const tutor::Message& message) override;
    void MarkAnswer(tutor::Cell cell) override;
    void OfferHint(bool offered) override;
    void ShowLevel(const tutor::LevelView& level) override;
    void ShowCarries(const tutor::CarrySheet& carries) override;
    void ReportAct(const tutor::Act& act) override;

    // Hands every act the tutor reports from now on to the listener, first
    // the one that posed the exercise on screen, if one is.
    void ListenToActs(std::function<void(const tutor::Act&)> listener);

    // Whether the hint button is offered, whichever view shows.
    [[nodiscard]] bool HintOffered() const { return hintOffered_; }

private:
    void Run(const std::function<void()>& tutorCall, bool hint = false);
    void ApplyHelp(const ActEffects& act);
    void Announce(const ActEffects& act) const;
    // The cell's place among the sheet's cells, and its box.
    [[nodiscard]] std::size_t PlaceOf(tutor::Cell cell) const;
    [[nodiscard]] AnswerEdit* Edit(tutor::Cell cell) const;

    Worksheet sheet_;
    SheetBuilder builder_;
    tutor::Tutor tutor_;
    std::array<QString, 3> shown_;   // by tutor::Label
    std::optional<ActEffects> act_;  // while the tutor handles an act
    bool hintOffered_ = false;
    tutor::Sheet laidOut_;  // the sheet whose boxes the worksheet holds
    std::function<void(const tutor::Act&)> actListener_;
    std::optional<tutor::Act> posed_;  // the act that posed the exercise on screen
};

}  // namespace wexo4
