/*
 * Checks the window's colour arithmetic and zoom rules without opening a window. A Scheme holds
 * the colours a desktop might supply, PaletteOf turns it into a QPalette, and the contrast is then
 * measured in the readable palette made from that and in the single colours derived from it.
 * ContrastRatio is both tested here and the yardstick of the other colour tests, so when its own
 * rows fail, look there first. The zoom tests give their rows in percent, turn them into indices
 * with StepOf where a step goes in, and let a limit from the row decide what fits.
 */
#include <QPalette>
#include <QTest>

#include "window/DesignScale.h"
#include "window/Palette.h"
#include "window/Zoom.h"

namespace {

// The colours a desktop gives the roles the boxes use.
struct Scheme {
    // The rows below fill these fields by position, and every field is a QColor, so a changed
    // order would still compile and quietly swap colours in the test data.
    QColor window;
    QColor base;
    QColor text;
    QColor disabledBase;
    QColor disabledText;
    QColor highlight;
    QColor highlightedText;
    QColor dark;  // the shadow of a raised edge
};

QPalette PaletteOf(const Scheme& scheme) {
    QPalette palette;
    // Active and Inactive get the same colours, so the checks that loop over both groups expect
    // the same contrast whether or not the window has the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, scheme.window);
        palette.setColor(group, QPalette::Base, scheme.base);
        palette.setColor(group, QPalette::Text, scheme.text);
        palette.setColor(group, QPalette::Highlight, scheme.highlight);
        palette.setColor(group, QPalette::HighlightedText, scheme.highlightedText);
        palette.setColor(group, QPalette::Dark, scheme.dark);
    }
    // The disabled group takes a base and a text of its own, because the given digits are read
    // from it. Its highlight and dark roles are not set here and keep what a default QPalette has.
    palette.setColor(QPalette::Disabled, QPalette::Window, scheme.window);
    palette.setColor(QPalette::Disabled, QPalette::Base, scheme.disabledBase);
    palette.setColor(QPalette::Disabled, QPalette::Text, scheme.disabledText);
    return palette;
}

using FitsAt = wexo4::FitsAt;

// Gives the index of a percentage in Zoom::Steps. The percentage must be one of the steps: for any
// other value the search ends at end() and the result is one past the last index, which must not
// be used to read the table.
std::size_t StepOf(int percent) {
    const auto* step = std::find(wexo4::Zoom::Steps.begin(), wexo4::Zoom::Steps.end(), percent);
    return static_cast<std::size_t>(step - wexo4::Zoom::Steps.begin());
}

}  // namespace

// QTest keeps its row data as QVariant, so the type has to be known to the meta-type system. The
// macro specialises a Qt template and has to stand at global scope, hence after the unnamed
// namespace.
Q_DECLARE_METATYPE(Scheme)

class ReadableColoursTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs the slots by name: it runs the one ending in _data first, then the slot itself
    // once for each row. Renaming one of a pair without the other leaves the test without its
    // rows.
    void contrastRatio_data();
    void contrastRatio();
    void withContrastMovesOnlyAsFarAsItMust_data();
    void withContrastMovesOnlyAsFarAsItMust();
    void readablePaletteInEveryScheme_data();
    void readablePaletteInEveryScheme();
    void zoomKeysStopWhereTheWindowFits_data();
    void zoomKeysStopWhereTheWindowFits();
    void homeStepIsTheLargestThatFits_data();
    void homeStepIsTheLargestThatFits();
};

void ReadableColoursTest::contrastRatio_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, either way round")
        << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // The lower end of the scale: equal luminances cancel out to 1, as black on white gives (1 +
    // 0.05) / (0 + 0.05) = 21 at the upper end.
    QTest::newRow("a colour on itself")
        << QColor(0x30, 0x8c, 0xc6) << QColor(0x30, 0x8c, 0xc6) << 1.0;
    QTest::newRow("the old grey digit on the light box")
        << QColor(0x80, 0x80, 0x80) << QColor(0xef, 0xef, 0xef) << 3.43;
}

void ReadableColoursTest::contrastRatio() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two decimals, so an exact comparison would fail: the grey
    // row comes to about 3.434 against the 3.43 written in the table.
    QVERIFY2(qAbs(wexo4::ContrastRatio(one, other) - ratio) < 0.01,
             qPrintable(QString::number(wexo4::ContrastRatio(one, other))));
}

void ReadableColoursTest::withContrastMovesOnlyAsFarAsItMust_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("kept");
    QTest::newRow("readable already") << QColor(Qt::black) << QColor(Qt::white) << 7.0 << true;
    QTest::newRow("grey on light, darkened")
        << QColor(0x80, 0x80, 0x80) << QColor(0xef, 0xef, 0xef) << 4.5 << false;
    QTest::newRow("grey on dark, lightened")
        << QColor(0x80, 0x80, 0x80) << QColor(0x2d, 0x2d, 0x2d) << 7.0 << false;
    // Darkening cannot help here: even black reaches only about 1.7:1 on this background. The
    // search has to turn round and pass the background's own shade to find 3:1 on the lighter
    // side.
    QTest::newRow("dark on dark, through the background to light")
        << QColor(0x20, 0x20, 0x20) << QColor(0x35, 0x35, 0x35) << 3.0 << false;
    // Starts at about 3.7:1 on white, so a moderate darkening is enough to reach 4.5:1.
    QTest::newRow("a colour, darkened")
        << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << 4.5 << false;
}

// The colour found stands out enough, and hardly more than that: it went
// no further than it had to.
void ReadableColoursTest::withContrastMovesOnlyAsFarAsItMust() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(bool, kept);
    // The backgrounds are passed as a list; here it holds one, so the ratio reached can be
    // measured against that one alone.
    const QColor found = wexo4::WithContrast(preferred, {background}, ratio);
    const double reached = wexo4::ContrastRatio(found, background);
    QVERIFY2(reached >= ratio, qPrintable(found.name()));
    QCOMPARE(found == preferred, kept);
    // The upper bound applies to moved colours only. One that is kept may lie far above the ratio,
    // as black on white does with 21 where 7 was asked.
    if (!kept) {
        QVERIFY2(reached < ratio + 0.1,
                 qPrintable(QString("%1, %2:1").arg(found.name()).arg(reached)));
    }
}

void ReadableColoursTest::readablePaletteInEveryScheme_data() {
    QTest::addColumn<Scheme>("scheme");
    // window, base, text, disabled base, disabled text, highlight, highlighted
    // text, dark
    QTest::newRow("Qt's light palette") << Scheme{QColor(0xef, 0xef, 0xef),
                                                  Qt::white,
                                                  Qt::black,
                                                  QColor(0xef, 0xef, 0xef),
                                                  QColor(0xbe, 0xbe, 0xbe),
                                                  QColor(0x30, 0x8c, 0xc6),
                                                  Qt::white,
                                                  QColor(0x9f, 0x9f, 0x9f)};
    QTest::newRow("Adwaita dark") << Scheme{
        QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d), Qt::white, QColor(0x35, 0x35, 0x35),
        QColor(0x91, 0x91, 0x90), QColor(0x15, 0x53, 0x9e), Qt::white, QColor(0x21, 0x21, 0x21)};
    QTest::newRow("qt6ct's darker")
        << Scheme{QColor(0x30, 0x2f, 0x2e), QColor(0x4a, 0x49, 0x47), Qt::white,
                  QColor(0x4a, 0x49, 0x47), QColor(0x80, 0x80, 0x80), QColor(0x12, 0x60, 0x8a),
                  QColor(0xf9, 0xf9, 0xf9), QColor(0x30, 0x2f, 0x2e)};
    // Window, box and shadow are all black here, so an outline or a rule taken straight from the
    // shadow colour would vanish at 1:1.
    QTest::newRow("high contrast") << Scheme{Qt::black, Qt::black,  Qt::white, Qt::black,
                                             Qt::green, Qt::yellow, Qt::black, Qt::black};
    // The worst case: the typed text starts at about 1.1:1 on its box, and the disabled and the
    // selected text at 1:1, so none of them can be kept. The highlight equals the base, which
    // leaves no hue to tell the learner's digits by.
    QTest::newRow("text as faint as its box")
        << Scheme{Qt::white, Qt::white, QColor(0xf0, 0xf0, 0xf0), Qt::white, Qt::white, Qt::white,
                  Qt::white, Qt::white};
}

// The given and the typed digits stand 7:1 against their boxes, the typed
// ones in a colour of their own, a selected digit 4.5:1; the boxes' outline 3:1 against the window
// and every box's background, and the rules 3:1 against the window. Colours that read well already
// are kept.
void ReadableColoursTest::readablePaletteInEveryScheme() {
    QFETCH(Scheme, scheme);
    const QPalette before = PaletteOf(scheme);
    const QPalette after = wexo4::ReadablePalette(before);
    // Answers with a bool instead of checking by itself, because QVERIFY returns from the function
    // it stands in, and inside the lambda that would not end the test.
    const auto standsOut = [&after](QPalette::ColorGroup group, QPalette::ColorRole role,
                                    QPalette::ColorRole background, double ratio) {
        return wexo4::ContrastRatio(after.color(group, role), after.color(group, background)) >=
               ratio;
    };
    QVERIFY(standsOut(QPalette::Disabled, QPalette::Text, QPalette::Base, wexo4::DigitContrast));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QVERIFY(standsOut(group, QPalette::Text, QPalette::Base, wexo4::DigitContrast));
        QVERIFY(
            standsOut(group, QPalette::HighlightedText, QPalette::Highlight, wexo4::TextContrast));
        // The boxes keep their backgrounds; contrast has to come from the text. The outline check
        // below relies on this when it measures against the scheme's own bases.
        QCOMPARE(after.color(group, QPalette::Base), before.color(group, QPalette::Base));
    }
    QCOMPARE(after.color(QPalette::Disabled, QPalette::Base),
             before.color(QPalette::Disabled, QPalette::Base));
    QVERIFY(wexo4::ContrastRatio(wexo4::SignColour(after), scheme.window) >= wexo4::DigitContrast);
    const QColor border = wexo4::BorderColour(after);
    // One outline colour serves beside all three backgrounds, so it has to stand out from the
    // window, the enabled box and the disabled box at once.
    for (const QColor& beside : {scheme.window, scheme.base, scheme.disabledBase}) {
        QVERIFY2(wexo4::ContrastRatio(border, beside) >= wexo4::BorderContrast,
                 qPrintable(border.name() + " beside " + beside.name()));
    }
    const QColor rule = wexo4::RuleColour(after);
    QVERIFY2(wexo4::ContrastRatio(rule, scheme.window) >= wexo4::RuleContrast,
             qPrintable(rule.name()));
    // Text that falls short of the digit contrast has to change, so it is compared with the
    // scheme's only where it already passes. The scheme with text as faint as its box skips this
    // check.
    if (wexo4::ContrastRatio(scheme.text, scheme.base) >= wexo4::DigitContrast) {
        QCOMPARE(after.color(QPalette::Active, QPalette::Text), scheme.text);
    }
    // A carry still to add as the digits, a used one greyed yet readable, and
    // the two told apart.
    const QPalette carries = wexo4::CarryPalette(after);
    // CarryPalette tells the two states of a carry apart by colour group: the active text is the
    // carry still to add, the disabled text the used one.
    const QColor toAdd = carries.color(QPalette::Active, QPalette::WindowText);
    const QColor used = carries.color(QPalette::Disabled, QPalette::WindowText);
    QVERIFY2(wexo4::ContrastRatio(toAdd, scheme.window) >= wexo4::DigitContrast,
             qPrintable(toAdd.name()));
    QVERIFY2(wexo4::ContrastRatio(used, scheme.window) >= wexo4::UsedCarryContrast,
             qPrintable(used.name()));
    QVERIFY2(toAdd != used, qPrintable(used.name()));
    // The learner's digits 7:1 on their box, enabled or not, apart from the
    // given ones where the palette has a hue of its own; the lines under the
    // grid 7:1 on the window.
    const QColor learners =
        wexo4::LearnerDigitPalette(after).color(QPalette::Disabled, QPalette::Text);
    for (const QColor& box : {scheme.base, scheme.disabledBase}) {
        QVERIFY2(wexo4::ContrastRatio(learners, box) >= wexo4::DigitContrast,
                 qPrintable(learners.name() + " on " + box.name()));
    }
    // Left out where highlight and base are the same, as in the all-white scheme, since no
    // separate colour is demanded there.
    if (scheme.highlight != scheme.base) {
        QVERIFY2(learners != after.color(QPalette::Disabled, QPalette::Text),
                 qPrintable(learners.name()));
    }
    const QColor line = wexo4::LineBelowColour(after);
    QVERIFY2(wexo4::ContrastRatio(line, scheme.window) >= wexo4::DigitContrast,
             qPrintable(line.name()));
}

void ReadableColoursTest::zoomKeysStopWhereTheWindowFits_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("largestFitting");
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("to");
    QTest::newRow("a step up that fits") << 150 << 175 << 200 << 100 << 175;
    QTest::newRow("a step up at the largest fitting step") << 200 << 250 << 200 << 100 << 200;
    // The window already stands above what fits. The key does not enlarge it further, but does not
    // shrink it to 90 either: it stays at 100.
    QTest::newRow("a step up when none fits any more") << 100 << 125 << 90 << 90 << 100;
    QTest::newRow("the top step") << 400 << 400 << 400 << 100 << 400;
    QTest::newRow("a step down") << 250 << 200 << 200 << 100 << 200;
    // Going down is not held to what fits: from 400 one key leads to 350, though only 200 would
    // fit.
    QTest::newRow("a step down from a step that no longer fits") << 400 << 350 << 200 << 100 << 350;
    // Home is the lower end: 90 is wanted and would fit, yet the step stays at 100.
    QTest::newRow("a step down at home") << 100 << 90 << 400 << 100 << 100;
    QTest::newRow("a step down at a smaller home") << 75 << 67 << 75 << 75 << 75;
    QTest::newRow("back home from above") << 300 << 100 << 400 << 100 << 100;
    QTest::newRow("back to a smaller home") << 175 << 80 << 80 << 80 << 80;
}

void ReadableColoursTest::zoomKeysStopWhereTheWindowFits() {
    QFETCH(int, from);
    QFETCH(int, wanted);
    QFETCH(int, largestFitting);
    QFETCH(int, home);
    QFETCH(int, to);
    // Plays the part of the screen: every percentage up to the row's limit fits, and none above
    // it.
    const FitsAt fits = [largestFitting](int percent) { return percent <= largestFitting; };
    const std::size_t step = wexo4::ZoomedStep(StepOf(from), StepOf(wanted), StepOf(home), fits);
    QCOMPARE(wexo4::Zoom::Steps[step], to);
}

void ReadableColoursTest::homeStepIsTheLargestThatFits_data() {
    QTest::addColumn<int>("largestFitting");
    QTest::addColumn<int>("home");
    // Home goes no higher than 100, even where 400 would fit.
    QTest::newRow("everything fits") << 400 << 100;
    QTest::newRow("100 % just fits") << 100 << 100;
    QTest::newRow("a smaller step") << 90 << 90;
    // The limit need not be a step: with 70 the next one down, 67, is taken.
    QTest::newRow("between steps") << 70 << 67;
    // With no step that fits there must still be an index to return, so the smallest step, 50, is
    // home.
    QTest::newRow("nothing fits") << 10 << 50;
}

void ReadableColoursTest::homeStepIsTheLargestThatFits() {
    QFETCH(int, largestFitting);
    QFETCH(int, home);
    const FitsAt fits = [largestFitting](int percent) { return percent <= largestFitting; };
    QCOMPARE(wexo4::Zoom::Steps[wexo4::HomeStep(fits)], home);
    // Equal sizes count as fitting. In the second check one pixel of height too many is enough to
    // refuse, however much width is left over.
    QVERIFY(wexo4::FitsOn({435, 436}, {435, 436}));
    QVERIFY(!wexo4::FitsOn({435, 437}, {1280, 436}));
}

// QColor and QPalette work without a GUI application, so the test needs no display. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ReadableColoursTest)
#include "test_readable_colours.moc"
