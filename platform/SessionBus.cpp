#include "platform/SessionBus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace wexo4 {

namespace {

using Clock = std::chrono::steady_clock;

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
// ~/.dbus/session-bus/MACHINE-DISPLAY, where DISPLAY ":1.0" is "1", as a
// line DBUS_SESSION_BUS_ADDRESS='address'.
std::optional<QString> AddressStartedForDisplay() {
    const QString display = qEnvironmentVariable("DISPLAY").section(':', 1).section('.', 0, 0);
    const QString machine = MachineId();
    if (display.isEmpty() || machine.isEmpty()) {
        return std::nullopt;
    }
    QFile file(QDir::home().filePath(QString(".dbus/session-bus/%1-%2").arg(machine, display)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    constexpr QByteArrayView key = "DBUS_SESSION_BUS_ADDRESS=";
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.startsWith(key)) {
            QByteArray address = line.mid(key.size());
            if (address.size() >= 2 && address.startsWith('\'') && address.endsWith('\'')) {
                address = address.mid(1, address.size() - 2);
            }
            return QString::fromLocal8Bit(address);
        }
    }
    return std::nullopt;
}

// The user's bus at the runtime directory, as libdbus takes it: a socket
// the user owns.
std::optional<QString> RuntimeBusAddress() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray path = runtime + "/bus";
    struct stat status {};
    if (stat(path.constData(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
        status.st_uid != getuid()) {
        return std::nullopt;
    }
    return "unix:path=" + QString::fromLocal8Bit(path);
}

std::optional<QString> SessionBusAddress() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    }
    if (auto runtime = RuntimeBusAddress()) {
        return runtime;
    }
    return AddressStartedForDisplay();
}

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}

bool Ready(int socket, short events, Clock::time_point deadline) {
    pollfd watched{socket, events, 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, MillisecondsLeft(deadline));
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (watched.revents & events) != 0;
}

// Connects to the socket and sends the line that begins every connection's
// authentication; any bus replies at once, with the ways it takes.
bool SocketAnswers(const sockaddr_un& place, socklen_t length, Clock::time_point deadline) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own type
    const auto* address = reinterpret_cast<const sockaddr*>(&place);
    bool answers = connect(socket, address, length) == 0 ||
                   (errno == EINPROGRESS && Ready(socket, POLLOUT, deadline));
    int error = 0;
    socklen_t errorLength = sizeof error;
    answers = answers && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0 &&
              error == 0;
    constexpr std::string_view begin{"\0AUTH\r\n", 7};
    answers = answers && send(socket, begin.data(), begin.size(), MSG_NOSIGNAL) ==
                             static_cast<ssize_t>(begin.size());
    char reply = 0;
    answers = answers && Ready(socket, POLLIN, deadline) && recv(socket, &reply, 1, 0) == 1;
    close(socket);
    return answers;
}

// The value of a key in one address's "key=value,..." list, unescaped.
std::optional<QByteArray> Value(const QString& keys, const QString& key) {
    for (const QString& pair : keys.split(',')) {
        if (pair.startsWith(key + '=')) {
            return QByteArray::fromPercentEncoding(pair.mid(key.size() + 1).toLatin1());
        }
    }
    return std::nullopt;
}

// One entry of an address: a unix socket is asked; another transport, which
// libdbus may reach without waiting on a socket of ours, is taken as it is.
bool EntryAnswers(const QString& entry, Clock::time_point deadline) {
    const QString transport = entry.section(':', 0, 0);
    const QString keys = entry.section(':', 1);
    if (transport == "disabled" || transport == "autolaunch") {
        return false;
    }
    if (transport != "unix") {
        return true;
    }
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    const std::optional<QByteArray> path = Value(keys, "path");
    const std::optional<QByteArray> abstract = Value(keys, "abstract");
    const QByteArray name = path.value_or(abstract.value_or(QByteArray()));
    // The abstract name begins after a zero byte.
    const std::size_t offset = path ? 0 : 1;
    if ((!path && !abstract) || name.isEmpty() ||
        offset + static_cast<std::size_t>(name.size()) >= sizeof place.sun_path) {
        return false;
    }
    const auto size = static_cast<std::size_t>(name.size());
    std::memcpy(&place.sun_path[offset], name.constData(), size);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + size);
    return SocketAnswers(place, length, deadline);
}

}  // namespace

bool BusAnswers(const QString& address, std::chrono::milliseconds time) {
    const Clock::time_point deadline = Clock::now() + time;
    const QStringList entries = address.split(';', Qt::SkipEmptyParts);
    return std::any_of(entries.begin(), entries.end(),
                       [deadline](const QString& entry) { return EntryAnswers(entry, deadline); });
}

void KeepOffAbsentSessionBus() {
    const std::optional<QString> address = SessionBusAddress();
    if (address && BusAnswers(*address, BusAnswerTime)) {
        // Named, so that libdbus looks nowhere else.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address->toLocal8Bit());
        return;
    }
    // libdbus's own word for "there is no session bus": it connects to
    // nothing and starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace wexo4
