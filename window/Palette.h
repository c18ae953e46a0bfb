#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace wexo4 {

// The window's colours, taken from the palette in use and moved only as far
// as readability asks: contrast ratios are those of WCAG 2, from 1:1 to 21:1.

// Text, and the indicator of the chosen box.
constexpr double TextContrast = 4.5;
// The digits and the signs are drawn to WCAG's enhanced level, so that even
// their thinnest anti-aliased strokes keep above TextContrast.
constexpr double DigitContrast = 7.0;
constexpr double IndicatorContrast = 3.0;
// A box's border against the window and the box's own background, so that
// an empty box shows; the rules across the exercise against the window.
constexpr double BorderContrast = 3.0;
constexpr double RuleContrast = 3.0;

[[nodiscard]] double ContrastRatio(const QColor& one, const QColor& other);

// The colour nearest to `preferred` on its way to black or to white, which
// of the two stands out more against the backgrounds, that stands at least
// `ratio` against each of them; black or white itself if none does.
[[nodiscard]] QColor WithContrast(const QColor& preferred,
                                  std::initializer_list<QColor> backgrounds, double ratio);

// The palette with its disabled text (the given digits), its text (the
// typed ones) and its selected text readable on their boxes' backgrounds.
// A given box keeps the disabled look of its background, so it still reads
// as a box that takes no typing.
[[nodiscard]] QPalette ReadablePalette(QPalette palette);

// The colour of the signs beside the rows: the given digits' colour, made
// readable on the window.
[[nodiscard]] QColor SignColour(const QPalette& palette);

// The palette of an answer box, whose digits are the learner's own: in the
// selection's hue made 7:1 against the box, enabled or not, so that they
// stand apart from the given digits, which keep the text's colour.
[[nodiscard]] QPalette LearnerDigitPalette(const QPalette& palette);

// The colour of the lines under the grid, the level's marks included: the
// window's text made to stand out on the window as the digits do.
[[nodiscard]] QColor LineBelowColour(const QPalette& palette);

// The outline of the digit boxes: a shade of the window's colour that
// stands out against the window and against the boxes, enabled or not.
[[nodiscard]] QColor BorderColour(const QPalette& palette);

// The colour of the rules across the exercise: whichever edge of a raised
// panel, light or shadow, stands out more against the window, made to stand
// out enough.
[[nodiscard]] QColor RuleColour(const QPalette& palette);

// A used carry is greyed, as on paper, yet still reads: a little above
// TextContrast, so that its anti-aliased strokes keep it.
constexpr double UsedCarryContrast = 6.0;

// The palette of the small carry digits: one still to be added in the
// selection's colour, made to stand out as the digits do; a used one
// (disabled) grey, as readable as UsedCarryContrast asks. Both against the window.
[[nodiscard]] QPalette CarryPalette(const QPalette& palette);

// Gives the window ReadablePalette of the desktop's palette and the signs
// SignColour, the rules RuleColour and the carry digits CarryPalette, now and again whenever the
// desktop's palette changes, as when it turns from light to dark.
class ReadableColours final : public QObject {
    Q_OBJECT

public:
    // The rules, the carry digits, the lines under the grid and the answer
    // boxes are asked for at each change, since a sheet may bring more, or
    // make a factor's box of an answer's, and the record its line.
    ReadableColours(QWidget& window, std::vector<QWidget*> signs,
                    std::function<std::vector<QWidget*>()> rules,
                    std::function<std::vector<QWidget*>()> carries,
                    std::function<std::vector<QWidget*>()> linesBelow,
                    std::function<std::vector<QWidget*>()> answerBoxes);

    // Colours the window again, as after a change of the desktop's palette.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::vector<QWidget*> signs_;
    std::function<std::vector<QWidget*>()> rules_;
    std::function<std::vector<QWidget*>()> carries_;
    std::function<std::vector<QWidget*>()> linesBelow_;
    std::function<std::vector<QWidget*>()> answerBoxes_;
};

}  // namespace wexo4
