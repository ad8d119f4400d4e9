/*
 * Turns names into the --codes output and its refusal texts. refusalReason tries the quick keep
 * rule first, then the full name check, and puts the check's first message into words. printCodes
 * refuses the whole batch when any name fails; otherwise it builds every name's lines into one
 * buffer and writes that buffer once.
 */
#include "core/cli/codelines.h"

#include "core/cli/commandline.h"
#include "core/cli/failedoutput.h"
#include "core/coding/characters.h"
#include "core/coding/namecheck.h"
#include "core/text/printable.h"
#include "core/transfer/outputsink.h"

namespace tessaron {

namespace {

QString describeCharacter(char32_t c)
{
    // Visible ASCII, which leaves out the space, is shown quoted: 'a'.
    if (c >= 0x21 && c < 0x7f)
        return QStringLiteral("'%1'").arg(QChar(char16_t(c)));
    if (isEscapedByte(c))
        return QStringLiteral("byte %1").arg(printable(QString(QChar(char16_t(c)))));
    // Anything else is shown as its code point in hex, at least four digits: é gives U+00E9.
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// The character at `index`, counting a surrogate pair as one; a lone surrogate
// (an invalid byte, as decodeBytes() keeps it) stands for itself.
char32_t characterAt(const QString &text, qsizetype index)
{
    // `index` counts down by one for each character, and the second half of a surrogate pair is
    // skipped, so a pair counts as a single character.
    for (qsizetype i = 0; i < text.size(); ++i, --index) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (index == 0)
            return pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (pair)
            ++i;
    }
    // An index past the end of the text gives 0.
    return 0;
}

} // namespace

std::optional<QString> refusalReason(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the name is empty");
    // Most names are good: the rule tells so without the whole check.
    if (isKeptName(name, Capitals::Allowed))
        return std::nullopt;
    const NameCheckResult check = checkName(name);
    // The full check changed nothing, so the name is kept.
    if (!check.corrected())
        return std::nullopt;
    const NameCheckMessage &first = check.messages().first();
    switch (first.kind) {
    case NameCheckMessage::Kind::LeadingHyphen:
        return QStringLiteral("a name cannot begin with a hyphen");
    case NameCheckMessage::Kind::BadCharacter: {
        // The first bad character stands at the same place in the typed text.
        const char32_t bad = characterAt(name, first.position - 1);
        return QStringLiteral("character %1 (%2) is not allowed; a name holds only a-z, 0-9 and -")
            .arg(first.position)
            .arg(describeCharacter(bad));
    }
    case NameCheckMessage::Kind::TooLong:
        return QStringLiteral("a name holds at most %1 characters, this one has %2")
            .arg(kMaxNameLength)
            .arg(name.size());
    }
    // A message kind not listed above gives no reason.
    return std::nullopt;
}

void appendCodeLinesAscii(QByteArray &out, std::string_view name)
{
    const qsizetype at = out.size();
    // The buffer grows by kCodeLinesRoom because writeKeptNameLines writes straight into it. It is
    // then cut back to where the writing ended, or to `at` when it returns null, which leaves
    // `out` unchanged for a name it does not keep.
    out.resize(at + qsizetype(kCodeLinesRoom));
    const char *const end = writeKeptNameLines(out.data() + at, name);
    out.resize(end ? end - out.constData() : at);
}

void appendCodeLines(QByteArray &out, const QString &name)
{
    const QByteArray bytes = name.toLatin1();
    appendCodeLinesAscii(out, {bytes.constData(), std::size_t(bytes.size())});
}

QString refusalLine(const QString &name, const QString &reason)
{
    return QStringLiteral("\"%1\" refused: %2").arg(printable(name), reason);
}

int printCodes(const QStringList &names, OutputSink &out, OutputSink &err)
{
    // Every name is checked before any line is built, so nothing reaches `out` when even one name
    // is refused.
    bool refused = false;
    for (const QString &name : names) {
        if (const std::optional<QString> reason = refusalReason(name)) {
            err << QStringLiteral("tessaron: ") + refusalLine(name, *reason) + u'\n';
            refused = true;
        }
    }
    if (refused)
        return kExitUsage;
    QByteArray lines;
    for (const QString &name : names)
        appendCodeLines(lines, name);
    out << lines;
    // A write failure shows up in finish(), and endAfterFailedOutput then decides the result.
    return out.finish() ? 0 : endAfterFailedOutput(out);
}

} // namespace tessaron
