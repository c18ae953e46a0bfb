#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tutor/Ladder.h"
#include "tutor/Sheet.h"
#include "tutor/Text.h"

namespace tutor {

// The side of a line's row on which its carries are written, small, over
// the column that takes them.
enum class CarrySide : std::uint8_t { Above };

// Where a school writes the carries of the written method: for a line of
// working, and for the sum. A carry always goes over the column that the
// line works next; the row says on which side of the line.
struct CarryLayout {
    const char* key = "";
    CarrySide working = CarrySide::Above;
    CarrySide sum = CarrySide::Above;

    [[nodiscard]] CarrySide SideOf(const Sheet& sheet, int line) const {
        return sheet.IsSum(line) ? sum : working;
    }
    constexpr bool operator==(const CarryLayout& other) const {
        return std::string_view(key) == other.key && working == other.working && sum == other.sum;
    }
};

// The schools' layouts, one row each; the first is the one the program uses.
// docs/carry-digits.md tells how a row is added.
inline constexpr std::array<CarryLayout, 1> CarryLayouts{{
    // Over the next column of the line being worked, and over the answer
    // line's next column for the sum.
    {"above", CarrySide::Above, CarrySide::Above},
}};

// One carry written on the sheet: the answer cell whose working adds it,
// the side of its line it stands on, its digit, whether the step that adds
// it is done (a used carry shows greyed), and what a screen reader calls it.
struct CarryMark {
    Cell cell;
    CarrySide side = CarrySide::Above;
    int digit = 0;
    bool used = false;
    Message name;
    bool operator==(const CarryMark&) const = default;
};

// The carries of the exercise on screen: the layout that gives the sheet's
// lines room for them, none where no carry is shown; the carries written so
// far; and the one that the act just wrote, which is told with the act.
struct CarrySheet {
    std::optional<CarryLayout> layout;
    std::vector<CarryMark> marks;
    std::optional<std::size_t> written;  // into marks
    bool operator==(const CarrySheet&) const = default;
};

// Whether and when the carries show, in the practice modes.
enum class CarryDigitsMode : std::uint8_t {
    Off,     // the program as posed with no option: the sheet has no room for them
    Shown,   // always
    Fading,  // until the learner has mastered carrying
    Hidden,  // never
};

// The settings a learner may choose, as --carry-digits names them, and the
// one the practice modes take unless told.
inline constexpr std::array<CarryDigitsMode, 3> ChosenCarryDigits{
    CarryDigitsMode::Shown, CarryDigitsMode::Fading, CarryDigitsMode::Hidden};
inline constexpr CarryDigitsMode DefaultCarryDigits = CarryDigitsMode::Fading;
[[nodiscard]] const char* CarryDigitsName(CarryDigitsMode mode);
[[nodiscard]] std::optional<CarryDigitsMode> CarryDigitsNamed(std::string_view name);

// The setting of the run and how far fading has gone.
struct CarryDigitsState {
    CarryDigitsMode mode = CarryDigitsMode::Off;
    const CarryLayout* layout = CarryLayouts.data();
    bool shownNow = false;   // in the exercise on screen
    bool shownOnce = false;  // in an exercise of this run
    bool faded = false;      // fading has taken them away, for the rest of the run
};

// The carries of the sheet once its first `stepsDone` steps are done: each
// right digit that carries writes its carry over the next column of its
// line, and the step that takes it uses it. Their order is the steps'.
[[nodiscard]] std::vector<CarryMark> CarriesWritten(const Sheet& sheet, std::size_t stepsDone,
                                                    const CarryLayout& layout);

// The cell that the carry out of a cell goes to: the next column left of
// it in its line, which every carry has, since a line's last digit leaves none.
[[nodiscard]] std::size_t CellTakingCarryOf(const Sheet& sheet, std::size_t cell);

class LearnerModel;  // tutor/LearnerModel.h

// Whether fading takes the carries away: once the learner model has heard
// the learner carry, as it has mastered both carries (after multiplying and
// in the sum); until then, as the level is past LastLevelShowingCarries.
[[nodiscard]] bool CarryingMastered(const LearnerModel& model, const Practice& practice);

// The level that decides fading where no learner model does: the rung on
// the ladder; for one size, the first rung that poses it, or, for a size
// the ladder skips (4 x 1), the first rung of a larger one.
[[nodiscard]] int LevelForFading(const Practice& practice);
// Carries are shown while the level is at most this.
inline constexpr int LastLevelShowingCarries = 6;

}  // namespace tutor
