/*
 * Runs the name check on a box's text and rebuilds, on demand, what the box held at each message.
 * checkName splits the text into code points and drops each leading hyphen or disallowed character
 * with a message. It then cuts the kept text to kMaxNameLength. NameCheckResult keeps the
 * original, its boundaries and the removed indices, so that boxTextAt can replay the removals.
 */
#include "core/coding/namecheck.h"

#include "core/coding/characters.h"

namespace tessaron {

namespace {

// A character spans two units only for a surrogate pair, as checkName's boundaries mark it; the
// pair is joined so that it is judged as one character.
char32_t codePointAt(const QString &text, qsizetype begin, qsizetype end)
{
    if (end - begin == 2)
        return QChar::surrogateToUcs4(text.at(begin), text.at(begin + 1));
    return text.at(begin).unicode();
}

} // namespace

QString asciiLowerText(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower) {
        c = QChar(asciiLower(c.unicode()));
    }
    return lower;
}

NameCheckResult checkName(const QString &text)
{
    NameCheckResult result;
    result.m_original = text;

    const qsizetype units = text.size();
    result.m_boundaries.reserve(units + 1);
    for (qsizetype i = 0; i < units;) {
        result.m_boundaries.append(i);
        // A lone high surrogate, or one at the text's end, counts as a character of one unit.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < units && text.at(i + 1).isLowSurrogate();
        i += pair ? 2 : 1;
    }
    result.m_boundaries.append(units);

    const qsizetype characters = result.m_boundaries.size() - 1;
    QString kept;
    kept.reserve(qMin<qsizetype>(units, 1024));
    for (qsizetype j = 0; j < characters; ++j) {
        const qsizetype begin = result.m_boundaries.at(j);
        const qsizetype end = result.m_boundaries.at(j + 1);
        const char32_t c = asciiLower(codePointAt(text, begin, end));
        // The position is counted in the text of that moment: in "a!!b" both "!" are reported at
        // position 2, since the first is gone when the second is seen.
        const qsizetype position = kept.size() + 1; // kept text is ASCII: units == characters
        NameCheckMessage message{};
        // Leading whenever nothing is kept yet: in "!-b" the "!" is removed at position 1, then
        // the hyphen stands first and is removed too.
        if (c == U'-' && position == 1) {
            message.kind = NameCheckMessage::Kind::LeadingHyphen;
        } else if (!isAllowedCharacter(c)) {
            message.kind = NameCheckMessage::Kind::BadCharacter;
        } else {
            // The original unit is kept, capitals included; only the check uses the lowered code
            // point.
            kept.append(text.at(begin));
            continue;
        }
        // Clamped so that a text longer than int can count still gives a valid position.
        message.position = static_cast<int>(qMin<qsizetype>(position, INT_MAX));
        // Counts only the removals before this one, so boxTextAt shows the text with this
        // character still in it.
        message.removedBefore = result.m_removed.size();
        result.m_messages.append(message);
        result.m_removed.append(j);
    }

    // Checked once, after every removal, with no position: only the kept length matters, and
    // removedBefore covers all removals.
    if (kept.size() > kMaxNameLength) {
        NameCheckMessage message{};
        message.kind = NameCheckMessage::Kind::TooLong;
        message.removedBefore = result.m_removed.size();
        result.m_messages.append(message);
        kept.truncate(kMaxNameLength);
    }
    result.m_finalText = kept;
    return result;
}

// Copies the original between removed characters, skipping the first removedBefore of them; the
// boundaries turn character indices into UTF-16 offsets, so a removed surrogate pair goes as a
// whole.
QString NameCheckResult::boxTextAt(qsizetype index) const
{
    const NameCheckMessage &message = m_messages.at(index);
    if (message.removedBefore == 0)
        return m_original;
    QString text;
    text.reserve(m_original.size());
    qsizetype from = 0; // character index
    for (qsizetype r = 0; r < message.removedBefore; ++r) {
        const qsizetype removed = m_removed.at(r);
        text.append(
            QStringView(m_original)
                .sliced(m_boundaries.at(from), m_boundaries.at(removed) - m_boundaries.at(from)));
        from = removed + 1;
    }
    text.append(QStringView(m_original).sliced(m_boundaries.at(from)));
    return text;
}

QString NameCheckResult::name() const
{
    return asciiLowerText(m_finalText);
}

QString NameCheckResult::labelCaption() const
{
    return nameCaption(name());
}

QString nameCaption(const QString &name)
{
    return name.isEmpty() ? QString(kNoNameCaption) : name;
}

} // namespace tessaron
