#include "window/DesignScale.h"

#include <QFontMetricsF>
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

// No smaller than this share of the window's font, however little room.
constexpr double SmallestNoticeShare = 0.5;
constexpr double NoticeShrinkStep = 0.05;
constexpr qreal CursorWidth = 1;
constexpr qreal SpareBelow = 1;

// With no wrapping and no scroll bar: the text box gives each line its
// line spacing rounded up to whole pixels and wants a pixel to spare below
// the lines and their margins; across, the widest line, its margins and the
// text cursor must fit.
bool NoticeFits(const QStringList& lines, const QFont& font, qreal margin, QSize room) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const qreal height = static_cast<qreal>(lines.size()) * std::ceil(metrics.lineSpacing());
    return widest + 2 * margin + CursorWidth <= room.width() &&
           height + 2 * margin + SpareBelow <= room.height();
}

}  // namespace

int DesignScale::Scaled(int designPixels) const {
    constexpr int Denominator = DesignTextHeight * 100;
    return (designPixels * textHeight_ * zoom_ + Denominator / 2) / Denominator;
}

// Whole pitches from the first column, left of it as well as right, so that
// every column of a wider sheet stands one scaled pitch from the next.
int DesignScale::GridX(int designX) const {
    const int offset = designX - FirstColumn;
    const int columns =
        offset >= 0 ? offset / ColumnPitch : -((ColumnPitch - 1 - offset) / ColumnPitch);
    const int rest = offset - columns * ColumnPitch;
    return Scaled(FirstColumn) + columns * Scaled(ColumnPitch) + Scaled(rest);
}

QPoint DesignScale::Point(QPoint design) const {
    return {GridX(design.x()), Scaled(design.y())};
}

QRect DesignScale::Rect(const QRect& design) const {
    const int left = GridX(design.left());
    const int right = GridX(design.left() + design.width());
    return {left, Scaled(design.top()), right - left, Scaled(design.height())};
}

QSize DesignScale::Size(QSize design) const {
    return {Scaled(design.width()), Scaled(design.height())};
}

QFont Resized(QFont font, double factor) {
    if (font.pixelSize() > 0) {
        const auto pixels = static_cast<int>(std::floor(font.pixelSize() * factor));
        font.setPixelSize(std::max(1, pixels));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

QPoint KeptOnScreen(const QRect& outer, const QRect& available) {
    const auto kept = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {kept(outer.x(), outer.width(), available.x(), available.width()),
            kept(outer.y(), outer.height(), available.y(), available.height())};
}

bool FitsOn(QSize outer, QSize available) {
    return outer.width() <= available.width() && outer.height() <= available.height();
}

QFont NoticeFont(const QPlainTextEdit& notice, const QFont& font) {
    const QStringList lines = notice.toPlainText().split('\n');
    const QTextDocument& document = *notice.document();
    const int frames = 2 * notice.frameWidth();
    const QSize room = notice.size() - QSize(frames, frames);
    const auto fits = [&](const QFont& candidate) {
        return NoticeFits(lines, candidate, document.documentMargin(), room);
    };
    double share = 1.0;
    while (share > SmallestNoticeShare && !fits(Resized(font, share))) {
        share -= NoticeShrinkStep;
    }
    return Resized(font, share);
}

void ControlPlaces::Place(QWidget& control, const QRect& design) {
    Apply(Entered({&control, design, nullptr}));
}

void ControlPlaces::PlaceLine(QLabel& line, QPoint design, int designHeight) {
    Apply(Entered({&line, QRect(design, QSize(0, designHeight)), &line}));
}

// A control placed again keeps its one entry.
const ControlPlaces::Entry& ControlPlaces::Entered(const Entry& entry) {
    const auto known = std::find_if(entries_.begin(), entries_.end(), [&entry](const Entry& each) {
        return each.control == entry.control;
    });
    if (known != entries_.end()) {
        *known = entry;
        return *known;
    }
    entries_.push_back(entry);
    return entries_.back();
}

void ControlPlaces::Refit(const QWidget& control) const {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(),
                     [&control](const Entry& each) { return each.control == &control; });
    if (entry != entries_.end()) {
        Apply(*entry);
    }
}

void ControlPlaces::Apply(const DesignScale& scale) {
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
