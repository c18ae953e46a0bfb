/*
 * Puts an act's enabled states and focus onto the answer boxes, the box to focus first.
 */
#include "window/ActEffects.h"

#include "window/AnswerEdit.h"

namespace wexo4 {

void ApplyBoxStates(const ActEffects& act, const AnswerEdits& edits) {
    const auto apply = [&](std::size_t place) {
        // A place without an entry, or with an empty one, keeps its box's state.
        if (place >= act.answerEnabled.size()) {
            return;
        }
        if (const std::optional<bool> enabled = act.answerEnabled[place]) {
            edits[place]->setEnabled(*enabled);
        }
    };
    // Enabled first, as a disabled box takes no focus; focused before the rest, as Qt moves focus
    // on from a box being disabled.
    if (act.focus) {
        const std::size_t place = *act.focus;
        apply(place);
        edits[place]->setFocus(Qt::OtherFocusReason);
        edits[place]->selectAll();
    }
    for (std::size_t place = 0; place < edits.size(); ++place) {
        apply(place);
    }
}

}  // namespace wexo4
