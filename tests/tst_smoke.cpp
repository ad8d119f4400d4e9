#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program, started as a user starts it, offscreen.
class TestSmoke : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsAndEndsCleanly_data();
    void startsAndEndsCleanly();
    void aCommandLoadsNoWindowLibrary_data();
    void aCommandLoadsNoWindowLibrary();
    void aMissingWindowsModuleIsSaid();
};

namespace {

QProcessEnvironment programEnvironment(const QTemporaryDir &config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("BROWSER", "/bin/true");
    return env;
}

} // namespace

// Ended as a session ends it (TERM), from the keyboard (INT), and by closing the
// terminal it was started from (HUP): each time in order, with status 0.
void TestSmoke::startsAndEndsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestSmoke::startsAndEndsCleanly()
{
    QFETCH(int, signal);
    QTemporaryDir config;
    QProcess tessaron;
    tessaron.setProcessEnvironment(programEnvironment(config));
    tessaron.start(qEnvironmentVariable("TESSARON_BINARY"), {});
    QVERIFY(tessaron.waitForStarted(10000));
    // Still running after a while: it came up and waits for the user.
    QVERIFY(!tessaron.waitForFinished(2000));
    ::kill(static_cast<pid_t>(tessaron.processId()), signal);
    QVERIFY(tessaron.waitForFinished(10000));
    QCOMPARE(tessaron.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tessaron.exitCode(), 0);
    const QByteArray err = tessaron.readAllStandardError();
    QVERIFY2(!err.contains("QObject") && !err.contains("ASSERT"), err.constData());
}

// A command that opens no window starts as a program on Qt Core does: the loader,
// asked to say each library it loads, names no window library and not the
// windows' module.
void TestSmoke::aCommandLoadsNoWindowLibrary_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("--version") << QStringList{"--version"} << 0;
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("--codes") << QStringList{"--codes", "abc"} << 0;
    QTest::newRow("--favourites") << QStringList{"--favourites", "csv"} << 0;
    QTest::newRow("--language") << QStringList{"--language", "english"} << 0;
    // Nothing imported: the store is opened, and left as it was.
    QTest::newRow("--import") << QStringList{"--import", "/dev/null"} << 2;
}

void TestSmoke::aCommandLoadsNoWindowLibrary()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QTemporaryDir config;
    QProcessEnvironment env = programEnvironment(config);
    env.insert("LD_DEBUG", "files");
    QProcess tessaron;
    tessaron.setProcessEnvironment(env);
    tessaron.start(qEnvironmentVariable("TESSARON_BINARY"), arguments);
    QVERIFY(tessaron.waitForFinished(20000));
    QCOMPARE(tessaron.exitCode(), status);
    const QByteArray loads = tessaron.readAllStandardError();
    QVERIFY2(loads.contains("libQt6Core.so"), loads.constData());
    for (const char *window :
         {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libQt6DBus", "tessaron-windows.so"})
        QVERIFY2(!loads.contains(window), window);
}

// A program whose windows' module is not where it looks says so, names each place,
// and ends with status 1; its commands still work.
void TestSmoke::aMissingWindowsModuleIsSaid()
{
    QTemporaryDir config;
    QTemporaryDir alone;
    const QString copy = alone.filePath("tessaron");
    QVERIFY(QFile::copy(qEnvironmentVariable("TESSARON_BINARY"), copy));
    QProcess tessaron;
    tessaron.setProcessEnvironment(programEnvironment(config));
    tessaron.start(copy, {});
    QVERIFY(tessaron.waitForFinished(20000));
    QCOMPARE(tessaron.exitCode(), 1);
    const QString err = QString::fromUtf8(tessaron.readAllStandardError());
    QVERIFY2(err.startsWith("tessaron: the windows cannot be opened: their module is missing or "
                            "damaged; reinstalling the program mends it.\n"),
             qPrintable(err));
    QVERIFY2(
        err.contains(alone.filePath("tessaron-windows.so") + ": cannot open shared object file"),
        qPrintable(err));
    tessaron.start(copy, {"--codes", "abc"});
    QVERIFY(tessaron.waitForFinished(20000));
    QCOMPARE(tessaron.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
