#pragma once

#include <QTest>
#include <QWidget>

namespace fakes {

// Shows the window and waits until it is active, as the learner finds it
// at start-up; false if it never becomes active.
[[nodiscard]] inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace fakes
