#pragma once

namespace wexo4 {

// Qt asks for the session bus as the window is made (for a global menu bar
// and for the screen reader's bridge). Where there is none, libdbus would
// start one of its own through dbus-launch, which outlives the program and
// writes under ~/.dbus. Where the environment names no bus, none waits at
// the user's runtime directory and dbus-launch has started none for this
// display, this tells libdbus that there is none; a bus that exists is used
// as before. Called before the application is made.
void KeepOffAbsentSessionBus();

}  // namespace wexo4
