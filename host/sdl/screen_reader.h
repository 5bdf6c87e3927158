#pragma once
// Whether the desktop's screen reader runs, as the accessibility bus tells
// every program on any desktop: the ScreenReaderEnabled property of
// org.a11y.Status, which the service org.a11y.Bus serves at /org/a11y/bus on
// the session bus. The bus's client library (libdbus-1) is loaded only for
// the question, as the speech library is only when speech is wanted (the
// window system's support in SDL has usually loaded it already), and no
// program is started for it: no shell, no bus, no service.

#include <optional>
#include <string>

namespace sdl {

// Where the session bus listens: $DBUS_SESSION_BUS_ADDRESS when it is set,
// else the user's bus socket in $XDG_RUNTIME_DIR ("bus") when there is one;
// none outside a desktop session.
std::optional<std::string> sessionBusAddress(const std::optional<std::string>& busVariable,
                                             const std::optional<std::string>& runtimeDirectory,
                                             bool (*isSocket)(const std::string& path));

// Asks the bus at the address whether a screen reader runs. False when the
// library, the bus or the service is missing, or the answer is no boolean.
bool screenReaderEnabled(const std::string& busAddress);

// The two for this process: whether the desktop's screen reader runs.
bool desktopScreenReaderOn();

}  // namespace sdl
