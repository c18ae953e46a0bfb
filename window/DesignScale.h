#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace wexo4 {

// How the window turns the pixels of its design into its own pixels.
//
// The design was drawn for a font whose text is 16 pixels high, at 100 %.
// Every length is multiplied by one layout factor,
//
//     factor = textHeight / 16 * zoomPercent / 100,
//
// where textHeight is QFontMetrics::height() (ascent plus descent, in whole
// logical pixels) of the window's base font, the system font at 13 pixels,
// measured at 100 %. Only the height counts: the font's width does not.
// The screen's DPI and scale settings are left to Qt, which maps these
// logical pixels to device pixels, so the factor does not contain them.
//
// A length v becomes Scaled(v) = floor((v * textHeight * zoomPercent + 800)
// / 1600), which is v * factor rounded half up; at textHeight 16 and 100 %
// every length stays as designed.
//
// The grid's x coordinates (left and right edges alike) at or right of its
// first column, x = 104 + 48 * k + r with 0 <= r < 48, become
// Scaled(104) + k * Scaled(48) + Scaled(r), so that the columns stay evenly
// spaced; every other coordinate, and every height, is simply Scaled.
//
// The window's client area (the window without the frame the window manager
// draws, menu bar included) is the design's client area, the outer size
// 435 x 436 less that frame, with each side Scaled; it is also the window's
// minimum size. Until the window manager tells the frame, the frame counts
// as 0 x 0.
//
// The fonts follow the zoom alone: every control but the notice uses the base
// font with its pixel size times zoomPercent / 100, rounded down (13, 16, 19,
// 22, 26, 32, 39, 45, 52 for the system font). The notice uses the same font,
// made smaller only if its 19 lines would not fit its box whole.
class DesignScale {
public:
    static constexpr int DesignTextHeight = 16;

    DesignScale(int textHeight, int zoomPercent) : textHeight_(textHeight), zoom_(zoomPercent) {}

    [[nodiscard]] int Scaled(int designPixels) const;
    [[nodiscard]] int GridX(int designX) const;
    [[nodiscard]] QPoint Point(QPoint design) const;
    [[nodiscard]] QRect Rect(const QRect& design) const;
    [[nodiscard]] QSize Size(QSize design) const;

private:
    int textHeight_;
    int zoom_;
};

// The font at another size: a font sized in pixels (as the system font is
// here) keeps whole pixels, rounded down so that its text never outgrows the
// layout scaled by the same factor; a font sized in points is scaled exactly.
[[nodiscard]] QFont Resized(QFont font, double factor);

// Where a window of the given outer rectangle must stand to lie on the
// available area, moved as little as possible; one larger than the area
// keeps its top-left corner at the area's.
[[nodiscard]] QPoint KeptOnScreen(const QRect& outer, const QRect& available);

// Whether a window of the given outer size lies whole on the available area.
[[nodiscard]] bool FitsOn(QSize outer, QSize available);

// The largest size of the font, at most its own, at which every line of the
// notice fits its width and all of them its height: no line is broken and no
// scroll bar is needed. The notice's margins must already be set.
[[nodiscard]] QFont NoticeFont(const QPlainTextEdit& notice, const QFont& font);

// The design rectangle of every control, so that the window can be laid out
// again at another scale; a control placed again is moved. A text line keeps its design's left, top
// and height and is as wide as its text.
class ControlPlaces {
public:
    void Place(QWidget& control, const QRect& design);
    void PlaceLine(QLabel& line, QPoint design, int designHeight);
    // Lays the control out again, as after a text line's text changed.
    void Refit(const QWidget& control) const;
    void Apply(const DesignScale& scale);

private:
    struct Entry {
        QWidget* control = nullptr;
        QRect design;
        QLabel* line = nullptr;  // set for a text line, which is sized to its text
    };
    const Entry& Entered(const Entry& entry);
    void Apply(const Entry& entry) const;

    DesignScale scale_{DesignScale::DesignTextHeight, 100};
    std::vector<Entry> entries_;
};

}  // namespace wexo4
