#pragma once

#include "core/transfer/transfercontrol.h"

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

namespace tessaron {

// An import or an export run on a thread of its own, so that the windows keep
// repainting and answering (a screen reader's questions too) while it runs. How
// far it is comes back as a signal on the thread that started it; stop() asks
// it to stop between rows, undoing what it began. A job that is destroyed while
// it runs is stopped and waited for, so the program never ends in the middle of
// a write.
class TransferJob : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(TransferControl &control)>;

    explicit TransferJob(QObject *parent = nullptr);
    ~TransferJob() override;
    TransferJob(const TransferJob &) = delete;
    TransferJob &operator=(const TransferJob &) = delete;

    // Runs `work`, which must own or copy everything it uses; finished() follows.
    void start(Work work);
    void stop();
    [[nodiscard]] bool running() const { return m_thread != nullptr; }
    // Whether stop() was asked of the job that ran last.
    [[nodiscard]] bool stopAsked() const { return m_stop.load(); }

Q_SIGNALS:
    // How far the work is, from 0 to 100, said when it changes.
    void progressed(int percent);
    void finished();

private:
    class Control;
    void onThreadEnded();

    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop{false};
};

} // namespace tessaron
