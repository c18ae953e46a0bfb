#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

class QWidget;
class QWheelEvent;

namespace wexo4 {

// Whether the whole window fits the screen's available area at a percentage.
using FitsAt = std::function<bool(int percent)>;

// The window's zoom, in steps from 100 % to 400 %. Ctrl+plus (also Ctrl+=
// and the keypad's plus) goes a step up, Ctrl+minus a step down, Ctrl+0
// back to the home step; Ctrl and the mouse wheel go a step per notch,
// anywhere in the window. A step up is taken only if the window fits the
// screen there. The home step is 100 % or, where even that does not fit,
// the largest smaller step that does, down to 50 %; the window starts there,
// and no key goes below it; the steps below 100 % serve only for that. The
// zoom belongs to the window alone: it is neither judged nor remembered,
// and the tutor never hears of it.
class Zoom final : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 14> Steps{50,  67,  75,  80,  90,  100, 125,
                                               150, 175, 200, 250, 300, 350, 400};
    static constexpr std::size_t DesignStep = 5;  // 100 %

    explicit Zoom(QWidget& window);

    [[nodiscard]] int Percent() const { return Steps[step_]; }
    // A percentage that is no step leaves the zoom as it is; the screen is
    // not asked.
    void SetPercent(int percent);
    void StepUp();
    void StepDown();
    void Reset();

    // Until told, the window fits at every step.
    void SetFits(FitsAt fits) { fits_ = std::move(fits); }
    // Finds the home step again and, unless the learner has zoomed in, goes
    // there; a zoom the window no longer fits at comes down to one it fits.
    void Settle();

    // What a screen reader says after a zoom.
    [[nodiscard]] static QString Spoken(int percent);

signals:
    void Changed(int percent);
    // After a key or the wheel changed the zoom, not after SetPercent or Settle.
    void Stepped(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddKeys(QWidget& window);
    void SetStep(std::size_t step);
    void StepTo(std::size_t step);
    [[nodiscard]] bool OnWheel(const QWheelEvent& event);

    QWidget& window_;
    FitsAt fits_ = [](int) { return true; };
    std::size_t step_ = DesignStep;
    std::size_t home_ = DesignStep;
    int wheelTurn_ = 0;  // in eighths of a degree, short of a whole notch
};

// The step a zoom key leads to from `from`, when the key asks for `wanted`:
// a step up only as far as the window fits, never below `home`.
[[nodiscard]] std::size_t ZoomedStep(std::size_t from, std::size_t wanted, std::size_t home,
                                     const FitsAt& fits);

// 100 % if the window fits there, else the largest smaller step that fits,
// else the smallest step.
[[nodiscard]] std::size_t HomeStep(const FitsAt& fits);

}  // namespace wexo4
