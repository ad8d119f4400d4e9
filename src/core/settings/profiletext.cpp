/*
 * Loads a settings file as a list of raw byte lines and notes everything needed to write it back
 * unchanged. It reads at most 1 MiB and looks for a UTF-16 byte-order mark. It refuses UTF-16 that
 * lacks the mark, and otherwise picks UTF-8, with an optional mark, or Latin-1. Lines are split at
 * the line feed encoded in that encoding. line decodes one stored line on demand, and replace,
 * insert and append encode only new text. bytes joins the mark, lines, feeds and any stray byte
 * again. Lines never touched come back byte for byte.
 */
#include "core/settings/profiletext.h"

#include "core/locations/missingentry.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace tessaron {

namespace {

// Text in UTF-16 without a byte-order mark: its first characters are ASCII, each
// with a NUL byte after it (little-endian) or before it (big-endian). Other bytes
// that hold NULs (a damaged file) are read as Latin-1 as before.
bool looksLikeUtf16(const QByteArray &bytes)
{
    // At most 32 two-byte units are sampled; fewer than two whole units, meaning under 4 bytes,
    // never count as UTF-16.
    const qsizetype pairs = std::min<qsizetype>(bytes.size() / 2, 32);
    if (pairs < 2)
        return false;
    // nul is the position of the NUL byte within each pair: 1 for little-endian "A\0", 0 for
    // big-endian "\0A". Every sampled pair needs one NUL and one non-NUL ASCII byte.
    const auto everyPair = [&](int nul) {
        for (qsizetype i = 0; i < pairs; ++i) {
            const char a = bytes.at(2 * i + nul);
            const char b = bytes.at(2 * i + 1 - nul);
            if (a != '\0' || b == '\0' || static_cast<unsigned char>(b) > 0x7f)
                return false;
        }
        return true;
    };
    return everyPair(1) || everyPair(0);
}

// A settings file is a few lines; anything far larger is not one, and reading it
// would only slow the start.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// A stateless decoder judges the whole buffer at once. One invalid sequence anywhere, such as a
// lone 0xE9, makes the whole file Latin-1. The decoded text itself is discarded.
bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

Expected<ProfileText> ProfileText::read(const QString &path)
{
    // Every problem carries the size limit, which the TooLarge message uses.
    const auto fail = [&path](Cause cause, const QString &detail = {}) {
        return Problem{.cause = cause, .path = path, .detail = detail, .limit = kMaxFileSize};
    };
    const QFileInfo info(path);
    // A folder is tested first, because QFileInfo reports a folder as existing.
    if (info.isDir())
        return fail(Cause::IsFolder);
    if (!info.exists()) {
        const Cause why = whyMissing(path);
        // For a broken link the detail is the link's target.
        return fail(why, why == Cause::BrokenLink ? info.symLinkTarget() : QString());
    }
    if (!info.isFile())
        return fail(Cause::NotRegular);
    // The size is checked before reading and again after it. Asking for one byte past the limit
    // catches a file that grew between the two.
    if (info.size() > kMaxFileSize)
        return fail(Cause::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Cause::SystemWords, file.errorString());
    QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize)
        return fail(Cause::TooLarge);

    ProfileText text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        text.m_encoding = bytes.startsWith("\xFF\xFE") ? Encoding::Utf16LE : Encoding::Utf16BE;
        text.m_byteOrderMark = bytes.left(2);
        bytes.remove(0, 2);
        // An odd byte after the mark cannot be part of a whole unit. It is set aside and written
        // back last, so every line holds whole 16-bit units.
        if (bytes.size() % 2 != 0) {
            text.m_strayByte = bytes.right(1);
            bytes.chop(1);
        }
    } else if (looksLikeUtf16(bytes)) {
        // Read as bytes, its lines would never match, and a line added to it would
        // be of another encoding than the rest.
        return fail(Cause::Utf16WithoutMark);
    } else {
        // The UTF-8 mark is kept apart from the lines, so the first line compares without it, and
        // bytes() puts it back.
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            text.m_byteOrderMark = bytes.left(3);
            bytes.remove(0, 3);
        }
        text.m_encoding = isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Latin1;
    }

    // Split on the line feed of the encoding, at whole characters only.
    const QByteArray feed = text.lineFeed();
    const qsizetype step = feed.size();
    qsizetype start = 0;
    // Stepping by the unit size compares only at unit boundaries. In UTF-16, a 0x0A byte inside a
    // character, or straddling two, never splits a line.
    for (qsizetype at = 0; at + step <= bytes.size(); at += step) {
        if (bytes.at(at) == feed.at(0) && (step == 1 || bytes.at(at + 1) == feed.at(1))) {
            text.m_lines.append(bytes.mid(start, at - start));
            start = at + step;
        }
    }
    // A file ending in a feed gets no empty last line. An empty file gives no lines, with
    // m_endsWithLineFeed true, and bytes() then returns only its mark.
    text.m_endsWithLineFeed = start == bytes.size();
    if (!text.m_endsWithLineFeed)
        text.m_lines.append(bytes.mid(start));
    // Added lines end as the file's first line does.
    text.m_crlf = !text.m_lines.isEmpty() && text.endsWithReturn(text.m_lines.first());
    return text;
}

QString ProfileText::line(qsizetype index) const
{
    const QByteArray &bytes = m_lines.at(index);
    QString text;
    switch (m_encoding) {
    case Encoding::Utf8:
        text = QString::fromUtf8(bytes);
        break;
    case Encoding::Latin1:
        text = QString::fromLatin1(bytes);
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        // Each pair of bytes forms one unit: little-endian 41 00 gives 0x0041, 'A'.
        text.resize(bytes.size() / 2);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto first = static_cast<uchar>(bytes.at(2 * i));
            const auto second = static_cast<uchar>(bytes.at(2 * i + 1));
            text[i] = QChar(m_encoding == Encoding::Utf16LE ? char16_t(first | second << 8)
                                                            : char16_t(second | first << 8));
        }
        break;
    }
    // The carriage return stays in the stored bytes but not in the text, so names and values
    // compare without it.
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

bool ProfileText::canHold(const QString &text) const
{
    // Only a Latin-1 file can refuse text; UTF-8 and UTF-16 hold every character.
    if (m_encoding != Encoding::Latin1)
        return true;
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

QByteArray ProfileText::encode(const QString &text) const
{
    switch (m_encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Latin1:
        return text.toLatin1();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QByteArray bytes;
        bytes.reserve(text.size() * 2);
        for (QChar c : text) {
            // Each QChar, surrogate halves included, becomes two bytes in the file's byte order.
            const auto low = static_cast<char>(c.unicode() & 0xFF);
            const auto high = static_cast<char>(c.unicode() >> 8);
            bytes.append(m_encoding == Encoding::Utf16LE ? low : high);
            bytes.append(m_encoding == Encoding::Utf16LE ? high : low);
        }
        return bytes;
    }
    }
    return {};
}

QByteArray ProfileText::lineFeed() const
{
    return encode(QStringLiteral("\n"));
}

bool ProfileText::endsWithReturn(const QByteArray &line) const
{
    return line.endsWith(encode(QStringLiteral("\r")));
}

void ProfileText::replace(qsizetype index, const QString &text)
{
    // A replaced line keeps its own line end.
    m_lines[index] = encode(endsWithReturn(m_lines.at(index)) ? text + u'\r' : text);
}

void ProfileText::insert(qsizetype index, const QString &text)
{
    // Inserted lines end the way the file's first line does, through m_crlf.
    m_lines.insert(index, encode(m_crlf ? text + u'\r' : text));
}

void ProfileText::append(const QString &text)
{
    m_lines.append(encode(m_crlf ? text + u'\r' : text));
    // If the file lacked a final feed, the old last line now gets one before the new line, and the
    // new line ends with one too.
    m_endsWithLineFeed = true;
}

QByteArray ProfileText::bytes() const
{
    const QByteArray feed = lineFeed();
    QByteArray out = m_byteOrderMark;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        out += m_lines.at(i);
        // A feed goes between every pair of lines, and after the last line only when the file
        // ended with one.
        if (i + 1 < m_lines.size() || m_endsWithLineFeed)
            out += feed;
    }
    // The stray byte of an odd-length UTF-16 file goes back at the very end.
    return out + m_strayByte;
}

} // namespace tessaron
