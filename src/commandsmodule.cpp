#include "core/cli/codestream.h"
#include "core/cli/commandline.h"
#include "core/cli/runcommand.h"
#include "core/text/printable.h"
#include "core/version.h"
#include "modules.h"

#include <QCoreApplication>
#include <QString>

#include <clocale>
#include <unistd.h>

using namespace tessaron;

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(decodeBytes(argv[i]));
    return arguments;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
tessaron_run_commands(int *argc, char **argv, const CodesHandover *handover)
{
    // Checked against the type the launcher calls through, so that the two cannot part.
    [[maybe_unused]] constexpr RunCommandsFunction checked = &tessaron_run_commands;
    // A command needs no application object: it runs no event loop, and making one
    // (its locale, its event dispatcher, its library state) costs a tenth of the
    // command's start and a megabyte of memory. The C library takes the user's
    // locale, as the application object would have it do.
    std::setlocale(LC_ALL, "");
    if (handover)
        return continueCodes(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, *handover);
    nameTheProgram();
    const CommandLineRequest request =
        parseCommandLine(argumentsOf(*argc, argv), ::isatty(STDIN_FILENO) == 1);
    if (request.action == CommandLineRequest::Action::StartDesktop) {
        const auto start = reinterpret_cast<StartWindowsFunction>(moduleFunction(
            kWindowsModuleFile, kStartWindowsSymbol, "the windows cannot be opened: their module"));
        return start ? start(argc, argv) : 1;
    }
    return runCommand(request, decodeBytes(programFolder().c_str()),
                      {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
}
