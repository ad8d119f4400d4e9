#include "core/transfer/importinput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessaron {

namespace {

// How long one wait for a pipe's bytes lasts before a stop is asked about.
constexpr int kStallWaitMs = 100;

// A descriptor handed over non-blocking says itself that it will not wait: its
// reads are taken as they come, and one that finds nothing fails.
bool mayStall(int fd)
{
    struct stat info = {};
    const int flags = ::fcntl(fd, F_GETFL);
    return (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) && flags >= 0 &&
           (flags & O_NONBLOCK) == 0;
}

} // namespace

ImportInput::ImportInput(int fd, std::function<bool()> stopAsked)
    : m_fd(fd), m_stopAsked(std::move(stopAsked)), m_mayStall(mayStall(fd)),
      m_buffer(std::make_unique<char[]>(kBlock))
{
}

ImportInput::Read ImportInput::readMore()
{
    if (m_stopAsked && m_stopAsked())
        return Read::Interrupted;
    if (m_mayStall) {
        pollfd wait = {.fd = m_fd, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&wait, 1, kStallWaitMs);
        // Nothing yet: the caller asks whether to stop, and comes back.
        if (ready == 0 || (ready < 0 && errno == EINTR))
            return Read::Interrupted;
    }
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == kBlock)
        return Read::More; // full already: the reader takes before it asks again
    if (m_utf16)
        return decodeMore();
    const ssize_t got = ::read(m_fd, m_buffer.get() + m_end, kBlock - m_end);
    if (got < 0) {
        if (errno == EINTR)
            return Read::Interrupted;
        m_errno = errno;
        return Read::Failed;
    }
    if (got == 0)
        return Read::End;
    m_end += std::size_t(got);
    m_read += got;
    return Read::More;
}

ImportInput::Read ImportInput::fill(std::size_t bytes)
{
    while (m_end - m_begin < bytes && m_end - m_begin < kBlock) {
        const Read read = readMore();
        if (read != Read::More)
            return read;
    }
    return Read::More;
}

void ImportInput::decodeFromUtf16(bool bigEndian)
{
    m_utf16.emplace(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    m_undecoded = QByteArray(m_buffer.get() + m_begin, qsizetype(m_end - m_begin));
    m_begin = m_end = 0;
}

ImportInput::Read ImportInput::decodeMore()
{
    // Two bytes of UTF-16 make at most three of UTF-8: no more is decoded than fits.
    const std::size_t room = (kBlock - m_end) / 3 * 2;
    if (room == 0)
        return Read::More;
    if (m_undecoded.isEmpty()) {
        m_undecoded.resize(qsizetype(room));
        const ssize_t got = ::read(m_fd, m_undecoded.data(), room);
        if (got < 0) {
            m_undecoded.clear();
            if (errno == EINTR)
                return Read::Interrupted;
            m_errno = errno;
            return Read::Failed;
        }
        m_undecoded.resize(got);
        if (got == 0)
            return Read::End; // a lone last byte is no character
        m_read += got;
    }
    const qsizetype taken = std::min<qsizetype>(m_undecoded.size(), qsizetype(room));
    const QString text = m_utf16->decode(QByteArrayView(m_undecoded).first(taken));
    const QByteArray utf8 = text.toUtf8();
    m_undecoded.remove(0, taken);
    std::memcpy(m_buffer.get() + m_end, utf8.constData(), std::size_t(utf8.size()));
    m_end += std::size_t(utf8.size());
    return Read::More;
}

} // namespace tessaron
