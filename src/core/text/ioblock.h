#pragma once

#include <cstddef>

namespace tessaron {

// How many bytes the program reads or writes at a time, of a file, a pipe or a
// terminal: enough that the system call costs nothing beside the work on the
// bytes, few enough to stay in a processor's cache.
inline constexpr std::size_t kIoBlock = 64 * 1024;

} // namespace tessaron
