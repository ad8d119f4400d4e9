#pragma once

#include <array>
#include <csignal>

namespace tessaron {

// The signals that ask the program to end in order: a logout or `kill` (TERM),
// Ctrl+C (INT), and the terminal it was started from being closed (HUP). A
// command undoes what it began and ends; the windows close as on Exit.
inline constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGINT, SIGHUP};

} // namespace tessaron
