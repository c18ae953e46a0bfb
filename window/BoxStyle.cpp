/*
 * Draws the frame of line edits itself and leaves the other primitives to the proxied style. A
 * focused box gets a thick ring whose width grows with its height, an unfocused one a thin border.
 * Both pass through one helper that strokes inside the rectangle. The border's colour is
 * remembered between paints, the ring's is worked out at each paint.
 */
#include "window/BoxStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "window/Palette.h"

namespace wexo4 {

namespace {

// At the design's box height of 35 pixels the indicator is 2 pixels thick.
constexpr int BoxHeightPerIndicatorPixel = 17;
constexpr int SmallestIndicatorWidth = 2;
constexpr qreal CornerRadius = 2;

// Against the window outside the box and its background inside.
QColor IndicatorColour(const QPalette& palette) {
    return WithContrast(palette.color(QPalette::Active, QPalette::Highlight),
                        {palette.color(QPalette::Active, QPalette::Window),
                         palette.color(QPalette::Active, QPalette::Base)},
                        IndicatorContrast);
}

// A rounded frame of the given width inside the rectangle.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour, int width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width));
    // A pen straddles its path, so half its width inward keeps the whole stroke inside the
    // rectangle: 1 pixel for a width of 2, half a pixel for 1.
    const qreal inset = width / 2.0;
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), CornerRadius,
                            CornerRadius);
    painter.restore();
}

}  // namespace

// The division drops the remainder: heights up to 50 give 2, and 51 is the first to give 3.
int BoxStyle::IndicatorWidth(int boxHeight) {
    return std::max(SmallestIndicatorWidth, boxHeight / BoxHeightPerIndicatorPixel);
}

void BoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (option->state.testFlag(State_HasFocus)) {
        DrawFrame(*painter, option->rect, IndicatorColour(option->palette),
                  IndicatorWidth(option->rect.height()));
    } else {
        DrawFrame(*painter, option->rect, Border(option->palette), 1);
    }
}

QColor BoxStyle::Border(const QPalette& palette) const {
    const std::array<QColor, 3> against{palette.color(QPalette::Active, QPalette::Window),
                                        palette.color(QPalette::Active, QPalette::Base),
                                        palette.color(QPalette::Disabled, QPalette::Base)};
    // One entry is kept, replaced when one of the three colours differs. A further colour that
    // BorderColour came to depend on would have to join them, or a stale border would be returned.
    if (!border_ || border_->against != against) {
        border_ = BorderFor{against, BorderColour(palette)};
    }
    return border_->border;
}

}  // namespace wexo4
