/*
 * Names the rows a command leaves out on its error sink and counts every one. The first
 * kLeftOutNamed each get a line of their own, later ones only raise the count, and finish() says
 * how many went unnamed.
 */
#include "core/cli/leftoutrows.h"

#include "core/transfer/outputsink.h"
#include "core/text/printable.h"

namespace tessaron {

QString shownBytes(std::string_view bytes)
{
    return printable(decodeBytes(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
}

void LeftOutRows::add(const QString &what, RowFault fault, std::string_view name,
                      std::string_view family, std::string_view address)
{
    // The count is checked before any formatting, so rows past the named ones cost no escaping.
    // The other add() raises the count for rows that are still named.
    if (m_count + 1 > kLeftOutNamed) {
        ++m_count;
        return;
    }
    add(what,
        QStringLiteral("(%1): name \"%2\", family \"%3\", address \"%4\"")
            .arg(rowFaultText(fault), shownBytes(name), shownBytes(family), shownBytes(address)));
}

void LeftOutRows::add(const QString &what, const QString &why)
{
    if (++m_count > kLeftOutNamed)
        return;
    m_err << QStringLiteral("tessaron: left out %1 %2\n").arg(what, why);
}

// With 13 rows left out and kLeftOutNamed at 10, ten are named and this prints "3 more rows left
// out".
void LeftOutRows::finish()
{
    if (m_count > kLeftOutNamed)
        m_err << QStringLiteral("tessaron: %1 more rows left out\n").arg(m_count - kLeftOutNamed);
}

} // namespace tessaron
