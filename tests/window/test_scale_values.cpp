/*
 * Checks how requested scale factors, per-screen factors and a font resolution are settled into
 * values for Qt and a remaining factor below 1 for the window. Each row gives the three requests
 * as optional strings, and SettleScale returns the variables to set, the remaining factor and the
 * warnings. The requests are passed as arguments, so the test neither reads nor changes the
 * environment.
 */
#include <QStringList>
#include <QTest>
#include <optional>

#include "platform/ScaleBelowOne.h"

using Value = std::optional<QString>;
Q_DECLARE_METATYPE(Value)

// Whatever the environment asks for, Qt is handed a scale it can draw at,
// and the window draws the part below 1 itself.
class ScaleValuesTest : public QObject {
    Q_OBJECT

private slots:
    void settled_data();
    void settled();
};

void ScaleValuesTest::settled_data() {
    QTest::addColumn<Value>("scale");
    QTest::addColumn<Value>("screens");
    QTest::addColumn<Value>("dpi");
    QTest::addColumn<QString>("set");  // NAME=value, one a line; an empty value removes one
    QTest::addColumn<double>("belowOne");
    QTest::addColumn<int>("warnings");

    // An unset variable, which is not the same as an empty one: nothing asked gives no warning,
    // while Value("") is reported and replaced by 1.
    const Value none;
    // The parameter types matter: a plain 1 for belowOne becomes a double here, whereas streamed
    // directly it would be an int, which QTest rejects for a double column.
    const auto row = [](const char* name, const Value& scale, const Value& screens,
                        const Value& dpi, const char* set, double belowOne, int warnings) {
        QTest::newRow(name) << scale << screens << dpi << QString(set) << belowOne << warnings;
    };
    row("nothing asked", none, none, none, "", 1, 0);
    row("a factor Qt draws at", Value("2"), none, none, "", 1, 0);
    row("the highest factor", Value("4"), none, none, "", 1, 0);
    row("a half", Value("0.5"), none, none, "QT_SCALE_FACTOR=1", 0.5, 0);
    row("three quarters", Value("0.75"), none, none, "QT_SCALE_FACTOR=1", 0.75, 0);
    row("NaN", Value("nan"), none, none, "QT_SCALE_FACTOR=1", 1, 1);
    // No number at all, not the largest: a window at 4 would run off the screen.
    row("infinity", Value("inf"), none, none, "QT_SCALE_FACTOR=1", 1, 1);
    row("minus infinity", Value("-inf"), none, none, "QT_SCALE_FACTOR=1", 1, 1);
    row("1e308", Value("1e308"), none, none, "QT_SCALE_FACTOR=4", 1, 1);
    row("a hundred", Value("100"), none, none, "QT_SCALE_FACTOR=4", 1, 1);
    row("negative", Value("-0.5"), none, none, "QT_SCALE_FACTOR=1", 1, 1);
    row("zero", Value("0"), none, none, "QT_SCALE_FACTOR=1", 1, 1);
    // A number below the range is raised to its lower end: Qt gets 1, the window draws at 0.5, and
    // a warning tells of the change. A plain 0.5 gives the same result without one.
    row("a hundredth", Value("0.01"), none, none, "QT_SCALE_FACTOR=1", 0.5, 1);
    row("no number", Value("large"), none, none, "QT_SCALE_FACTOR=1", 1, 1);
    row("empty", Value(""), none, none, "QT_SCALE_FACTOR=1", 1, 1);
    row("a screen at a half", none, Value("0.5"), none, "QT_SCREEN_SCALE_FACTORS=1", 0.5, 0);
    row("a screen at three quarters", none, Value("0.75"), none, "QT_SCREEN_SCALE_FACTORS=1", 0.75,
        0);
    row("a screen at 10000", none, Value("10000"), none, "QT_SCREEN_SCALE_FACTORS=4", 1, 1);
    row("a screen at a hundredth", none, Value("0.01"), none, "QT_SCREEN_SCALE_FACTORS=1", 0.5, 1);
    row("a screen at infinity", none, Value("inf"), none, "QT_SCREEN_SCALE_FACTORS=1", 1, 1);
    // Entries are settled one by one: the NaN becomes 1 while the 2 beside it stays, and the list
    // keeps its length and order.
    row("screens, one NaN", none, Value("nan;2"), none, "QT_SCREEN_SCALE_FACTORS=1;2", 1, 1);
    row("named screens", none, Value("HDMI-1=0.5;DP-1=3"), none,
        "QT_SCREEN_SCALE_FACTORS=HDMI-1=1;DP-1=3", 0.5, 0);
    // Each factor is allowed alone, but together they make 4 * 2 = 8. The global one is lowered to
    // 2, so that 2 * 2 = 4 stays within the limit.
    row("both large together", Value("4"), Value("2"), none, "QT_SCALE_FACTOR=2", 1, 1);
    row("both small together", Value("0.5"), Value("0.5"), none,
        "QT_SCALE_FACTOR=1\nQT_SCREEN_SCALE_FACTORS=1", 0.5, 0);
    row("a usual resolution", none, none, Value("120"), "", 1, 0);
    // The bounds match those of the factors at 96 dots per inch: 4 * 96 = 384 above and 0.5 * 96 =
    // 48 in the next row.
    row("a resolution of 10000", none, none, Value("10000"), "QT_FONT_DPI=384", 1, 1);
    row("a resolution of 10", none, none, Value("10"), "QT_FONT_DPI=48", 1, 1);
    row("an infinite resolution", none, none, Value("inf"), "QT_FONT_DPI=", 1, 1);
    row("a NaN resolution", none, none, Value("nan"), "QT_FONT_DPI=", 1, 1);
    row("a negative resolution", none, none, Value("-96"), "QT_FONT_DPI=", 1, 1);
}

void ScaleValuesTest::settled() {
    QFETCH(Value, scale);
    QFETCH(Value, screens);
    QFETCH(Value, dpi);
    QFETCH(QString, set);
    QFETCH(double, belowOne);
    QFETCH(int, warnings);

    const wexo4::ScaleSettlement settled = wexo4::SettleScale(scale, screens, dpi);
    QStringList written;
    // Names and values are parallel lists, joined by index. Their order counts too, since the
    // lines are compared as one text.
    for (qsizetype index = 0; index < settled.names.size(); ++index) {
        written << settled.names[index] + '=' + settled.values[index];
    }
    QCOMPARE(written.join('\n'), set);
    QCOMPARE(settled.belowOne, belowOne);
    QCOMPARE(settled.warnings.size(), warnings);
    for (const QString& warning : settled.warnings) {
        QVERIFY2(warning.startsWith("wexo4: QT_"), qPrintable(warning));
    }
}

QTEST_GUILESS_MAIN(ScaleValuesTest)
#include "test_scale_values.moc"
