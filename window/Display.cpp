/*
 * Gives a message when the primary screen is absent or cannot be painted on, and nullopt when it
 * can be. The test is a practical one: a one-pixel window is created on that screen and its
 * backing store is asked for a paint engine.
 */
#include "window/Display.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>

namespace wexo4 {

namespace {

bool PaintsOn(QScreen& screen) {
    QWindow probe(&screen);
    probe.setGeometry(0, 0, 1, 1);
    probe.create();
    QBackingStore store(&probe);
    store.resize({1, 1});
    const QPaintDevice* device = store.paintDevice();
    // A device alone is not enough, because QPainter needs a paint engine.
    return device != nullptr && device->paintEngine() != nullptr;
}

}  // namespace

std::optional<QString> DisplayProblem() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return QString("wexo4: the display has no screen to show the window on\n");
    }
    if (!PaintsOn(*screen)) {
        return QString(
                   "wexo4: the display cannot be drawn on at %1 bits a pixel; it needs 15 or more "
                   "(for X, start the server with a depth of 16 or 24)\n")
            .arg(screen->depth());
    }
    return std::nullopt;
}

}  // namespace wexo4
