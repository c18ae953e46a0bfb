#pragma once

#include <QString>
#include <chrono>

namespace wexo4 {

// Qt asks for the session bus as the window is made (for a global menu bar
// and for the screen reader's bridge), and waits for it without end: a bus
// whose daemon is stopped, or a socket that never answers, would keep the
// window from ever appearing. Where no bus is named, libdbus would start
// one of its own through dbus-launch, which outlives the program and writes
// under ~/.dbus, and it takes a stale address that dbus-launch left there,
// or a plain file in the runtime directory, for a bus.
//
// So before the application is made, the bus is looked for as libdbus
// would, named by the environment, a socket at the user's runtime directory
// or the address dbus-launch keeps for this display, and asked, within
// AnswerTime, to begin a connection. A bus that answers is named to libdbus
// as found; where there is none, or it does not answer, libdbus is told
// that there is none, and the program goes without it (and without the
// desktop's menu integration and the screen reader's bridge) rather than
// wait.
inline constexpr std::chrono::milliseconds BusAnswerTime{500};

void KeepOffAbsentSessionBus();

// Whether the bus at a D-Bus address answers within the time: a unix
// socket, by path or abstract name, that replies to the first line of the
// authentication. An address of another transport is taken as it is.
[[nodiscard]] bool BusAnswers(const QString& address, std::chrono::milliseconds time);

}  // namespace wexo4
