/*
 * Takes a scale factor between 0 and 1 out of the environment and applies it to the window's base
 * font instead.
 */
#include "window/ScaleBelowOne.h"

#include <QFont>
#include <QtGlobal>
#include <algorithm>

#include "window/Wexo4.h"

namespace wexo4 {

namespace {

constexpr auto ScaleFactorVariable = "QT_SCALE_FACTOR";

}  // namespace

double TakeScaleBelowOne() {
    bool ok = false;
    const double factor = qEnvironmentVariable(ScaleFactorVariable).toDouble(&ok);
    if (!ok || factor <= 0 || factor >= 1) {
        return 1;
    }
    qputenv(ScaleFactorVariable, "1");
    return factor;
}

void ApplyScaleBelowOne(Twexo4f1& window, double factor) {
    if (factor >= 1) {
        return;
    }
    // The base font, not the window's: that one is zoomed already.
    QFont font = window.BaseFont();
    // A 15-pixel font at 0.5 gives 7.5, rounded to 8; at least 1, since Qt takes no pixel size of
    // 0.
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    window.SetBaseFont(font);
}

}  // namespace wexo4
