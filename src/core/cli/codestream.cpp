#include "core/cli/codestream.h"

#include "core/cli/codelines.h"
#include "core/cli/commandline.h"
#include "core/cli/failedoutput.h"
#include "core/coding/namecheck.h"
#include "core/text/printable.h"
#include "core/transfer/outputsink.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tessaron {

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;

class LineCoder {
public:
    LineCoder(int output, int errors)
        : m_output(output, QStringLiteral("standard output")),
          m_errors(errors, QStringLiteral("standard error"))
    {
        m_pending.resize(kBufferSize + qsizetype(kCodeLinesRoom));
    }

    // One whole line, without its line feed; `overlong` when it was cut.
    void take(std::string_view line, bool overlong)
    {
        ++m_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Nearly every line is a plain name: coded from its bytes, with no text made.
        if (!overlong && isKeptName(line, Capitals::Allowed)) {
            code(line);
            return;
        }
        const QString name = decodeBytes(QByteArrayView(line.data(), qsizetype(line.size())));
        const std::optional<QString> reason =
            overlong ? QStringLiteral("the line is longer than %1 bytes").arg(kMaxNameLineBytes)
                     : refusalReason(name);
        if (!reason) {
            const QByteArray kept = name.toLatin1();
            code({kept.constData(), std::size_t(kept.size())});
            return;
        }
        m_refused = true;
        flush(); // the refusal follows the names before it
        m_errors << QStringLiteral("tessaron: line %1: %2\n")
                        .arg(m_number)
                        .arg(refusalLine(name, *reason));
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
    // The lines of a kept name of ASCII bytes, after those before it.
    void code(std::string_view name)
    {
        m_used = writeCodeLinesAscii(m_pending.data() + m_used, name) - m_pending.constData();
        if (m_used >= kBufferSize)
            flush();
    }

    OutputSink m_output;
    OutputSink m_errors;
    qint64 m_number = 0;
    bool m_refused = false;
    // Room for a block of lines and the lines of one more name; m_used of it is
    // written.
    QByteArray m_pending;
    qsizetype m_used = 0;
};

} // namespace

int streamCodes(int input, int output, int errors)
{
    LineCoder coder(output, errors);
    QByteArray line;
    bool overlong = false;
    char buffer[kBufferSize];
    for (;;) {
        // Whatever is coded goes out before the program waits for more input.
        if (!coder.flush())
            return endAfterFailedOutput(coder.output());
        const ssize_t got = ::read(input, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const char *at = buffer;
        const char *end = buffer + got;
        while (at < end) {
            const char *feed = static_cast<const char *>(memchr(at, '\n', size_t(end - at)));
            const char *stop = feed ? feed : end;
            if (!feed) {
                const qsizetype room = kMaxNameLineBytes - line.size();
                overlong = overlong || stop - at > room;
                line.append(at, std::min<qsizetype>(stop - at, room));
                break;
            }
            // A whole line in the buffer is coded where it stands.
            if (line.isEmpty() && !overlong) {
                coder.take({at, std::size_t(stop - at)}, stop - at > kMaxNameLineBytes);
            } else {
                const qsizetype room = kMaxNameLineBytes - line.size();
                overlong = overlong || stop - at > room;
                line.append(at, std::min<qsizetype>(stop - at, room));
                coder.take({line.constData(), std::size_t(line.size())}, overlong);
                line.clear();
                overlong = false;
            }
            at = feed + 1;
        }
    }
    if (!line.isEmpty() || overlong)
        coder.take({line.constData(), std::size_t(line.size())}, overlong);
    if (!coder.finish())
        return endAfterFailedOutput(coder.output());
    return coder.refused() ? kExitUsage : 0;
}

} // namespace tessaron
