#pragma once

#include <string>

// The program is a small launcher with no Qt, and two modules that it loads:
//
// - the commands' module, tessaron-commands.so (Qt Core and Qt Sql), for every
//   command and for reading the command line: a command starts as a program on
//   Qt Core alone does, and `--codes -` (coded by the launcher until a line needs
//   more than the quick way) loads no library of its own at all;
// - the windows' module, tessaron-windows.so (Qt's window, printing and D-Bus
//   libraries), loaded only when a window is to open, straight from the launcher
//   when the program is started with no words.
//
// Both stand beside the program in a build, and in TESSARON_MODULE_DIR (a path
// relative to the program's folder) once installed.

namespace tessaron {

struct CodesHandover;

inline constexpr char kCommandsModuleFile[] = "tessaron-commands.so";
inline constexpr char kWindowsModuleFile[] = "tessaron-windows.so";

// The one function each module exports. Each returns the program's exit status.
// argc stays alive for as long as the application, as Qt asks.
inline constexpr char kRunCommandsSymbol[] = "tessaron_run_commands";
inline constexpr char kStartWindowsSymbol[] = "tessaron_start_windows";
extern "C" {
// Runs what the words ask for; `handover`, when given, is the rest of a
// `--codes -` that the launcher began.
using RunCommandsFunction = int (*)(int *argc, char **argv, const CodesHandover *handover);
using StartWindowsFunction = int (*)(int *argc, char **argv);
}

// The function `symbol` of the module `file`, loaded once and never closed (the
// application's objects and exit handlers live in it). When it cannot be had,
// says so on standard error, `what` first ("the windows cannot be opened: their
// module"), then the loader's own words for each place tried, and gives nothing.
[[nodiscard]] void *moduleFunction(const char *file, const char *symbol, const char *what);

// The folder the program stands in, as the application object would give it.
[[nodiscard]] std::string programFolder();

} // namespace tessaron
