/*
 * Installs one handler for the ending signals that records only the first signal caught in
 * g_caught. The destructor restores the earlier handlers. endBySignal ends the program by a
 * signal's default action.
 */
#include "core/cli/signallatch.h"

#include "core/endingsignals.h"

#include <cstdlib>
#include <unistd.h>

namespace tessaron {

namespace {

volatile std::sig_atomic_t g_caught = 0;

void onSignal(int signal)
{
    // A later SIGINT after SIGTERM leaves SIGTERM recorded.
    if (g_caught == 0)
        g_caught = signal;
}

} // namespace

SignalLatch::SignalLatch()
{
    // Cleared so that a signal noted under an earlier latch does not carry into this one.
    g_caught = 0;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        sigaction(kEndingSignals[i], &action, &m_previous[i]);
}

SignalLatch::~SignalLatch()
{
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        sigaction(kEndingSignals[i], &m_previous[i], nullptr);
}

int SignalLatch::caught()
{
    return g_caught;
}

void endBySignal(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    // Unblocked so that raise() delivers the signal at once instead of leaving it pending.
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal); // never reached: the default action ends the program
}

} // namespace tessaron
