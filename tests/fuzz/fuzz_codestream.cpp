// `tessaron --codes -` on any stream, read in any pieces: the quick way, with the
// full way going on where it hands over, writes what one plain pass over the
// lines gives (the codes worked out name by name, each refused line numbered),
// and the same words as the full way alone.
//
// The first byte chooses how the stream is cut into reads; the rest is the stream.
// Each piece is one packet of a SEQPACKET socket, so that every read returns
// exactly one piece, whatever the timing: a line across reads, a long line
// carried, a hand-over in the middle of a read, each as the fuzzer finds it.
#include "core/cli/codelines.h"
#include "core/cli/codestream.h"
#include "core/cli/commandline.h"
#include "core/coding/addresses.h"
#include "core/coding/figurecoding.h"
#include "core/text/printable.h"
#include "memoryfile.h"
#include "require.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace tessaron;

namespace {

struct Result {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

QByteArray readWhole(int fd)
{
    QByteArray bytes;
    require(::lseek(fd, 0, SEEK_SET) == 0);
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        require(got >= 0);
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

// Runs `codes` with the stream on `input`, its output and errors kept.
template <typename Codes> Result run(int input, Codes codes)
{
    const int out = memoryFile(nullptr, 0);
    const int err = memoryFile(nullptr, 0);
    require(out >= 0 && err >= 0);
    // The coder closes its output when it ends, to learn of a late write error;
    // it gets copies of the descriptors, and this thread opens nothing before they
    // are closed again (a second close is refused, harmlessly).
    const int outCopy = ::dup(out);
    const int errCopy = ::dup(err);
    require(outCopy >= 0 && errCopy >= 0);
    Result result;
    result.status = codes(input, outCopy, errCopy);
    ::close(outCopy);
    ::close(errCopy);
    result.out = readWhole(out);
    result.err = readWhole(err);
    ::close(out);
    ::close(err);
    return result;
}

// The stream cut into pieces of 1 to 256 bytes, from a small generator seeded
// by `seed`; seed 0 cuts it into pieces of 4 KiB. No piece is larger than a read
// the coders make, which would cut the packet short.
QList<QByteArrayView> pieces(QByteArrayView stream, uint8_t seed)
{
    QList<QByteArrayView> cut;
    uint32_t state = seed;
    for (qsizetype at = 0; at < stream.size();) {
        state = state * 1103515245u + 12345u;
        const qsizetype size = seed == 0 ? 4096 : qsizetype((state >> 16) % 256 + 1);
        cut.append(stream.sliced(at, std::min(size, stream.size() - at)));
        at += cut.last().size();
    }
    return cut;
}

// What one plain pass gives: each line (a last one without its line feed too,
// one carriage return before the feed dropped) either coded by its family
// codes, or numbered among the refused.
struct Expected {
    QByteArray out;
    QList<int> refused;
};

Expected expectedOf(QByteArrayView stream)
{
    Expected expected;
    QList<QByteArrayView> lines;
    for (qsizetype at = 0; at < stream.size();) {
        qsizetype feed = stream.indexOf('\n', at);
        if (feed < 0)
            feed = stream.size();
        lines.append(stream.sliced(at, feed - at));
        at = feed + 1;
    }
    int number = 0;
    for (QByteArrayView line : lines) {
        ++number;
        const bool overlong = line.size() > kMaxNameLineBytes;
        if (line.endsWith('\r'))
            line.chop(1);
        const QString name = decodeBytes(line);
        if (overlong || refusalReason(name)) {
            expected.refused.append(number);
            continue;
        }
        const QString lowered = name.toLower();
        for (const CodeChars &chars : figureCodes(lowered)) {
            const QByteArrayView code(chars.data(), 3);
            expected.out += code.front();
            expected.out += '\t';
            expected.out += code;
            expected.out += '\t';
            expected.out += figureAddress(lowered, QString::fromLatin1(code)).toLatin1();
            expected.out += '\n';
        }
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView stream(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    int pair[2];
    require(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) == 0);
    const QList<QByteArrayView> cut = pieces(stream, data[0]);
    // The pieces the socket holds are sent before the coding starts; a thread
    // sends the rest of a long stream as it is read. (A thread for every input
    // would make the run wait on the scheduler at each read.)
    const int sender = pair[1];
    require(::fcntl(sender, F_SETFL, O_NONBLOCK) == 0);
    qsizetype sent = 0;
    while (sent < cut.size() &&
           ::write(sender, cut[sent].data(), std::size_t(cut[sent].size())) == cut[sent].size())
        ++sent;
    require(sent == cut.size() || errno == EAGAIN);
    require(::fcntl(sender, F_SETFL, 0) == 0);
    const auto sendRest = [&cut, sent, sender] {
        for (qsizetype i = sent; i < cut.size(); ++i)
            require(::write(sender, cut[i].data(), std::size_t(cut[i].size())) == cut[i].size());
        ::close(sender);
    };
    std::thread rest;
    if (sent == cut.size())
        sendRest();
    else
        rest = std::thread(sendRest);
    const Result quick = run(pair[0], streamCodes);
    if (rest.joinable())
        rest.join();
    ::close(pair[0]);

    // The full way alone, on the whole stream as one file.
    const int whole =
        memoryFile(reinterpret_cast<const uint8_t *>(stream.data()), std::size_t(stream.size()));
    require(whole >= 0);
    const Result full = run(whole, [](int input, int out, int err) {
        return continueCodes(input, out, err, CodesHandover{});
    });
    ::close(whole);

    const Expected expected = expectedOf(stream);
    require(quick.out == expected.out);
    require(quick.status == (expected.refused.isEmpty() ? 0 : kExitUsage));
    // One line of words for each refused line, with its number, as the full way says it.
    require(quick.err == full.err && quick.out == full.out && quick.status == full.status);
    const QList<QByteArray> said = quick.err.split('\n');
    require(said.size() == expected.refused.size() + 1 && said.last().isEmpty());
    for (qsizetype i = 0; i < expected.refused.size(); ++i)
        require(
            said[i].startsWith("tessaron: line " + QByteArray::number(expected.refused[i]) + ": "));
    return 0;
}
