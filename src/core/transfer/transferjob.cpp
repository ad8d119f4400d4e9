#include "core/transfer/transferjob.h"

#include <QPointer>
#include <QThread>

#include <algorithm>

namespace tessaron {

// Answers the work from the job's flag, and sends how far it is to the job's
// thread, once for each percent.
class TransferJob::Control final : public TransferControl {
public:
    explicit Control(TransferJob *job) : m_job(job), m_stop(job->m_stop) {}

    [[nodiscard]] bool stopRequested() override { return m_stop.load(std::memory_order_relaxed); }
    [[nodiscard]] bool showsProgress() const override { return true; }
    void progress(qint64 done, qint64 total) override
    {
        if (total <= 0)
            return;
        const int percent = int(std::clamp<qint64>(done * 100 / total, 0, 100));
        if (percent == m_sent)
            return;
        m_sent = percent;
        // The job outlives its thread: its destructor waits for it.
        QMetaObject::invokeMethod(
            m_job, [job = m_job, percent] { Q_EMIT job->progressed(percent); },
            Qt::QueuedConnection);
    }

private:
    TransferJob *m_job;
    std::atomic<bool> &m_stop;
    int m_sent = -1;
};

TransferJob::TransferJob(QObject *parent) : QObject(parent) {}

TransferJob::~TransferJob()
{
    if (!m_thread)
        return;
    m_stop = true;
    m_thread->wait();
    delete m_thread;
}

void TransferJob::start(Work work)
{
    Q_ASSERT(!m_thread);
    m_stop = false;
    m_thread = QThread::create([this, work = std::move(work)] {
        Control control(this);
        work(control);
    });
    connect(m_thread, &QThread::finished, this, &TransferJob::onThreadEnded);
    m_thread->start();
}

void TransferJob::stop()
{
    m_stop = true;
}

void TransferJob::onThreadEnded()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    Q_EMIT finished();
}

} // namespace tessaron
