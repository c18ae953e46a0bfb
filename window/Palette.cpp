#include "window/Palette.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace wexo4 {

namespace {

constexpr int ChannelMax = 255;

// The linear light of each sRGB channel value, worked out once: a colour
// with enough contrast is sought among many mixtures each time a box is drawn.
const std::array<double, ChannelMax + 1>& LinearChannels() {
    static const std::array<double, ChannelMax + 1> linear = [] {
        std::array<double, ChannelMax + 1> values{};
        for (std::size_t channel = 0; channel < values.size(); ++channel) {
            const double value = static_cast<double>(channel) / ChannelMax;
            values[channel] =
                value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return linear;
}

// The relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        return LinearChannels()[static_cast<std::size_t>(channel)];
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double LeastContrast(const QColor& colour, std::initializer_list<QColor> backgrounds) {
    double least = std::numeric_limits<double>::max();
    for (const QColor& background : backgrounds) {
        least = std::min(least, ContrastRatio(colour, background));
    }
    return least;
}

QColor Mixed(const QColor& from, const QColor& to, int toShare) {
    const auto mix = [toShare](int one, int other) {
        return (one * (ChannelMax - toShare) + other * toShare + ChannelMax / 2) / ChannelMax;
    };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

}  // namespace

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor WithContrast(const QColor& preferred, std::initializer_list<QColor> backgrounds,
                    double ratio) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor extreme =
        LeastContrast(black, backgrounds) >= LeastContrast(white, backgrounds) ? black : white;
    for (int share = 0; share <= ChannelMax; ++share) {
        const QColor candidate = Mixed(preferred, extreme, share);
        if (LeastContrast(candidate, backgrounds) >= ratio) {
            return candidate;
        }
    }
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
    return WithContrast(window.darker(Darker),
                        {window, palette.color(QPalette::Active, QPalette::Base),
                         palette.color(QPalette::Disabled, QPalette::Base)},
                        BorderContrast);
}

QColor RuleColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor light = palette.color(QPalette::Active, QPalette::Light);
    const QColor dark = palette.color(QPalette::Active, QPalette::Dark);
    const QColor edge = ContrastRatio(light, window) > ContrastRatio(dark, window) ? light : dark;
    return WithContrast(edge, {window}, RuleContrast);
}

QPalette LearnerDigitPalette(const QPalette& palette) {
    QPalette learners = palette;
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
    Apply();
    QApplication::instance()->installEventFilter(this);
}

// The application hears of a new palette whether or not its event loop
// runs; the widgets only once it does.
bool ReadableColours::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        Apply();
    }
    return false;
}

void ReadableColours::Apply() {
    window_.setPalette(ReadablePalette(QApplication::palette(&window_)));
    QPalette signs = window_.palette();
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
