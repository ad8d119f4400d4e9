#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace tessaron {

// Whether a process is a screen reader, told by its name (`comm`, as
// /proc/PID/comm holds it) or by its command line (`arguments`, as
// /proc/PID/cmdline holds it: a reader written in a script runs as its
// interpreter, with the script's path after it). Only readers count: a test
// driver, an on-screen keyboard or a magnifier is a client of the
// accessibility bus too, and none of them reads the windows aloud.
[[nodiscard]] bool isScreenReaderProcess(const QByteArray &comm, const QByteArrayList &arguments);

} // namespace tessaron
