/*
 * Sends bytes to a descriptor and keeps the first failure. writeAllTo loops over short writes.
 * writeNow records the first errno it meets and drops every later byte. flush empties the pending
 * buffer through writeNow, and finish flushes and then closes the descriptor once.
 */
#include "core/transfer/outputsink.h"

#include <cerrno>
#include <unistd.h>

namespace tessaron {

int writeAllTo(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A write that reports no bytes would never advance, so it is turned into EIO and the loop
        // ends.
        if (written == 0)
            return EIO;
        done += std::size_t(written);
    }
    return 0;
}

OutputSink::OutputSink(int fd, QString what) : m_fd(fd), m_what(std::move(what))
{
    m_pending.reserve(kBlock * 2);
}

void OutputSink::writeNow(std::string_view bytes)
{
    if (m_errno == 0 && !bytes.empty())
        m_errno = writeAllTo(m_fd, bytes);
}

bool OutputSink::flush()
{
    writeNow({m_pending.constData(), std::size_t(m_pending.size())});
    m_pending.resize(0); // keeps its room for what comes next
    return m_errno == 0;
}

bool OutputSink::finish()
{
    flush();
    // Setting m_fd to -1 means a second finish closes nothing. A close broken by a signal is not
    // counted as a failure.
    if (m_fd >= 0) {
        if (::close(m_fd) != 0 && m_errno == 0 && errno != EINTR)
            m_errno = errno;
        m_fd = -1;
    }
    return m_errno == 0;
}

} // namespace tessaron
