/*
 * Splits the work into a calculation and its effects. SettleScale touches no environment: it takes
 * the variables' texts, holds each number in range and gathers names, values and warnings in a
 * ScaleSettlement. TakeScaleBelowOne reads the real variables, passes them through it, writes the
 * result back and prints the warnings. The product of the factors is split too, the part below 1
 * going to the caller and the rest to Qt. TakeScaleBelowOne has to run before the QApplication is
 * made, since Qt reads these variables as it starts.
 */
#include "platform/ScaleBelowOne.h"

#include <QFont>
#include <QTextStream>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <vector>

namespace wexo4 {

namespace {

constexpr auto ScaleFactorVariable = "QT_SCALE_FACTOR";
constexpr auto ScreenFactorsVariable = "QT_SCREEN_SCALE_FACTORS";
constexpr auto FontDpiVariable = "QT_FONT_DPI";
constexpr double DefaultDpi = 96;

// The value held between the ends, or nothing where it is no number above
// 0; an infinity is none either, not the largest value.
std::optional<double> Held(const QString& text, double lowest, double highest) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return std::clamp(value, lowest, highest);
}

QString Written(double value) {
    return QString::number(value, 'g', 6);
}

// One entry of QT_SCREEN_SCALE_FACTORS: "factor" or "screen=factor".
struct ScreenFactor {
    QString screen;  // with its "=", or empty
    double factor = 1;
};

QString OutOfRange(const QString& used) {
    return QString("is not a scale from %1 to %2; %3 is used")
        .arg(LowestScale)
        .arg(HighestScale)
        .arg(used);
}

// A factor held between the ends, 1 where it is none; `changed` tells
// whether that is not what was asked.
double HeldFactor(const QString& text, bool& changed) {
    const std::optional<double> held = Held(text, LowestScale, HighestScale);
    // Numbers are compared, not texts, so " 1.50 " counts as unchanged while "9", held to 4, and
    // "abc", taken as 1, count as changed.
    changed = !held || *held != text.trimmed().toDouble();
    return held.value_or(1);
}

void Set(ScaleSettlement& settled, const char* name, const QString& value) {
    // Names and values grow together, since TakeScaleBelowOne pairs them by index.
    settled.names << QString::fromLatin1(name);
    settled.values << value;
}

void Warn(ScaleSettlement& settled, const char* name, const QString& was, const QString& why) {
    // One call fills all three places at once, so a "%2" inside the user's own text is not taken
    // for a place to fill.
    settled.warnings << QString("wexo4: %1=%2 %3").arg(QString::fromLatin1(name), was, why);
}

std::vector<ScreenFactor> ScreenFactors(const QString& text, bool& changed) {
    std::vector<ScreenFactor> screens;
    changed = false;
    for (const QString& entry : text.split(';', Qt::SkipEmptyParts)) {
        const auto equals = entry.indexOf('=');
        bool entryChanged = false;
        // "DP-1=1.5" splits into "DP-1=" and 1.5. Without "=" the index is -1, so mid(0) takes the
        // whole entry as the factor.
        screens.push_back({equals < 0 ? QString() : entry.left(equals + 1),
                           HeldFactor(entry.mid(equals + 1), entryChanged)});
        // HeldFactor overwrites its flag, so each entry has its own and one changed entry marks
        // the whole list.
        changed = changed || entryChanged;
    }
    return screens;
}

void SettleFontDpi(ScaleSettlement& settled, const QString& text) {
    // The ends come to 48 and 384, whole numbers, so rounding a held value loses nothing.
    constexpr double lowest = LowestScale * DefaultDpi;
    constexpr double highest = HighestScale * DefaultDpi;
    const std::optional<double> dpi = Held(text, lowest, highest);
    if (!dpi) {
        Set(settled, FontDpiVariable, {});
        Warn(settled, FontDpiVariable, text, "is no font resolution; the screen's own is used");
    } else if (*dpi != text.trimmed().toDouble()) {
        Set(settled, FontDpiVariable, QString::number(qRound(*dpi)));
        Warn(settled, FontDpiVariable, text,
             QString("is not a font resolution from %1 to %2; %3 is used")
                 .arg(lowest)
                 .arg(highest)
                 .arg(qRound(*dpi)));
    }
}

}  // namespace

ScaleSettlement SettleScale(const std::optional<QString>& scaleFactor,
                            const std::optional<QString>& screenFactors,
                            const std::optional<QString>& fontDpi) {
    ScaleSettlement settled;
    bool scaleChanged = false;
    const double scale = scaleFactor ? HeldFactor(*scaleFactor, scaleChanged) : 1;
    bool screensChanged = false;
    std::vector<ScreenFactor> screens =
        screenFactors ? ScreenFactors(*screenFactors, screensChanged) : std::vector<ScreenFactor>{};

    // Below 1 the window draws by itself, on the first screen's factor; Qt
    // is left at 1 for that part.
    const double screenBelowOne = screens.empty() ? 1 : std::min(screens.front().factor, 1.0);
    // Must be taken before the loop below raises the factors to 1. The product may pass the lower
    // end although neither factor does: 0.5 and 0.5 give 0.25, which is raised to 0.5.
    settled.belowOne = std::max(std::min(scale, 1.0) * screenBelowOne, LowestScale);
    double largestScreen = 1;
    for (ScreenFactor& screen : screens) {
        screen.factor = std::max(screen.factor, 1.0);
        // The largest factor sets the room left for the common one: with a screen at 2, a scale of
        // 3 is cut to 4 / 2 = 2.
        largestScreen = std::max(largestScreen, screen.factor);
    }
    // Together no larger than one factor may be.
    const double qtScale = std::clamp(scale, 1.0, std::max(1.0, HighestScale / largestScreen));

    // A scale of 0.8 is rewritten as 1 without a warning, because the window still draws at 0.8 by
    // itself.
    if (scaleFactor && (scaleChanged || qtScale != scale)) {
        Set(settled, ScaleFactorVariable, Written(qtScale));
        if (scaleChanged) {
            Warn(settled, ScaleFactorVariable, *scaleFactor, OutOfRange(Written(scale)));
        } else if (scale > qtScale) {
            Warn(settled, ScaleFactorVariable, *scaleFactor,
                 QString("with %1 passes %2 together; %3 is used")
                     .arg(ScreenFactorsVariable)
                     .arg(HighestScale)
                     .arg(Written(qtScale)));
        }
    }
    if (screenFactors && (screensChanged || screenBelowOne < 1)) {
        QStringList entries;
        for (const ScreenFactor& screen : screens) {
            entries << screen.screen + Written(screen.factor);
        }
        Set(settled, ScreenFactorsVariable, entries.join(';'));
        if (screensChanged) {
            Warn(settled, ScreenFactorsVariable, *screenFactors,
                 OutOfRange("the nearest end, or 1,"));
        }
    }
    if (fontDpi) {
        SettleFontDpi(settled, *fontDpi);
    }
    return settled;
}

double TakeScaleBelowOne() {
    const auto read = [](const char* name) -> std::optional<QString> {
        // A variable set to nothing is still passed on, as an empty text, which is no number and
        // so is settled and warned about like one.
        if (!qEnvironmentVariableIsSet(name)) {
            return std::nullopt;
        }
        return qEnvironmentVariable(name);
    };
    const ScaleSettlement settled =
        SettleScale(read(ScaleFactorVariable), read(ScreenFactorsVariable), read(FontDpiVariable));
    for (qsizetype index = 0; index < settled.names.size(); ++index) {
        const QByteArray name = settled.names[index].toLatin1();
        if (settled.values[index].isEmpty()) {
            qunsetenv(name.constData());
        } else {
            qputenv(name.constData(), settled.values[index].toLatin1());
        }
    }
    QTextStream errors(stderr);
    for (const QString& warning : settled.warnings) {
        errors << warning << '\n';
    }
    return settled.belowOne;
}

}  // namespace wexo4
