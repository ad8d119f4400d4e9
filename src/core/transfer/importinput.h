#pragma once

#include "core/text/ioblock.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace tessaron {

// A file read in blocks of a fixed size, for readers that take it a byte at a
// time and keep nothing of it themselves: memory stays the same whatever the file
// holds, a gigabyte on one line or /dev/zero. A file in UTF-16 is handed on as
// UTF-8, block by block, once the reader has seen its byte-order mark.
class ImportInput {
public:
    // `stopAsked`, when given, is asked before each block is read: a file that
    // always has more to give (a pipe from /dev/zero) never makes a reader come
    // back to where a stop is looked at, so the input itself looks.
    explicit ImportInput(int fd, std::function<bool()> stopAsked = {});

    enum class Read {
        More,        // more bytes are available
        End,         // the end of the file
        Failed,      // the read failed: error() says why
        Interrupted, // a signal broke the read off, a pipe held nothing for a while, or
                     // a stop was asked for; the caller decides whether to go on
    };

    // The bytes read and not yet taken.
    [[nodiscard]] std::string_view available() const
    {
        return {m_buffer.get() + m_begin, m_end - m_begin};
    }
    void take(std::size_t bytes) { m_begin += bytes; }
    // Reads the next block, keeping the bytes not yet taken in front of it.
    [[nodiscard]] Read readMore();
    // Reads until at least `bytes` are available, the end, or a failure.
    [[nodiscard]] Read fill(std::size_t bytes);
    [[nodiscard]] int error() const { return m_errno; }
    // From here on the file is UTF-16 (its byte-order mark taken already), of
    // the byte order given: what is available now and all that follows are
    // handed on as UTF-8.
    void decodeFromUtf16(bool bigEndian);
    // How many bytes have been read from the file so far.
    [[nodiscard]] qint64 bytesRead() const { return m_read; }

    static constexpr std::size_t kBlock = kIoBlock;

private:
    int m_fd;
    std::function<bool()> m_stopAsked;
    // A pipe or a terminal may hold back its bytes for ever: it is waited on a
    // while at a time, so that a stop is heard between the waits.
    bool m_mayStall = false;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    int m_errno = 0;
    qint64 m_read = 0;
    // For a UTF-16 file: its decoder, and bytes read but not yet decoded.
    std::optional<QStringDecoder> m_utf16;
    QByteArray m_undecoded;

    [[nodiscard]] Read decodeMore();
};

// A reader's own answer for a read that stops it (a failure, a signal); nothing
// for more bytes or the end, which each reader meets in its own way.
template <class Next> [[nodiscard]] constexpr std::optional<Next> stopOn(ImportInput::Read read)
{
    if (read == ImportInput::Read::Failed)
        return Next::Failed;
    if (read == ImportInput::Read::Interrupted)
        return Next::Interrupted;
    return std::nullopt;
}

} // namespace tessaron
