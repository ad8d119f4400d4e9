#pragma once

#include <QObject>

class QSocketNotifier;

namespace tessaron {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, a Ctrl+C in the terminal, the
// terminal closed) into an orderly end: the signal handler only writes a byte, and the event loop
// reacts.
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

    // Whether a signal has asked the program to end, for work that runs without
    // the event loop and must stop between two steps.
    [[nodiscard]] static bool requested();

Q_SIGNALS:
    void terminationRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tessaron
