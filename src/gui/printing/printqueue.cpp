/*
 * Asks the CUPS scheduler about print queues and follows one print job. libcups is loaded at run
 * time with dlopen. Each question opens its own short-lived connection. When the library or the
 * scheduler is unavailable, every answer is empty: an unknown queue state, job id 0, or no job.
 * JobFollower polls findJob every 250 ms until the job ends or fails, its queue stops, or its
 * number of looks runs out. It then reports any fault and deletes itself.
 */
#include "gui/printing/printqueue.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <memory>

namespace tessaron {

namespace {

// Poll interval for JobFollower. The scheduler limit below applies both to connecting and to each
// reply.
constexpr int kLookEveryMs = 250;
constexpr int kSchedulerTimeoutMs = 3000;

// The printing system's library, loaded the first time a queue is asked about:
// linked, it and the two dozen libraries it brings (encryption, Kerberos, service
// discovery) were loaded before every first window, a sixth of the window's start.
// Without it every question goes unanswered, as with a scheduler that is down.
struct CupsLibrary {
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsGetJobs2) cupsGetJobs2 = nullptr;
    decltype(&::cupsFreeJobs) cupsFreeJobs = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    bool loaded = false;

    CupsLibrary()
    {
        // Never closed: its functions are used for as long as the program runs.
        void *const handle = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        const auto find = [handle](auto &function, const char *name) {
            // The function-pointer type is deduced from the member being filled, so each dlsym
            // result is cast to the matching libcups signature.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                ::dlsym(handle, name));
            return function != nullptr;
        };
        // The && chain stops at the first missing symbol and leaves the remaining pointers null.
        // `loaded` stays false, and every caller checks it before using any pointer.
        loaded = find(httpConnect2, "httpConnect2") && find(httpSetTimeout, "httpSetTimeout") &&
                 find(httpClose, "httpClose") && find(cupsServer, "cupsServer") &&
                 find(ippPort, "ippPort") && find(cupsEncryption, "cupsEncryption") &&
                 find(cupsGetJobs2, "cupsGetJobs2") && find(cupsFreeJobs, "cupsFreeJobs") &&
                 find(cupsGetNamedDest, "cupsGetNamedDest") &&
                 find(cupsGetOption, "cupsGetOption") && find(cupsFreeDests, "cupsFreeDests");
    }
};

const CupsLibrary &cups()
{
    // A function-local static, so dlopen runs once on first use, and C++ makes that first
    // initialisation thread-safe.
    static const CupsLibrary library;
    return library;
}

// A connection of its own to the scheduler, with a short time limit: a scheduler
// that hangs must not hold the windows for long.
struct Connection {
    http_t *http = nullptr;
    Connection()
    {
        const CupsLibrary &library = cups();
        if (!library.loaded)
            return;
        // The connection is blocking (the 1) with a 3000 ms limit. httpSetTimeout takes seconds,
        // so the same limit becomes 3.0.
        http = library.httpConnect2(library.cupsServer(), library.ippPort(), nullptr, AF_UNSPEC,
                                    library.cupsEncryption(), 1, kSchedulerTimeoutMs, nullptr);
        if (http)
            library.httpSetTimeout(http, kSchedulerTimeoutMs / 1000.0, nullptr, nullptr);
    }
    ~Connection()
    {
        if (http)
            cups().httpClose(http);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
};

struct Jobs {
    cups_job_t *list = nullptr;
    int count = 0;
    Jobs(http_t *http, const QString &queue)
    {
        count = cups().cupsGetJobs2(http, &list, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        // A negative count is treated as no jobs, so the loops over the list run zero times.
        if (count < 0)
            count = 0;
    }
    ~Jobs() { cups().cupsFreeJobs(count, list); }
    Jobs(const Jobs &) = delete;
    Jobs &operator=(const Jobs &) = delete;
};

// Pending and held jobs both count as waiting. Any value not listed maps to Unknown.
JobState stateOf(ipp_jstate_t state)
{
    switch (state) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
        return JobState::Waiting;
    case IPP_JSTATE_PROCESSING:
        return JobState::Printing;
    case IPP_JSTATE_STOPPED:
        return JobState::Stopped;
    case IPP_JSTATE_CANCELED:
        return JobState::Cancelled;
    case IPP_JSTATE_ABORTED:
        return JobState::Aborted;
    case IPP_JSTATE_COMPLETED:
        return JobState::Completed;
    }
    return JobState::Unknown;
}

} // namespace

QueueState queueState(const QString &queue)
{
    Connection connection;
    if (!connection.http)
        return {};
    const CupsLibrary &library = cups();
    cups_dest_t *dest =
        library.cupsGetNamedDest(connection.http, queue.toUtf8().constData(), nullptr);
    if (!dest)
        return {};
    QueueState state;
    state.known = true;
    const char *printerState =
        library.cupsGetOption("printer-state", dest->num_options, dest->options);
    // The printer state arrives as text. It is parsed as an integer and compared with IPP's
    // stopped state.
    state.stopped = printerState && QByteArray(printerState).toInt() == IPP_PSTATE_STOPPED;
    const char *accepting =
        library.cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // A missing option counts as accepting. Only the literal "false" means the queue refuses jobs.
    state.accepting = !accepting || qstrcmp(accepting, "false") != 0;
    library.cupsFreeDests(1, dest);
    return state;
}

int lastJobId(const QString &queue)
{
    Connection connection;
    if (!connection.http)
        return 0;
    // Declared after `connection`, so it is destroyed first and its list is freed while the
    // connection is still open.
    const Jobs jobs(connection.http, queue);
    int last = 0;
    // The highest id among jobs in any state. The result is 0 when there are no jobs or no
    // connection.
    for (int i = 0; i < jobs.count; ++i)
        last = std::max(last, jobs.list[i].id);
    return last;
}

JobInfo findJob(const QString &queue, int afterId, const QString &title)
{
    Connection connection;
    if (!connection.http)
        return {};
    const Jobs jobs(connection.http, queue);
    JobInfo found;
    for (int i = 0; i < jobs.count; ++i) {
        const cups_job_t &job = jobs.list[i];
        // Picks the lowest id above afterId with exactly the given title. With afterId 40 and jobs
        // 41 "a", 43 "t" and 42 "t", looking for "t" returns 42.
        if (job.id <= afterId || QString::fromUtf8(job.title) != title)
            continue;
        if (found.id == 0 || job.id < found.id)
            found = {job.id, stateOf(job.state)};
    }
    return found;
}

JobFollower::JobFollower(const QString &queue, int afterId, const QString &title,
                         JobFaultReport report, int followForMs)
    : m_queue(queue), m_afterId(afterId), m_title(title), m_report(std::move(report)),
      m_looksLeft(std::max(1, followForMs / kLookEveryMs))
{
    connect(&m_timer, &QTimer::timeout, this, &JobFollower::look);
    m_timer.start(kLookEveryMs);
}

void JobFollower::look()
{
    --m_looksLeft;
    // Once a job has been seen, the search starts just below its id, so the same job is found
    // again instead of a later one with the same title. For example, m_jobId 57 searches above 56
    // and finds 57.
    const JobInfo job = findJob(m_queue, m_jobId > 0 ? m_jobId - 1 : m_afterId, m_title);
    if (job.id > 0)
        m_jobId = job.id;
    switch (job.state) {
    case JobState::Stopped:
        return finish(JobFault::Stopped);
    case JobState::Aborted:
        return finish(JobFault::Aborted);
    case JobState::Cancelled:
        return finish(JobFault::Cancelled);
    case JobState::Completed:
        return finish(std::nullopt);
    case JobState::Waiting:
        // A queue whose device fails stops itself and keeps the job waiting.
        if (queueState(m_queue).stopped)
            return finish(JobFault::PrinterStopped);
        break;
    case JobState::Printing:
    case JobState::Unknown:
        break;
    }
    // Checked only when the state was not final, since final states return earlier. Running out of
    // looks ends the follow without reporting anything.
    if (m_looksLeft <= 0)
        finish(std::nullopt);
}

void JobFollower::finish(std::optional<JobFault> fault)
{
    // The timer is stopped first, so no further look runs. deleteLater only takes effect once
    // control returns to the event loop, so m_queue is still valid for the report. Completion and
    // running out of looks report nothing.
    m_timer.stop();
    deleteLater();
    if (fault && m_report)
        m_report(*fault, m_queue);
}

} // namespace tessaron
