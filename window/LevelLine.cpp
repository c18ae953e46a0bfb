#include "window/LevelLine.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

namespace wexo4 {

namespace {

// A mark as wide as the widget is high, the marks a fifth of that apart; a
// ring's line a tenth of the height, never below one pixel.
constexpr qreal GapShare = 0.2;
constexpr qreal RingShare = 0.1;

}  // namespace

RunMarks::RunMarks(QWidget* parent) : QWidget(parent) {
    setObjectName("RunMarks");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RunMarks::SetFilled(int filled, int marks) {
    if (filled == filled_ && marks == marks_) {
        return;
    }
    filled_ = filled;
    marks_ = marks;
    update();
}

void RunMarks::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor colour = palette().color(QPalette::WindowText);
    const qreal size = height();
    const qreal ring = std::max<qreal>(1, size * RingShare);
    for (int mark = 0; mark < marks_; ++mark) {
        const QRectF place(mark * size * (1 + GapShare), 0, size, size);
        const QRectF disc = place.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);
        painter.setPen(QPen(colour, ring));
        painter.setBrush(mark < filled_ ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawEllipse(disc);
    }
}

}  // namespace wexo4
