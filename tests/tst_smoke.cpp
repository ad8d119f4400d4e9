#include <QFile>
#include <QFileInfo>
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
    void streamedCodesLoadNoQt();
    void aWindowStartsWithoutThePrintingSystem();
    void aMissingModuleIsSaid();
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

// Names piped to --codes are coded by the launcher alone while they are plain:
// no Qt library and no module is loaded. The first line that is not a plain name
// brings in the commands' module, which goes on from that line.
void TestSmoke::streamedCodesLoadNoQt()
{
    QTemporaryDir config;
    QProcessEnvironment env = programEnvironment(config);
    env.insert("LD_DEBUG", "files");
    const auto run = [&env](const QByteArray &names, int status) {
        QProcess tessaron;
        tessaron.setProcessEnvironment(env);
        tessaron.start(qEnvironmentVariable("TESSARON_BINARY"), {"--codes", "-"});
        tessaron.write(names);
        tessaron.closeWriteChannel();
        if (!tessaron.waitForFinished(20000))
            return QByteArray("did not end");
        if (tessaron.exitCode() != status)
            return QByteArray("status ") + QByteArray::number(tessaron.exitCode());
        return tessaron.readAllStandardError();
    };
    const QByteArray plain = run("abc\r\nRosa\nx", 0);
    QVERIFY2(!plain.contains("libQt6") && !plain.contains("tessaron-commands.so"),
             plain.constData());
    QVERIFY2(plain.contains("libc.so"), plain.constData()); // the loader did speak
    const QByteArray refused = run("abc\n-x\n", 2);
    QVERIFY2(refused.contains("tessaron-commands.so") && refused.contains("libQt6Core"),
             refused.constData());
}

// The printing system's library, and the two dozen it brings, are loaded when a
// page is first followed to its printer, not before the first window.
void TestSmoke::aWindowStartsWithoutThePrintingSystem()
{
    QTemporaryDir config;
    QProcessEnvironment env = programEnvironment(config);
    env.insert("LD_DEBUG", "files");
    QProcess tessaron;
    tessaron.setProcessEnvironment(env);
    tessaron.start(qEnvironmentVariable("TESSARON_BINARY"), {});
    QVERIFY(tessaron.waitForStarted(10000));
    QVERIFY(!tessaron.waitForFinished(2000)); // up, and waiting for the user
    ::kill(static_cast<pid_t>(tessaron.processId()), SIGTERM);
    QVERIFY(tessaron.waitForFinished(10000));
    const QByteArray loads = tessaron.readAllStandardError();
    QVERIFY2(loads.contains("tessaron-windows.so"), loads.right(2000).constData());
    QVERIFY2(!loads.contains("libcups.so"), "libcups was loaded at start");
}

// A program whose modules are not where it looks says which, names each place,
// and ends with status 1; what needs no missing module still works.
void TestSmoke::aMissingModuleIsSaid()
{
    QTemporaryDir config;
    QTemporaryDir alone;
    const QString copy = alone.filePath("tessaron");
    QVERIFY(QFile::copy(qEnvironmentVariable("TESSARON_BINARY"), copy));
    const auto run = [&](const QStringList &arguments, const QByteArray &input, int status) {
        QProcess tessaron;
        tessaron.setProcessEnvironment(programEnvironment(config));
        tessaron.start(copy, arguments);
        tessaron.write(input);
        tessaron.closeWriteChannel();
        if (!tessaron.waitForFinished(20000))
            return QString("did not end");
        if (tessaron.exitCode() != status)
            return QString("status %1").arg(tessaron.exitCode());
        return QString::fromUtf8(tessaron.readAllStandardError());
    };
    const auto says = [&alone](const QString &err, const QString &what, const char *module) {
        return err.startsWith("tessaron: " + what +
                              " is missing or damaged; reinstalling the program mends it.\n") &&
               err.contains(alone.filePath(module) + ": cannot open shared object file");
    };

    // The launcher alone: plain names are still coded.
    QString err = run({}, {}, 1);
    QVERIFY2(says(err, "the windows cannot be opened: their module", "tessaron-windows.so"),
             qPrintable(err));
    err = run({"--codes", "abc"}, {}, 1);
    QVERIFY2(says(err, "the program cannot start: its commands' module", "tessaron-commands.so"),
             qPrintable(err));
    QCOMPARE(run({"--codes", "-"}, "abc\n", 0), QString());

    // With the commands' module beside it, every command works.
    const QString built = QFileInfo(qEnvironmentVariable("TESSARON_BINARY")).absolutePath();
    QVERIFY(QFile::link(built + "/tessaron-commands.so", alone.filePath("tessaron-commands.so")));
    QCOMPARE(run({"--codes", "abc"}, {}, 0), QString());
    err = run({"-style", "fusion"}, {}, 1); // read by the commands' module
    QVERIFY2(says(err, "the windows cannot be opened: their module", "tessaron-windows.so"),
             qPrintable(err));
}

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
