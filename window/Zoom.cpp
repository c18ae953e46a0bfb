#include "window/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace wexo4 {

namespace {

// A notch of a common mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

struct ZoomKeys {
    const char* name;
    const char* keys;
    void (Zoom::*act)();
};

// Qt matches the keypad's keys to these as well.
constexpr std::array<ZoomKeys, 3> Keys{{
    {"zoomIn", "Ctrl++; Ctrl+=", &Zoom::StepUp},
    {"zoomOut", "Ctrl+-", &Zoom::StepDown},
    {"zoomReset", "Ctrl+0", &Zoom::Reset},
}};

}  // namespace

std::size_t ZoomedStep(std::size_t from, std::size_t wanted, std::size_t home, const FitsAt& fits) {
    if (wanted <= from) {
        return std::max(wanted, std::min(home, from));
    }
    std::size_t step = from;
    while (step < wanted && fits(Zoom::Steps[step + 1])) {
        ++step;
    }
    return step;
}

std::size_t HomeStep(const FitsAt& fits) {
    std::size_t step = Zoom::DesignStep;
    while (step > 0 && !fits(Zoom::Steps[step])) {
        --step;
    }
    return step;
}

Zoom::Zoom(QWidget& window) : QObject(&window), window_(window) {
    setObjectName("zoom");
    AddKeys(window);
    // The wheel is watched for the whole application, ahead of every widget,
    // since the notice would otherwise scroll with it.
    QApplication::instance()->installEventFilter(this);
}

// The keys are the window's own actions, outside the menu bar, so they work
// in every view and control while the menu keeps its three items.
void Zoom::AddKeys(QWidget& window) {
    for (const ZoomKeys& keys : Keys) {
        auto* action = new QAction(this);
        action->setObjectName(keys.name);
        action->setShortcuts(QKeySequence::listFromString(keys.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, keys.act);
        window.addAction(action);
    }
}

void Zoom::SetPercent(int percent) {
    const auto* step = std::find(Steps.begin(), Steps.end(), percent);
    if (step != Steps.end()) {
        SetStep(static_cast<std::size_t>(step - Steps.begin()));
    }
}

void Zoom::StepUp() {
    StepTo(std::min(step_ + 1, Steps.size() - 1));
}

void Zoom::StepDown() {
    StepTo(step_ == 0 ? 0 : step_ - 1);
}

void Zoom::Reset() {
    StepTo(home_);
}

// A step the learner zoomed in to that the window no longer fits comes down
// only as far as it must.
void Zoom::Settle() {
    home_ = HomeStep(fits_);
    if (step_ <= DesignStep) {
        SetStep(home_);
        return;
    }
    std::size_t step = step_;
    while (step > home_ && !fits_(Steps[step])) {
        --step;
    }
    SetStep(step);
}

QString Zoom::Spoken(int percent) {
    //: Told to a screen reader after a zoom step; %1 is the new size in
    //: percent, such as 150.
    return tr("Zoom %1 %").arg(percent);
}

void Zoom::StepTo(std::size_t step) {
    const std::size_t before = step_;
    SetStep(ZoomedStep(step_, step, home_, fits_));
    if (step_ != before) {
        emit Stepped(Percent());
    }
}

void Zoom::SetStep(std::size_t step) {
    if (step == step_) {
        return;
    }
    step_ = step;
    emit Changed(Percent());
}

bool Zoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    return OnWheel(dynamic_cast<const QWheelEvent&>(*event));
}

// A fine-grained wheel sends parts of a notch; they add up to whole steps,
// and a turn the other way starts afresh.
bool Zoom::OnWheel(const QWheelEvent& event) {
    if (!event.modifiers().testFlag(Qt::ControlModifier)) {
        return false;
    }
    const int turn = event.angleDelta().y();
    if ((turn > 0) != (wheelTurn_ > 0)) {
        wheelTurn_ = 0;
    }
    wheelTurn_ += turn;
    for (; wheelTurn_ >= WheelNotch; wheelTurn_ -= WheelNotch) {
        StepUp();
    }
    for (; wheelTurn_ <= -WheelNotch; wheelTurn_ += WheelNotch) {
        StepDown();
    }
    return true;
}

}  // namespace wexo4
