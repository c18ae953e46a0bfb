#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QtGlobal>

namespace fakes {

// The system font at the smallest size, in twentieths of a point, whose
// text is textHeight pixels high: the window scales its layout by that
// height, so a test can stand in any height it needs.
inline QFont FontOfTextHeight(int textHeight) {
    constexpr int Twentieths = 20;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (int size = 2 * Twentieths; size <= 100 * Twentieths; ++size) {
        font.setPointSizeF(static_cast<qreal>(size) / Twentieths);
        if (QFontMetrics(font).height() == textHeight) {
            return font;
        }
    }
    qFatal("the system font has no size whose text is %d pixels high", textHeight);
}

}  // namespace fakes
