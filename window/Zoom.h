#pragma once

#include <QObject>
#include <array>
#include <cstddef>

class QWidget;
class QWheelEvent;

namespace wexo4 {

// The window's zoom, in steps from 100 % to 400 %. Ctrl+plus (also Ctrl+=
// and the keypad's plus) goes a step up, Ctrl+minus a step down, Ctrl+0
// back to 100 %; Ctrl and the mouse wheel go a step per notch, anywhere in
// the window. The zoom belongs to the window alone: it is neither judged nor
// remembered, and the tutor never hears of it.
class Zoom final : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 9> Steps{100, 125, 150, 175, 200, 250, 300, 350, 400};

    explicit Zoom(QWidget& window);

    [[nodiscard]] int Percent() const { return Steps[step_]; }
    // A percentage that is no step leaves the zoom as it is.
    void SetPercent(int percent);
    void StepUp();
    void StepDown();
    void Reset();

signals:
    void Changed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddKeys(QWidget& window);
    void SetStep(std::size_t step);
    [[nodiscard]] bool OnWheel(const QWheelEvent& event);

    QWidget& window_;
    std::size_t step_ = 0;
    int wheelTurn_ = 0;  // in eighths of a degree, short of a whole notch
};

}  // namespace wexo4
