#include "core/cli/codestream.h"

#include "core/cli/codelines.h"
#include "core/cli/commandline.h"
#include "core/cli/failedoutput.h"
#include "core/coding/namecheck.h"
#include "core/text/ioblock.h"
#include "core/text/printable.h"
#include "core/transfer/outputsink.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tessaron {

namespace {

constexpr qsizetype kBufferSize = qsizetype(kIoBlock);

class LineCoder {
public:
    LineCoder(int output, int errors, std::int64_t linesTaken)
        : m_output(output, QStringLiteral("standard output")),
          m_errors(errors, QStringLiteral("standard error")), m_number(linesTaken)
    {
        m_pending.resize(kBufferSize + qsizetype(kCodeLinesRoom));
    }

    // Lines coded before, which go out ahead of any other.
    void putFirst(const std::vector<char> &lines)
    {
        m_output << std::string_view(lines.data(), lines.size());
    }

    // One whole line, without its line feed; `overlong` when it was cut.
    void take(std::string_view line, bool overlong)
    {
        ++m_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Nearly every line is a plain name: coded from its bytes, with no text made.
        if (!overlong && code(line))
            return;
        const QString name = decodeBytes(QByteArrayView(line.data(), qsizetype(line.size())));
        const std::optional<QString> reason =
            overlong ? QStringLiteral("the line is longer than %1 bytes").arg(kMaxNameLineBytes)
                     : refusalReason(name);
        if (!reason) {
            const QByteArray kept = name.toLatin1();
            if (code({kept.constData(), std::size_t(kept.size())}))
                return;
        }
        m_refused = true;
        flush(); // the refusal follows the names before it
        m_errors << QStringLiteral("tessaron: line %1: %2\n")
                        .arg(m_number)
                        .arg(refusalLine(
                            name, reason.value_or(QStringLiteral("the name cannot be coded"))));
        m_errors.flush();
    }

    bool flush()
    {
        m_output << std::string_view(m_pending.constData(), std::size_t(m_used));
        m_used = 0;
        return m_output.flush();
    }
    [[nodiscard]] bool refused() const { return m_refused; }
    [[nodiscard]] bool finish()
    {
        flush();
        return m_output.finish();
    }
    [[nodiscard]] const OutputSink &output() const { return m_output; }

private:
    // The lines of a name the rule keeps, after those before it; false for any
    // other name, which is left to the check.
    bool code(std::string_view name)
    {
        char *const end = writeKeptNameLines(m_pending.data() + m_used, name);
        if (!end)
            return false;
        m_used = end - m_pending.constData();
        if (m_used >= kBufferSize)
            flush();
        return true;
    }

    OutputSink m_output;
    OutputSink m_errors;
    std::int64_t m_number = 0;
    bool m_refused = false;
    // Room for a block of lines and the lines of one more name; m_used of it is
    // written.
    QByteArray m_pending;
    qsizetype m_used = 0;
};

// Splits bytes into lines, whichever reads they come in, for the coder.
class LineSplitter {
public:
    explicit LineSplitter(LineCoder &coder) : m_coder(coder) {}

    void feed(const char *at, const char *end)
    {
        while (at < end) {
            const char *feed = static_cast<const char *>(memchr(at, '\n', size_t(end - at)));
            const char *stop = feed ? feed : end;
            if (!feed) {
                keep(at, stop);
                break;
            }
            // A whole line in the buffer is coded where it stands.
            if (m_line.isEmpty() && !m_overlong) {
                m_coder.take({at, std::size_t(stop - at)}, stop - at > kMaxNameLineBytes);
            } else {
                keep(at, stop);
                m_coder.take({m_line.constData(), std::size_t(m_line.size())}, m_overlong);
                m_line.clear();
                m_overlong = false;
            }
            at = feed + 1;
        }
    }

    // The input has ended: a last line without its line feed is a line too.
    void end()
    {
        if (!m_line.isEmpty() || m_overlong)
            m_coder.take({m_line.constData(), std::size_t(m_line.size())}, m_overlong);
    }

private:
    // Up to kMaxNameLineBytes of a line that goes on past these bytes.
    void keep(const char *at, const char *stop)
    {
        const qsizetype room = kMaxNameLineBytes - m_line.size();
        m_overlong = m_overlong || stop - at > room;
        m_line.append(at, std::min<qsizetype>(stop - at, room));
    }

    LineCoder &m_coder;
    QByteArray m_line;
    bool m_overlong = false;
};

} // namespace

int streamCodes(int input, int output, int errors)
{
    CodesHandover rest;
    if (codeQuickly(input, output, rest) == QuickCodes::Done)
        return 0;
    return continueCodes(input, output, errors, rest);
}

int continueCodes(int input, int output, int errors, const CodesHandover &rest)
{
    LineCoder coder(output, errors, rest.linesTaken);
    coder.putFirst(rest.output);
    LineSplitter lines(coder);
    lines.feed(rest.input.data(), rest.input.data() + rest.input.size());
    char buffer[kBufferSize];
    while (!rest.inputEnded) {
        // Whatever is coded goes out before the program waits for more input.
        if (!coder.flush())
            return endAfterFailedOutput(coder.output());
        const ssize_t got = ::read(input, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        lines.feed(buffer, buffer + got);
    }
    lines.end();
    if (!coder.finish())
        return endAfterFailedOutput(coder.output());
    return coder.refused() ? kExitUsage : 0;
}

} // namespace tessaron
