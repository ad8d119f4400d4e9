#include "core/cli/failedoutput.h"

#include "core/text/printable.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace tessaron {

int endAfterFailedOutput(const OutputSink &sink)
{
    if (sink.error() == EPIPE) {
        // The program may have been started with SIGPIPE ignored; the reader is
        // gone either way, and the status says so as it would for any program.
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
    const QByteArray line = QStringLiteral("tessaron: cannot write %1: %2\n")
                                .arg(printable(sink.what(), kPathEchoLimit),
                                     QString::fromLocal8Bit(std::strerror(sink.error())))
                                .toLocal8Bit();
    (void)writeAllTo(STDERR_FILENO, {line.constData(), std::size_t(line.size())});
    return 1;
}

} // namespace tessaron
