#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace wexo4 {

// The scale the environment asks Qt for, by QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS and QT_FONT_DPI, made into one the window can be
// drawn at, before the application starts.
//
// Qt 6 draws no child widget at a device pixel ratio below 1: at a factor of
// 0.5 a window shows half its menu bar and nothing else. Such a factor is
// taken from Qt, which is told to leave it at 1, and the window draws at it
// by its own scale, the way it follows a smaller font. Qt takes any number:
// NaN gives a window of a few pixels, a negative factor one of 65456, a
// large one a window far off the screen. So every factor is held between
// Lowest and Highest, together too, and a font resolution between the
// same multiples of 96: a value outside goes to the nearest end, one that
// is no number, or not above 0, to the default. Each value changed is told
// once on standard error.
inline constexpr double LowestScale = 0.5;
inline constexpr double HighestScale = 4;

struct ScaleSettlement {
    // What the window draws at by its own scale: 1, or from Lowest up to 1.
    double belowOne = 1;
    // The variables to set (an empty value removes one), and the warnings.
    QStringList names;
    QStringList values;
    QStringList warnings;
};

// From the variables' values (nullopt where one is not set).
[[nodiscard]] ScaleSettlement SettleScale(const std::optional<QString>& scaleFactor,
                                          const std::optional<QString>& screenFactors,
                                          const std::optional<QString>& fontDpi);

// Reads the variables, sets them as settled, tells the warnings and returns
// the factor below one that the window draws at.
[[nodiscard]] double TakeScaleBelowOne();

}  // namespace wexo4
