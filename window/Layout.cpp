/*
 * Turns design coordinates into window pixels, fits fonts and window positions to the room there
 * is, and lays controls out again when the scale changes. ControlPlaces stores each control's
 * design geometry, not the scaled result, so rounding does not add up over repeated zooming.
 * Placing a control applies the current scale at once, while a new scale is stored first and then
 * applied to every entry. The entries hold bare pointers, so a control must outlive the last call
 * that lays it out.
 */
#include "window/Layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace wexo4 {

namespace {

constexpr int FirstColumn = 104;
constexpr int ColumnPitch = 48;

// The text layout wants a pixel beyond the line's advance before it keeps
// the line whole.
constexpr int LineSlack = 1;

// No smaller than this share of the window's font, however little room.
constexpr double SmallestNoticeShare = 0.5;
constexpr double NoticeShrinkStep = 0.05;

bool NoticeFits(const QStringList& lines, const QFont& font, QSize room) {
    const QFontMetrics metrics(font);
    if (lines.size() * metrics.lineSpacing() > room.height()) {
        return false;
    }
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) + LineSlack <= room.width();
    });
}

}  // namespace

int LayoutScale::Scaled(int designPixels) const {
    constexpr int Denominator = DesignTextHeight * 100;
    // Adding half the denominator rounds half up for lengths of zero or more: at text height 19
    // and 100 %, 104 gives (197600 + 800) / 1600 = 124, for an exact 123.5.
    return (designPixels * textHeight_ * zoom_ + Denominator / 2) / Denominator;
}

int LayoutScale::GridX(int designX) const {
    if (designX < FirstColumn) {
        return Scaled(designX);
    }
    const int columns = (designX - FirstColumn) / ColumnPitch;
    const int rest = (designX - FirstColumn) % ColumnPitch;
    // Each part is rounded by itself, so the result can differ from Scaled(designX): at text
    // height 19 and 100 %, 176 is 104 + 48 + 24 and gives 124 + 57 + 29 = 210, where Scaled gives
    // 209.
    return Scaled(FirstColumn) + columns * Scaled(ColumnPitch) + Scaled(rest);
}

QPoint LayoutScale::Point(QPoint design) const {
    return {GridX(design.x()), Scaled(design.y())};
}

QRect LayoutScale::Rect(const QRect& design) const {
    const int left = GridX(design.left());
    // The right edge is placed on the grid and the width follows from it, so that controls sharing
    // an edge in the design still meet. QRect::right() would be one pixel short of that edge.
    const int right = GridX(design.left() + design.width());
    return {left, Scaled(design.top()), right - left, Scaled(design.height())};
}

QSize LayoutScale::Size(QSize design) const {
    return {Scaled(design.width()), Scaled(design.height())};
}

QFont Resized(QFont font, double factor) {
    if (font.pixelSize() > 0) {
        const auto pixels = static_cast<int>(std::floor(font.pixelSize() * factor));
        // QFont does not accept a pixel size of zero, so a tiny factor stops at one pixel.
        font.setPixelSize(std::max(1, pixels));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

QPoint KeptOnScreen(const QRect& outer, const QRect& available) {
    const auto kept = [](int start, int length, int areaStart, int areaLength) {
        // The area's start is applied last, so it wins when the window is too long: in an area
        // from 0 to 1000, start 900 becomes 700 for length 300, but 0 for length 1200.
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {kept(outer.x(), outer.width(), available.x(), available.width()),
            kept(outer.y(), outer.height(), available.y(), available.height())};
}

QFont NoticeFont(const QPlainTextEdit& notice, const QFont& font) {
    const QStringList lines = notice.toPlainText().split('\n');
    const int margins = 2 * (notice.frameWidth() +
                             static_cast<int>(std::ceil(notice.document()->documentMargin())));
    const QSize room = notice.size() - QSize(margins, margins);
    double share = 1.0;
    // The loop also ends at about half size, and that last size is returned whether or not the
    // lines fit.
    while (share > SmallestNoticeShare && !NoticeFits(lines, Resized(font, share), room)) {
        share -= NoticeShrinkStep;
    }
    return Resized(font, share);
}

void ControlPlaces::Place(QWidget& control, const QRect& design) {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(),
                     [&control](const Entry& each) { return each.control == &control; });
    if (entry != entries_.end()) {
        // Only the rectangle is replaced: an entry made by PlaceLine stays a text line, sized to
        // its text.
        entry->design = design;
        Apply(*entry);
        return;
    }
    entries_.push_back({&control, design, nullptr});
    Apply(entries_.back());
}

void ControlPlaces::PlaceLine(QLabel& line, QPoint design, int designHeight) {
    entries_.push_back({&line, QRect(design, QSize(0, designHeight)), &line});
    Apply(entries_.back());
}

void ControlPlaces::Refit(const QWidget& control) const {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(),
                     [&control](const Entry& each) { return each.control == &control; });
    if (entry != entries_.end()) {
        Apply(*entry);
    }
}

void ControlPlaces::Apply(const LayoutScale& scale) {
    scale_ = scale;
    for (const Entry& entry : entries_) {
        Apply(entry);
    }
}

// A text line is as high as the layout's line or, if taller, as its own
// text, so that no font cuts its descenders.
void ControlPlaces::Apply(const Entry& entry) const {
    if (entry.line == nullptr) {
        entry.control->setGeometry(scale_.Rect(entry.design));
        return;
    }
    QLabel& line = *entry.line;
    const int width = line.text().isEmpty() ? 0 : line.sizeHint().width();
    const int height = std::max(scale_.Scaled(entry.design.height()), line.fontMetrics().height());
    line.setGeometry(QRect(scale_.Point(entry.design.topLeft()), QSize(width, height)));
}

}  // namespace wexo4
