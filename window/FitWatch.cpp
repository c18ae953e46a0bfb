/*
 * Raises Changed when the shown window moves to another screen or its screen's available area
 * changes; the first show hooks both up, and each screen change moves the second watch along.
 */
#include "window/FitWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace wexo4 {

FitWatch::FitWatch(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

// The window's QWindow, and so its screen, is there once it is shown.
bool FitWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    if (event->type() == QEvent::Show && !windowWatched_) {
        // A window can be shown again; without the flag each show would connect screenChanged once
        // more.
        windowWatched_ = true;
        QWindow* handle = window_.windowHandle();
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            WatchScreen(screen);
            emit Changed();
        });
        WatchScreen(handle->screen());
    }
    return false;
}

void FitWatch::WatchScreen(QScreen* screen) {
    disconnect(screenArea_);
    if (screen != nullptr) {
        screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, &FitWatch::Changed);
    }
}

}  // namespace wexo4
