/*
 * Carries an ending signal from its handler into the event loop through a socket pair: the handler
 * writes a byte to one end, and a notifier on the other end reads it and emits
 * terminationRequested. The two descriptors sit in a file-level array that the handler and the
 * watcher share.
 */
#include "gui/app/terminationwatcher.h"

#include "core/endingsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tessaron {

namespace {

// -1 means no pair was made; the destructor closes descriptors only otherwise.
int g_fds[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_fds[0], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent)
{
    // When the pair cannot be made, no handler is installed and the signals keep their usual
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(g_fds[1], &byte, 1);
        Q_EMIT terminationRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kEndingSignals)
        sigaction(signal, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    // The default actions come back before the descriptors close, so no handler writes to a closed
    // end.
    for (int signal : kEndingSignals)
        std::signal(signal, SIG_DFL);
    if (g_fds[0] >= 0) {
        ::close(g_fds[0]);
        ::close(g_fds[1]);
        g_fds[0] = g_fds[1] = -1;
    }
}

} // namespace tessaron
