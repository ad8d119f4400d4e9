#include "core/cli/commandline.h"
#include "core/cli/runcommand.h"
#include "core/text/printable.h"
#include "core/version.h"
#include "windowsmodule.h"

#include <QCoreApplication>
#include <QString>

#include <clocale>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>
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

// The folder the program stands in, as the application object would give it.
std::filesystem::path programFolder()
{
    std::error_code failed;
    return std::filesystem::read_symlink("/proc/self/exe", failed).parent_path();
}

// Loads the windows' module (beside the program in a build, in its installed
// folder otherwise) and runs the desktop program from it. A module that is
// missing or broken is said, with the loader's own words for each place tried.
int startWindows(int *argc, char **argv)
{
    const std::filesystem::path programDir = programFolder();
    QString said = QStringLiteral("tessaron: the windows cannot be opened: their module is "
                                  "missing or damaged; reinstalling the program mends it.\n");
    for (const std::filesystem::path &dir : {programDir, programDir / TESSARON_WINDOWS_DIR}) {
        const std::filesystem::path module = (dir / kWindowsModuleFile).lexically_normal();
        if (void *handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            // Never closed: the application's objects and exit handlers live in it.
            if (auto start =
                    reinterpret_cast<StartWindowsFunction>(::dlsym(handle, kStartWindowsSymbol)))
                return start(argc, argv);
        }
        said += QStringLiteral("    ") + printableBytes(::dlerror(), kPathEchoLimit) + u'\n';
    }
    std::fputs(said.toLocal8Bit().constData(), stderr);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("tessaron"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    const CommandLineRequest request =
        parseCommandLine(argumentsOf(argc, argv), ::isatty(STDIN_FILENO) == 1);
    if (request.action == CommandLineRequest::Action::StartDesktop)
        return startWindows(&argc, argv);
    // A command needs no application object: it runs no event loop, and making one
    // (its locale, its event dispatcher, its library state) costs a tenth of the
    // command's start and a megabyte of memory. The C library takes the user's
    // locale, as the application object would have it do.
    std::setlocale(LC_ALL, "");
    return runCommand(request, decodeBytes(programFolder().c_str()),
                      {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
}
