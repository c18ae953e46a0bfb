/*
 * Derives the window's colours from the desktop's palette, moving each towards black or white just
 * far enough to reach a contrast ratio against the backgrounds it is measured on. WithContrast
 * does the search, the functions after it choose the preferred colour and its backgrounds, and
 * ReadableColours sets the results on the widgets. Apply makes the window's palette readable first
 * and derives the other colours from that, so its order matters. It runs at construction and again
 * whenever the application's palette changes.
 */
#include "window/Palette.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace wexo4 {

namespace {

constexpr int ChannelMax = 255;

// The linear light of each 8-bit sRGB channel value, worked out once: the
// search for a readable colour weighs thousands of candidates as the window
// is built, and each would otherwise take three powers.
double Linear(int channel) {
    static const std::array<double, ChannelMax + 1> linear = [] {
        std::array<double, ChannelMax + 1> values{};
        for (std::size_t level = 0; level < values.size(); ++level) {
            const double value = static_cast<double>(level) / ChannelMax;
            // The straight part of the curve covers levels 0 to 10, as 10 / 255 is about 0.039 and
            // 11 / 255 about 0.043.
            values.at(level) =
                value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    // A channel outside 0 to 255 makes at() throw, so callers must keep to that range.
    return linear.at(static_cast<std::size_t>(channel));
}

// A colour's 8-bit channels, as the search mixes them.
struct Channels {
    int red;
    int green;
    int blue;
};

Channels ChannelsOf(const QColor& colour) {
    // Alpha is dropped here, so a translucent colour is weighed as if it were opaque.
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

// The relative luminance of an sRGB colour.
double Luminance(Channels colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double Luminance(const QColor& colour) {
    return Luminance(ChannelsOf(colour));
}

double RatioOfLuminances(double a, double b) {
    // The order of the two does not matter. The ratio runs from 1 for equal luminances to 1.05 /
    // 0.05 = 21 for black and white.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double LeastContrast(double luminance, const std::vector<double>& backgrounds) {
    // With no backgrounds this value is returned as it is, so WithContrast then keeps the
    // preferred colour.
    double least = std::numeric_limits<double>::max();
    for (const double background : backgrounds) {
        least = std::min(least, RatioOfLuminances(luminance, background));
    }
    return least;
}

Channels Mixed(Channels from, Channels to, int toShare) {
    const auto mix = [toShare](int one, int other) {
        // Rounded to the nearest level, with share 0 giving the first colour and 255 the second
        // exactly. From 200 to 0 at share 51 it gives (40800 + 127) / 255 = 160.
        return (one * (ChannelMax - toShare) + other * toShare + ChannelMax / 2) / ChannelMax;
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

}  // namespace

double ContrastRatio(const QColor& one, const QColor& other) {
    return RatioOfLuminances(Luminance(one), Luminance(other));
}

QColor WithContrast(const QColor& preferred, std::initializer_list<QColor> backgrounds,
                    double ratio) {
    std::vector<double> luminances;
    luminances.reserve(backgrounds.size());
    for (const QColor& background : backgrounds) {
        luminances.push_back(Luminance(background));
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The direction depends on the backgrounds alone, not on the preferred colour: on white, black
    // scores 21 and white 1, so even a pale colour is moved towards black. A tie goes to black.
    const QColor extreme =
        LeastContrast(Luminance(black), luminances) >= LeastContrast(Luminance(white), luminances)
            ? black
            : white;
    const Channels from = ChannelsOf(preferred);
    const Channels to = ChannelsOf(extreme);
    // The first share that passes is the nearest to the preferred colour, and share 0 keeps that
    // colour if it already passes. Every step is tried because contrast need not rise steadily: a
    // colour lighter than its background loses contrast on its way to black before gaining it.
    for (int share = 0; share <= ChannelMax; ++share) {
        const Channels candidate = Mixed(from, to, share);
        if (LeastContrast(Luminance(candidate), luminances) >= ratio) {
            return {candidate.red, candidate.green, candidate.blue};
        }
    }
    // The ratio is not guaranteed. Against black and white together, for example, no colour gets
    // above about 4.6, and a higher demand ends here with the better extreme.
    return extreme;
}

QPalette ReadablePalette(QPalette palette) {
    const auto readable = [&palette](QPalette::ColorGroup group) {
        palette.setColor(group, QPalette::Text,
                         WithContrast(palette.color(group, QPalette::Text),
                                      {palette.color(group, QPalette::Base)}, DigitContrast));
    };
    readable(QPalette::Disabled);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        readable(group);
        // The selection is darkened or lightened rather than its text
        // changed, so that a selected digit keeps the desktop's colours.
        palette.setColor(
            group, QPalette::Highlight,
            WithContrast(palette.color(group, QPalette::Highlight),
                         {palette.color(group, QPalette::HighlightedText)}, TextContrast));
    }
    return palette;
}

QColor SignColour(const QPalette& palette) {
    return WithContrast(palette.color(QPalette::Disabled, QPalette::Text),
                        {palette.color(QPalette::Active, QPalette::Window)}, DigitContrast);
}

QColor BorderColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    // The outline Fusion gives an edit field, as dark as it must be to show.
    constexpr int Darker = 140;
    // The border has the window on one side and an enabled or disabled field on the other, so the
    // weakest of the three contrasts decides.
    return WithContrast(window.darker(Darker),
                        {window, palette.color(QPalette::Active, QPalette::Base),
                         palette.color(QPalette::Disabled, QPalette::Base)},
                        BorderContrast);
}

QColor RuleColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor light = palette.color(QPalette::Active, QPalette::Light);
    const QColor dark = palette.color(QPalette::Active, QPalette::Dark);
    // Starts from whichever edge colour already stands out more from the window, so that less has
    // to be changed.
    const QColor edge = ContrastRatio(light, window) > ContrastRatio(dark, window) ? light : dark;
    return WithContrast(edge, {window}, RuleContrast);
}

QPalette LearnerDigitPalette(const QPalette& palette) {
    QPalette learners = palette;
    // Measured on the enabled and the disabled base together, so that one colour serves all three
    // groups and a digit does not change when its box is disabled.
    const QColor digit = WithContrast(palette.color(QPalette::Active, QPalette::Highlight),
                                      {palette.color(QPalette::Active, QPalette::Base),
                                       palette.color(QPalette::Disabled, QPalette::Base)},
                                      DigitContrast);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        learners.setColor(group, QPalette::Text, digit);
    }
    return learners;
}

QColor LineBelowColour(const QPalette& palette) {
    return WithContrast(palette.color(QPalette::Active, QPalette::WindowText),
                        {palette.color(QPalette::Active, QPalette::Window)}, DigitContrast);
}

QPalette CarryPalette(const QPalette& palette) {
    QPalette carries = palette;
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        carries.setColor(
            group, QPalette::WindowText,
            WithContrast(palette.color(group, QPalette::Highlight), {window}, DigitContrast));
    }
    // A disabled carry starts from its own text colour instead of the highlight and has its own
    // contrast threshold.
    carries.setColor(QPalette::Disabled, QPalette::WindowText,
                     WithContrast(palette.color(QPalette::Disabled, QPalette::WindowText), {window},
                                  UsedCarryContrast));
    return carries;
}

ReadableColours::ReadableColours(QWidget& window, std::vector<QWidget*> signs,
                                 std::function<std::vector<QWidget*>()> rules,
                                 std::function<std::vector<QWidget*>()> carries,
                                 std::function<std::vector<QWidget*>()> linesBelow,
                                 std::function<std::vector<QWidget*>()> answerBoxes)
    : QObject(&window),
      window_(window),
      signs_(std::move(signs)),
      rules_(std::move(rules)),
      carries_(std::move(carries)),
      linesBelow_(std::move(linesBelow)),
      answerBoxes_(std::move(answerBoxes)) {
    // The four functions are called already here, so they must be set and able to give their
    // widgets. They are asked again at each Apply, whereas the signs are a fixed list whose
    // widgets must stay alive.
    Apply();
    QApplication::instance()->installEventFilter(this);
}

// The application hears of a new palette whether or not its event loop
// runs; the widgets only once it does.
bool ReadableColours::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of all its objects, hence the check of the
    // receiver.
    if (watched == QApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        Apply();
    }
    return false;
}

void ReadableColours::Apply() {
    // Read from the application, not from the window, so that a new run does not build on colours
    // adjusted by the last one.
    window_.setPalette(ReadablePalette(QApplication::palette(&window_)));
    QPalette signs = window_.palette();
    // Without a group, setColor sets the role for the active, inactive and disabled groups alike.
    signs.setColor(QPalette::WindowText, SignColour(signs));
    for (QWidget* sign : signs_) {
        sign->setPalette(signs);
    }
    // A raised edge's light side hardly shows on a light window: the rule
    // is outlined in one colour all round.
    QPalette rules = window_.palette();
    for (const QPalette::ColorRole edge :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
        rules.setColor(edge, RuleColour(window_.palette()));
    }
    for (QWidget* rule : rules_()) {
        rule->setPalette(rules);
    }
    QPalette lines = window_.palette();
    // The disabled group is left out, so a disabled line keeps the window palette's own text
    // colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        lines.setColor(group, QPalette::WindowText, LineBelowColour(window_.palette()));
    }
    for (QWidget* line : linesBelow_()) {
        line->setPalette(lines);
    }
    const QPalette carries = CarryPalette(window_.palette());
    for (QWidget* carry : carries_()) {
        carry->setPalette(carries);
    }
    const QPalette learners = LearnerDigitPalette(window_.palette());
    for (QWidget* box : answerBoxes_()) {
        box->setPalette(learners);
    }
}

}  // namespace wexo4
