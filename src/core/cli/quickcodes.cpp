#include "core/cli/quickcodes.h"

#include "core/coding/addresses.h"
#include "core/coding/figurecoding.h"
#include "core/coding/namecheck.h"
#include "core/text/ascii.h"
#include "core/text/ioblock.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace tessaron {

namespace {

// Room for one line and the block copies that write it.
constexpr std::size_t kLineBlock = 80;
static_assert(6 + figureAddressSize(kMaxNameLength) + 1 <= kLineBlock);
static_assert(3 * (6 + figureAddressSize(kMaxNameLength) + 1) + kLineBlock <= kCodeLinesRoom);

} // namespace

char *writeKeptNameLines(char *to, std::string_view name)
{
    const std::size_t size = name.size();
    if (size == 0 || size > std::size_t(kMaxNameLength) || name.front() == '-')
        return nullptr;
    // "l\tcode\tADDRESS\n": the first line is formed once, and each line is a fixed
    // block copy of it with its letter and code put in; the command line codes
    // millions of names, and copies of a counted length cost more than the coding.
    // What a copy writes past its line, the next line writes over.
    char line[kLineBlock];
    line[1] = '\t';
    line[5] = '\t';
    std::array<CodeChars, 4> codes{};
    bool kept = true;
    // The name goes into the line in one pass that checks each byte against the
    // rule, lowers it, and adds its value to the sum of the odd or of the even
    // positions; the codes are worked out before the address reads its own.
    const auto lowerAndCode = [&name, &codes, &kept](char *at) {
        const auto lowered = [&name, at](std::size_t i) {
            return at[i] = kKeptNameBytes[static_cast<unsigned char>(name[i])];
        };
        const auto valueOf = [](char c) -> qint64 {
            return kCharacterValues[static_cast<unsigned char>(c)];
        };
        qint64 odd = 0;
        qint64 even = 0;
        std::size_t i = 0;
        for (; i + 1 < name.size(); i += 2) {
            const char first = lowered(i);
            const char second = lowered(i + 1);
            kept = kept && first != 0 && second != 0;
            odd += valueOf(first);
            even += valueOf(second);
        }
        if (i < name.size()) {
            const char last = lowered(i);
            kept = kept && last != 0;
            odd += valueOf(last);
        }
        codes = figureCodesOfSums(qint64(name.size()), odd, even);
    };
    char *const addressEnd =
        writeFigureAddressNaming(line + 6, size, {codes[0].data(), 3}, lowerAndCode);
    if (!kept)
        return nullptr;
    *addressEnd = '\n';
    const std::ptrdiff_t length = addressEnd + 1 - line;
    const std::ptrdiff_t codeInAddress = addressEnd - std::ptrdiff_t(kFigureTail.size()) - 3 - line;
    for (const CodeChars &code : codes) {
        std::memcpy(to, line, kLineBlock);
        to[0] = code[0];
        std::memcpy(to + 2, code.data(), 3);
        std::memcpy(to + codeInAddress, code.data(), 3);
        to += length;
    }
    return to;
}

namespace {

constexpr std::size_t kBlock = kIoBlock;
// The longest line that can hold a kept name: the name and a carriage return.
constexpr std::size_t kLongestNameLine = std::size_t(kMaxNameLength) + 1;

class QuickCoder {
public:
    QuickCoder(int input, int output, CodesHandover &rest)
        : m_input(input), m_output(output), m_rest(rest)
    {
    }

    QuickCodes run()
    {
        for (;;) {
            // Whatever is coded goes out before the program waits for more input.
            if (!flush())
                return handOver(m_read, m_read + m_carried, false);
            // Whole blocks, so that reads of a file fall where its blocks do.
            const std::size_t room = std::min(kBlock, sizeof m_read - m_carried);
            const ssize_t got = ::read(m_input, m_read + m_carried, room);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return end();
            const char *at = m_read;
            const char *const stop = m_read + m_carried + got;
            while (const char *feed =
                       static_cast<const char *>(std::memchr(at, '\n', std::size_t(stop - at)))) {
                if (!take({at, std::size_t(feed - at)}))
                    return handOver(at, stop, false);
                at = feed + 1;
                if (m_used >= kBlock && !flush())
                    return handOver(at, stop, false);
            }
            // The start of a line that goes on in the next read.
            m_carried = std::size_t(stop - at);
            if (m_carried > kLongestNameLine)
                return handOver(at, stop, false);
            std::memmove(m_read, at, m_carried);
        }
    }

private:
    // One line without its line feed: coded when it is a plain name.
    bool take(std::string_view line)
    {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        char *const end = writeKeptNameLines(m_written + m_used, line);
        if (!end)
            return false;
        m_used = std::size_t(end - m_written);
        ++m_rest.linesTaken;
        return true;
    }

    // The input has ended: a last line without its line feed is a line too.
    QuickCodes end()
    {
        if (m_carried > 0 && !take({m_read, m_carried}))
            return handOver(m_read, m_read + m_carried, true);
        if (!flush())
            return handOver(nullptr, nullptr, true);
        return QuickCodes::Done;
    }

    // Writes the coded lines; what a failed write leaves stays at the start.
    bool flush()
    {
        std::size_t sent = 0;
        while (sent < m_used) {
            const ssize_t put = ::write(m_output, m_written + sent, m_used - sent);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                std::memmove(m_written, m_written + sent, m_used - sent);
                m_used -= sent;
                return false;
            }
            sent += std::size_t(put);
        }
        m_used = 0;
        return true;
    }

    QuickCodes handOver(const char *from, const char *to, bool inputEnded)
    {
        m_rest.output.assign(m_written, m_written + m_used);
        m_rest.input.assign(from, to);
        m_rest.inputEnded = inputEnded;
        return QuickCodes::HandedOver;
    }

    int m_input;
    int m_output;
    CodesHandover &m_rest;
    // A read lands after the start of a line carried from the one before.
    char m_read[kBlock + kLongestNameLine];
    std::size_t m_carried = 0;
    // A block of coded lines, with room for one more name's.
    char m_written[kBlock + kCodeLinesRoom];
    std::size_t m_used = 0;
};

} // namespace

QuickCodes codeQuickly(int input, int output, CodesHandover &rest)
{
    // Its buffers are too large for a thread's stack in every program that may
    // call it; one coder per call, on the heap.
    auto coder = std::make_unique<QuickCoder>(input, output, rest);
    return coder->run();
}

bool asksForStreamedCodes(int argc, const char *const *argv, bool inputIsTerminal)
{
    const auto is = [](const char *word, std::string_view what) { return word == what; };
    if (argc == 2)
        return is(argv[1], "--codes") && !inputIsTerminal;
    return argc == 3 && is(argv[1], "--codes") && is(argv[2], "-");
}

} // namespace tessaron
