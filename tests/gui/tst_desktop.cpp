/*
 * Tests how the program finds a web browser and starts it, and which icon its windows carry.
 * `discoverBrowser` reads a colon-separated `BROWSER` list, falls back to `xdg-open` on `PATH`,
 * and returns an empty string when neither gives a program. `SystemDesktop::startBrowser` runs the
 * program found with the address. `writeRecorder` writes a script that records its arguments, so a
 * test can read back exactly what the launched program received. `BROWSER` and `PATH` are shared
 * by the whole process, so each test puts them back before it ends.
 */
#include "core/browser/browser.h"
#include "gui/layout/icons.h"
#include "gui/systemdesktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tessaron;

namespace {

// A stand-in browser that writes each argument it gets on a line of its own.
QString writeRecorder(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write the recorder script");
    // The arguments go to a temporary file that is then renamed, so the `.args` file only appears
    // once it is complete. The test waits for that file to exist, so it never reads a half-written
    // list.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                 "mv \"$0.args.tmp\" \"$0.args\"\n");
    script.close();
    // The owner must be able to execute the script, both for discovery to count it as usable and
    // for the launch to run it directly.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void discoveryTakesTheFirstUsableBrowserEntry();
    void discoveryFallsBackAndCanFindNothing();
    void launchPassesTheAddressAsOneArgument_data();
    void launchPassesTheAddressAsOneArgument();
    void launchOfNothingFails();
    void windowIconIsTheDesktopsPicture();
};

void TestDesktop::windowIconIsTheDesktopsPicture()
{
    // The file installed for the desktop's menus, not the resource the icon is read from.
    const QImage installed = QIcon(QStringLiteral(TESSARON_DESKTOP_ICON)).pixmap(64, 64).toImage();
    QVERIFY2(!installed.isNull(), "the SVG icon engine (libqt6svg6) is missing");
    QCOMPARE(applicationIcon().pixmap(64, 64).toImage(), installed);
}

void TestDesktop::discoveryTakesTheFirstUsableBrowserEntry()
{
    QTemporaryDir dir;
    const QString recorder = writeRecorder(dir, "recorder");
    // A missing program and an entry that needs a shell are skipped.
    qputenv("BROWSER",
            (dir.filePath("missing") + ":firefox %s:" + recorder + ":/bin/true").toLocal8Bit());
    // The entries are tried in order. The missing path is skipped, and so is the entry carrying a
    // `%s` placeholder. The recorder is chosen, so `/bin/true` is never reached.
    QCOMPARE(discoverBrowser(), recorder);
    qunsetenv("BROWSER");
}

void TestDesktop::discoveryFallsBackAndCanFindNothing()
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir dir;
    const QString xdgOpen = writeRecorder(dir, "xdg-open");
    qunsetenv("BROWSER");
    qputenv("PATH", dir.path().toLocal8Bit());
    // With `BROWSER` unset and `PATH` holding only the temporary directory, only the fallback can
    // find a program, and it finds the recorder named `xdg-open`.
    QCOMPARE(discoverBrowser(), xdgOpen);
    qputenv("PATH", "");
    // An empty `PATH` leaves nothing to find, which gives a null string rather than an error.
    QCOMPARE(discoverBrowser(), QString());
    qputenv("PATH", path);
}

void TestDesktop::launchPassesTheAddressAsOneArgument_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("figure address") << "http://www.tessaron-abc-tlx.com";
    QTest::newRow("blanks, quotes and shell words")
        << "http://x y/'a' \"b\" $(touch " + QDir::tempPath() + "/tessaron-shell-ran); ls";
}

void TestDesktop::launchPassesTheAddressAsOneArgument()
{
    QFETCH(QString, address);
    QTemporaryDir dir;
    const QString recorder = writeRecorder(dir, "recorder");
    qputenv("BROWSER", recorder.toLocal8Bit());
    SystemDesktop desktop;
    QVERIFY(desktop.startBrowser(discoverBrowser(), address));
    QFile args(recorder + ".args");
    // The launch does not wait for the browser, so the test polls for up to ten seconds for the
    // renamed file.
    QTRY_VERIFY_WITH_TIMEOUT(args.exists(), 10000);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // One line equal to the whole address shows it arrived as a single argument, with its blanks
    // and quotes untouched.
    QCOMPARE(QString::fromUtf8(args.readAll()), address + u'\n');
    QVERIFY(!QFile::exists(QDir::tempPath() + "/tessaron-shell-ran"));
    qunsetenv("BROWSER");
}

void TestDesktop::launchOfNothingFails()
{
    SystemDesktop desktop;
    // Both an empty program and a path that does not exist must report failure instead of starting
    // anything.
    QVERIFY(!desktop.startBrowser(QString(), "http://www.abc.com"));
    QVERIFY(!desktop.startBrowser("/nonexistent/browser", "http://www.abc.com"));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
