/*
 * Reads a help file into memory, picks out its section anchors and its keyword index, and answers
 * keyword searches from that index. load opens the file, refuses one over 4 MiB, decodes it as
 * UTF-8, collects every named anchor and keyword meta tag, and sorts the keywords. findKeywords
 * only reads what load stored.
 */
#include "core/help/helpdocument.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

namespace tessaron {

namespace {

// Help files are small; anything much larger is not one of ours.
constexpr qint64 kMaxHelpFileSize = 4 * 1024 * 1024;

// "&amp;" is replaced last, so "&amp;lt;" becomes the literal text "&lt;" and not "<".
QString decodeEntities(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

Expected<HelpDocument> HelpDocument::load(const QString &path)
{
    HelpDocument document;
    document.m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const int error = errno; // the open's own, which the words below do not change
        return Problem{
            .cause = Cause::CannotRead, .path = path, .detail = file.errorString(), .error = error};
    }
    // A file over the limit is refused as not a help file before any of it is read; the limit goes
    // with the problem.
    if (file.size() > kMaxHelpFileSize)
        return Problem{.cause = Cause::NotAHelpFile, .path = path, .limit = kMaxHelpFileSize};
    document.m_html = QString::fromUtf8(file.readAll());
    document.m_loaded = true;

    // Static, so each pattern is compiled once for every load; only double-quoted names are
    // captured.
    static const QRegularExpression anchor(QStringLiteral(R"re(<a\s+name="([^"]+)")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch &m : anchor.globalMatch(document.m_html))
        document.m_anchors << m.captured(1);

    static const QRegularExpression keyword(
        QStringLiteral(R"re(<meta\s+name="tessaron-keyword"\s+content="([^"|]+)\|([^"]+)")re"),
        QRegularExpression::CaseInsensitiveOption);
    // The content splits at its first "|": the anchor before it, kept raw, and the keyword after
    // it, which may itself hold "|" and is decoded and trimmed.
    for (const QRegularExpressionMatch &m : keyword.globalMatch(document.m_html))
        document.m_keywords.append({decodeEntities(m.captured(2)).trimmed(), m.captured(1)});
    // Stable, so keywords that differ only in case keep their order in the file.
    std::stable_sort(document.m_keywords.begin(), document.m_keywords.end(),
                     [](const Keyword &a, const Keyword &b) {
                         return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
                     });
    return document;
}

QList<HelpDocument::Keyword> HelpDocument::findKeywords(const QString &partial) const
{
    const QString wanted = partial.trimmed();
    QList<Keyword> starting;
    QList<Keyword> containing;
    for (const Keyword &k : m_keywords) {
        // An empty wanted text starts every keyword, so an empty search puts them all in the first
        // list.
        if (k.text.startsWith(wanted, Qt::CaseInsensitive))
            starting << k;
        else if (k.text.contains(wanted, Qt::CaseInsensitive))
            containing << k;
    }
    // Each list keeps the sorted order, so the result is alphabetical within each of its two
    // groups.
    return starting + containing;
}

} // namespace tessaron
