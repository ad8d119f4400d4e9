#pragma once

namespace tessaron {

// Whether a screen reader listens to the program now: the desktop says one is
// on (the accessibility bus's ScreenReaderEnabled, which GNOME sets when its
// reader is turned on), or a screen reader is among the clients of the
// accessibility bus (an Orca started by hand sets nothing). Any other client of
// the bus (a test driver, an on-screen keyboard, a magnifier) is not one. Asks
// the session and accessibility buses, a few milliseconds' work: ask it when
// the answer is needed, not often.
[[nodiscard]] bool screenReaderListens();

} // namespace tessaron
