#include "core/cli/quickcodes.h"
#include "modules.h"

#include <unistd.h>

using namespace tessaron;

// The launcher: it links no Qt (modules.h says why), and loads the module that
// does what the words ask.
int main(int argc, char **argv)
{
    // Started with no words, the program opens its windows: nothing to read first.
    if (argc <= 1) {
        const auto start = reinterpret_cast<StartWindowsFunction>(moduleFunction(
            kWindowsModuleFile, kStartWindowsSymbol, "the windows cannot be opened: their module"));
        return start ? start(&argc, argv) : 1;
    }
    CodesHandover handover;
    const bool streamed = asksForStreamedCodes(argc, argv, ::isatty(STDIN_FILENO) == 1);
    if (streamed && codeQuickly(STDIN_FILENO, STDOUT_FILENO, handover) == QuickCodes::Done)
        return 0;
    const auto run = reinterpret_cast<RunCommandsFunction>(moduleFunction(
        kCommandsModuleFile, kRunCommandsSymbol, "the program cannot start: its commands' module"));
    return run ? run(&argc, argv, streamed ? &handover : nullptr) : 1;
}
