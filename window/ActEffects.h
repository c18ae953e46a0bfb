#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace wexo4 {

class AnswerEdit;

// What the tutor asked of the window while it handled one act of the
// learner, kept until the act is over so that the window can tell it in one
// announcement and move the keyboard focus at most once.
struct ActEffects {
    // By tutor::Label: the text the line was last given in this act, if that
    // was a new text and not empty.
    std::array<std::optional<QString>, 3> linesGivenText{};
    // By tutor::Label: the line was set, to a new text or to the one it showed.
    std::array<bool, 3> linesSet{};
    // The exercise posed, multiplicand and multiplier, as the act told it.
    std::optional<std::pair<int, int>> exercise;
    // By the answer box's place among the sheet's cells: the state last asked for.
    std::vector<std::optional<bool>> answerEnabled;
    // The places among the sheet's cells of the box to focus and the box to mark.
    std::optional<std::size_t> focus;
    std::optional<std::size_t> marked;
    std::optional<bool> hintOffered;
    // What the window has to tell besides, in the act's one announcement.
    QStringList told;
};

// The sheet's answer boxes, by their cells' places.
using AnswerEdits = std::vector<AnswerEdit*>;

// Gives the answer boxes the states and the focus that the act asked for.
// The box that is to have the focus takes it before any other box is
// disabled: a disabled box passes the focus on to the next, and the focus
// would run through every box on its way. The focused box has its whole
// text selected, so that the next keystroke replaces it.
void ApplyBoxStates(const ActEffects& act, const AnswerEdits& edits);

}  // namespace wexo4
