#include "window/SessionBus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace wexo4 {

namespace {

QString MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            return QString::fromLatin1(file.readLine().trimmed());
        }
    }
    return {};
}

// dbus-launch keeps the address of a bus it started for an X display in
// ~/.dbus/session-bus/MACHINE-DISPLAY, where DISPLAY ":1.0" is "1".
bool HasBusStartedForDisplay() {
    const QString display = qEnvironmentVariable("DISPLAY").section(':', 1).section('.', 0, 0);
    const QString machine = MachineId();
    if (display.isEmpty() || machine.isEmpty()) {
        return false;
    }
    return QFileInfo::exists(
        QDir::home().filePath(QString(".dbus/session-bus/%1-%2").arg(machine, display)));
}

bool HasSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!runtime.isEmpty() && QFileInfo::exists(runtime + "/bus")) || HasBusStartedForDisplay();
}

}  // namespace

void KeepOffAbsentSessionBus() {
    if (!HasSessionBus()) {
        // libdbus's own word for "there is no session bus": it connects to
        // nothing and starts nothing.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

}  // namespace wexo4
