/*
 * Decides whether a screen reader listens by asking the desktop first and, when it says no,
 * looking for a reader among the clients of the accessibility bus. Every bus call goes through
 * firstAnswer, which gives an invalid value for an error, a timeout or an empty reply, so any
 * failure along the way reads as no reader. The accessibility bus is reached through a named
 * connection of its own, opened for one probe and closed after it.
 */
#include "gui/accessibility/screenreader.h"

#include "core/accessibility/screenreaders.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>

#include <unistd.h>

namespace tessaron {

namespace {

// A bus that does not answer in this time is taken to have no reader on it.
constexpr int kBusTimeoutMs = 1000;

// Reads at most 4096 bytes of /proc/<pid>/<name>; empty when the file cannot be opened, as when
// the process has already gone.
QByteArray fileOfProcess(quint32 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    // Small files of the kernel's: a name, a command line.
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

// Waits at most kBusTimeoutMs; an error reply, a timeout or a reply without arguments all give an
// invalid QVariant, which callers read as false, zero or an empty list.
QVariant firstAnswer(const QDBusConnection &bus, const QDBusMessage &call)
{
    const QDBusMessage reply = bus.call(call, QDBus::Block, kBusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

bool desktopSaysAReaderIsOn(const QDBusConnection &session)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // The property comes wrapped in a QDBusVariant; an invalid answer unwraps to false.
    return firstAnswer(session, get).value<QDBusVariant>().variant().toBool();
}

bool aReaderIsAClientOf(const QDBusConnection &bus)
{
    const auto busCall = [](const QString &method) {
        return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                              QStringLiteral("/org/freedesktop/DBus"),
                                              QStringLiteral("org.freedesktop.DBus"), method);
    };
    const QStringList names = firstAnswer(bus, busCall(QStringLiteral("ListNames"))).toStringList();
    // The program's own connection is passed over, so its own process is never taken for a reader.
    const quint32 self = quint32(::getpid());
    for (const QString &name : names) {
        // Each client once, by the name the bus gave it.
        if (!name.startsWith(u':'))
            continue;
        QDBusMessage pidCall = busCall(QStringLiteral("GetConnectionUnixProcessID"));
        pidCall << name;
        bool known = false;
        // A client that has left the bus since ListNames gets an error reply, so `known` stays
        // false and it is skipped.
        const quint32 pid = firstAnswer(bus, pidCall).toUInt(&known);
        if (!known || pid == self)
            continue;
        // The command line holds its arguments separated by NUL bytes; splitting on them gives the
        // arguments one by one.
        if (isScreenReaderProcess(fileOfProcess(pid, "comm"),
                                  fileOfProcess(pid, "cmdline").split('\0')))
            return true;
    }
    return false;
}

} // namespace

bool screenReaderListens()
{
    // No client on the accessibility bus at all: Qt's bridge is off.
    if (!QAccessible::isActive())
        return false;
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return false;
    if (desktopSaysAReaderIsOn(session))
        return true;
    // The accessibility bus's address, asked of the bus launcher on the session bus; empty when it
    // does not answer.
    const QString address =
        firstAnswer(session, QDBusMessage::createMethodCall(
                                 QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                 QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")))
            .toString();
    if (address.isEmpty())
        return false;
    const QString connection = QStringLiteral("tessaron-screen-reader-probe");
    bool found = false;
    {
        // The connection object goes out of scope before disconnectFromBus closes the named
        // connection, so the name is free again for the next probe.
        const QDBusConnection bus = QDBusConnection::connectToBus(address, connection);
        found = bus.isConnected() && aReaderIsAClientOf(bus);
    }
    QDBusConnection::disconnectFromBus(connection);
    return found;
}

} // namespace tessaron
