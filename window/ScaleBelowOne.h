#pragma once

namespace wexo4 {

class Twexo4f1;

// Qt 6 draws no child widget at a device pixel ratio below 1: at
// QT_SCALE_FACTOR=0.5 a window shows half its menu bar and nothing else.
// Such a factor is taken from Qt before the application starts, and the
// window draws at it by its own scale, the way it follows a smaller font.

// Before the QApplication: the factor asked for if it is below 1, which Qt
// is then told to leave at 1; else 1.
[[nodiscard]] double TakeScaleBelowOne();

// Scales the window's fonts and layout by the factor taken.
void ApplyScaleBelowOne(Twexo4f1& window, double factor);

}  // namespace wexo4
