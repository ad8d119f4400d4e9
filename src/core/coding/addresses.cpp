#include "core/coding/addresses.h"

#include <QByteArray>

#include <cstring>

namespace tessaron {

char *writeFigureAddress(char *to, std::string_view name, std::string_view code)
{
    const auto put = [&to](std::string_view piece) {
        std::memcpy(to, piece.data(), piece.size());
        to += piece.size();
    };
    put(kFigureScheme);
    put({kSitePrefix.data(), std::size_t(kSitePrefix.size())});
    *to++ = '-';
    put(name);
    *to++ = '-';
    put(code);
    put(".com");
    return to;
}

QString figureAddress(const QString &name, const QString &code)
{
    const QByteArray n = name.toLatin1();
    const QByteArray c = code.toLatin1();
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
