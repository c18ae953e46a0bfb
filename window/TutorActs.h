#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tutor/Act.h"
#include "tutor/RandomSource.h"
#include "tutor/Tutor.h"
#include "tutor/TutorState.h"
#include "tutor/WindowOps.h"
#include "window/ActEffects.h"
#include "window/LevelLine.h"
#include "window/SheetView.h"

class QLabel;
class QWidget;

namespace wexo4 {

class Announcer;
class BoxMark;
class ControlPlaces;

// The controls besides the grid that the tutor's acts change, owned by the
// main window.
struct Worksheet {
    std::array<QLabel*, 3> lines{};         // in the order of tutor::Label
    const ControlPlaces* places = nullptr;  // sizes a text line to its new text
    Announcer* announcer = nullptr;
    QWidget* hintButton = nullptr;
    BoxMark* mark = nullptr;
    LevelLine level;  // under the grid, on the ladder
};

// Carries the learner's acts to the tutor and turns what the tutor asks for
// into their effects on the worksheet: the grid of the sheet, the text
// lines, the boxes, the focus, the message box and one announcement per act.
//
// It owns the tutor, implements its window operations and owns the view of
// the sheet's boxes, rules and names (SheetView), the one way from a sheet
// to the screen; it knows nothing of the menu, the notice, the zoom or the
// window's size and place, and calls nothing of the window's owner, which
// asks after an act whether the grid took another shape. Within an act the
// text lines and the boxes' texts change at once, so that a modal message
// shows them as they are; the boxes' enabled states and the focus are only
// recorded, and applied when the act is over. The announcement is built from
// the record, never from what the widgets show.
class TutorActs final : public tutor::WindowOps {
public:
    TutorActs(Worksheet sheet, std::unique_ptr<SheetView> view, tutor::TutorState& state,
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

    void ShowSheet(const tutor::Sheet& sheet, const std::vector<tutor::Sheet>& room) override;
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

    [[nodiscard]] const SheetView& View() const { return *view_; }
    [[nodiscard]] SheetView& View() { return *view_; }
    // Whether the grid took other rows since the last call, so that the
    // window must fit itself to it.
    [[nodiscard]] bool TakeReshaped() { return std::exchange(reshaped_, false); }

private:
    void Run(const std::function<void()>& tutorCall, bool hint = false);
    void ApplyHelp(const ActEffects& act);
    void Announce(const ActEffects& act) const;
    [[nodiscard]] AnswerEdit& Edit(tutor::Cell cell) const;

    Worksheet sheet_;
    std::unique_ptr<SheetView> view_;
    tutor::Tutor tutor_;
    std::array<QString, 3> shown_;   // by tutor::Label
    std::optional<ActEffects> act_;  // while the tutor handles an act
    bool hintOffered_ = false;
    bool reshaped_ = false;
    std::function<void(const tutor::Act&)> actListener_;
    std::optional<tutor::Act> posed_;  // the act that posed the exercise on screen
};

}  // namespace wexo4
