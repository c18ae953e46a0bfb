#pragma once

#include <QPointer>
#include <QWidget>

namespace wexo4 {

// A thick ring drawn round one box of the grid, to show a learner which box
// a hint means. It is a shape as well as a colour, so that it shows to a
// learner who cannot tell colours apart; it takes no clicks and no focus,
// and follows the box when the window is zoomed.
class BoxMark final : public QWidget {
    Q_OBJECT

public:
    explicit BoxMark(QWidget* parent);

    void Mark(QWidget& box);
    void Clear();
    // The box marked, or none.
    [[nodiscard]] const QWidget* Marked() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToBox();
    [[nodiscard]] int Thickness() const;

    QPointer<QWidget> box_;
};

}  // namespace wexo4
