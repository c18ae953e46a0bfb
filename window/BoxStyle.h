#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <array>
#include <optional>

namespace wexo4 {

// The frame of the digit boxes in the desktop's own style, with colours that
// stand out in every palette: a border that shows against the window even
// on an empty disabled box, and, on the box that has the focus, an indicator
// in the selection's colour, two pixels thick at the design's size and
// growing with the box.
class BoxStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // How thick the indicator is on a box of the given height.
    [[nodiscard]] static int IndicatorWidth(int boxHeight);

private:
    // The border's colour for the colours it stands against, worked out once
    // for them rather than for every box drawn: a readable colour takes some
    // thousands of instructions.
    [[nodiscard]] QColor Border(const QPalette& palette) const;

    struct BorderFor {
        std::array<QColor, 3> against;  // the window, the box, a disabled box
        QColor border;
    };
    mutable std::optional<BorderFor> border_;
};

}  // namespace wexo4
