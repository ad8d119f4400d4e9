#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tessaron {

// The longest text echoed back to a terminal, in characters.
inline constexpr qsizetype kEchoLimit = 60;
// The longest path echoed back: long enough for any real path, short enough that
// a hostile one cannot flood a terminal or a box.
inline constexpr qsizetype kPathEchoLimit = 4096;

// Decodes a command-line word or an input line as the bytes it is: valid UTF-8 as
// its characters, and every byte that is not part of valid UTF-8 as U+DC80 plus
// the byte, so that it can be shown as the byte it was.
[[nodiscard]] QString decodeBytes(QByteArrayView bytes);

// The bytes decodeBytes() read `text` from: a path given on the command line is
// opened as the bytes it was, whatever they are.
[[nodiscard]] QByteArray encodeBytes(const QString &text);

// True for the character decodeBytes() gives an invalid byte.
[[nodiscard]] constexpr bool isEscapedByte(char32_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

// `text` as it is safe to show on a terminal, on one line: a backslash, a control
// or format character, an invalid byte or a lone surrogate is written as an
// escape (\\, \n, \t, \r, \x1b, \xff, \u{202e}), and a text longer than `limit`
// characters is cut, with "..." after it.
[[nodiscard]] QString printable(const QString &text, qsizetype limit = kEchoLimit);

// Bytes from outside (a field of a file or of the store) shown the same way.
[[nodiscard]] QString printableBytes(QByteArrayView bytes, qsizetype limit = kEchoLimit);

// The same between double quotes, a quote inside written \": a field that
// holds quotes of its own reads one way only.
[[nodiscard]] QString quotedBytes(QByteArrayView bytes, qsizetype limit = kEchoLimit);

} // namespace tessaron
