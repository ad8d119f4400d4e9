/*
 * Builds the three address texts of a name: the figure address, formed in one buffer by
 * writeFigureAddress, that same address without its scheme, and the plain address of the bare
 * name.
 */
#include "core/coding/addresses.h"

#include <QByteArray>

#include <cstring>

namespace tessaron {

QString figureAddress(const QString &name, const QString &code)
{
    const QByteArray n = name.toLatin1();
    const QByteArray c = code.toLatin1();
    // Sized for the name and a three-character code: a name "abc" gives 11 + 8 + 1 + 3 + 1 + 3 + 4
    // = 31 bytes.
    QByteArray address(qsizetype(figureAddressSize(std::size_t(n.size()))), Qt::Uninitialized);
    writeFigureAddress(address.data(), {n.constData(), std::size_t(n.size())},
                       {c.constData(), std::size_t(c.size())});
    return QString::fromLatin1(address);
}

QString registerAddress(const QString &name, const QString &code)
{
    // The figure address without its scheme's "http://".
    return figureAddress(name, code).sliced(qsizetype(kFigureScheme.size()) - 4);
}

QString plainAddress(const QString &name)
{
    return QStringLiteral("http://www.") + name + QStringLiteral(".com");
}

} // namespace tessaron
