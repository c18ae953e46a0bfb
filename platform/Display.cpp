#include "platform/Display.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QTextStream>
#include <QWindow>

namespace wexo4 {

namespace {

QtMessageHandler& HandlerBeforeProbing() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// What Qt says while it finds it cannot paint is the program's to tell;
// anything else goes where it went before.
void QuietWhileProbing(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("QPainter")) {
        return;
    }
    if (HandlerBeforeProbing() != nullptr) {
        HandlerBeforeProbing()(type, context, text);
    } else {
        QTextStream(stderr) << qFormatLogMessage(type, context, text) << '\n';
    }
}

// The paint device is there only between the begin and the end of a paint.
bool PaintsOn(QScreen& screen) {
    QWindow probe(&screen);
    probe.setGeometry(0, 0, 1, 1);
    probe.create();
    QBackingStore store(&probe);
    store.resize({1, 1});
    HandlerBeforeProbing() = qInstallMessageHandler(QuietWhileProbing);
    store.beginPaint(QRegion(0, 0, 1, 1));
    const QPaintDevice* device = store.paintDevice();
    const bool paints = device != nullptr && device->paintEngine() != nullptr;
    store.endPaint();
    qInstallMessageHandler(HandlerBeforeProbing());
    return paints;
}

}  // namespace

std::optional<QString> DisplayProblem() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        //: Printed to the terminal when the program cannot start: the X or
        //: Wayland display it was given has no screen.
        return QCoreApplication::translate(
                   "wexo4::Display", "wexo4: the display has no screen to show the window on") +
               '\n';
    }
    if (!PaintsOn(*screen)) {
        //: Printed to the terminal when the program cannot start: %1 is the
        //: display's colour depth, such as 8. Keep the numbers as they are.
        return QCoreApplication::translate(
                   "wexo4::Display",
                   "wexo4: the display cannot be drawn on at %1 bits a pixel; it needs 15 or "
                   "more (for X, start the server with a depth of 16 or 24)")
                   .arg(screen->depth()) +
               '\n';
    }
    return std::nullopt;
}

}  // namespace wexo4
