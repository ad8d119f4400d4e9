#pragma once

// The windows are a module of their own, which the program loads only when it is
// to open one: a command that opens no window then starts without loading Qt's
// window, printing and D-Bus libraries and binding their symbols, which cost it
// three times the start of a program on Qt Core alone.

// The module's file: beside the program in a build, in TESSARON_WINDOWS_DIR (a path
// relative to the program's folder) once installed.
inline constexpr char kWindowsModuleFile[] = "tessaron-windows.so";

// The one function the module exports: it runs the desktop program and returns its
// exit status. argc stays alive for as long as the application, as Qt asks.
inline constexpr char kStartWindowsSymbol[] = "tessaron_start_windows";
extern "C" {
using StartWindowsFunction = int (*)(int *argc, char **argv);
}
