#include "window/BoxMark.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace wexo4 {

namespace {

// A seventh of the box's height, and never thinner than 4 pixels: as much as
// the room between two rows holds.
constexpr int ThicknessDivisor = 7;
constexpr int ThinnestRing = 4;
constexpr int Edge = 1;
constexpr qreal DashLength = 1.5;  // in pen widths

}  // namespace

BoxMark::BoxMark(QWidget* parent) : QWidget(parent) {
    setObjectName("BoxMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void BoxMark::Mark(QWidget& box) {
    Clear();
    box_ = &box;
    box.installEventFilter(this);
    FitToBox();
    raise();
    show();
}

void BoxMark::Clear() {
    if (box_ != nullptr) {
        box_->removeEventFilter(this);
    }
    box_ = nullptr;
    hide();
}

bool BoxMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        FitToBox();
    }
    return false;
}

int BoxMark::Thickness() const {
    return box_ != nullptr ? std::max(ThinnestRing, box_->height() / ThicknessDivisor)
                           : ThinnestRing;
}

// The ring lies just outside the box, round its frame and within the room
// between the rows.
void BoxMark::FitToBox() {
    const int around = Thickness();
    setGeometry(box_->geometry().adjusted(-around, -around, around, around));
}

// A ring in the window's text colour, striped with the highlight: the
// stripes tell it from a focus frame, and the dark ring stands out against
// the window in a light and in a dark palette alike.
void BoxMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double thickness = Thickness();
    const double middle = thickness / 2;
    const QRectF ring = QRectF(rect()).adjusted(middle, middle, -middle, -middle);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::WindowText), thickness));
    painter.drawRoundedRect(ring, middle, middle);
    QPen stripes(palette().color(QPalette::Highlight), thickness - 2 * Edge, Qt::CustomDashLine,
                 Qt::FlatCap);
    stripes.setDashPattern({DashLength, DashLength});
    painter.setPen(stripes);
    painter.drawRoundedRect(ring, middle, middle);
}

}  // namespace wexo4
