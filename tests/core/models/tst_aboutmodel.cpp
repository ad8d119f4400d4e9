/*
 * Tests AboutModel and the screen-reader check, with a ModTessaron state and a FakeDesktop that
 * records what would be launched or opened. One test ticks the About frames through two full
 * rounds. One points PATH and BROWSER at a temporary script to see where the home page goes. A
 * table feeds process names and command lines to isScreenReaderProcess.
 */
#include "core/accessibility/screenreaders.h"
#include "core/coding/modtessaron.h"
#include "core/models/aboutmodel.h"
#include "support/fakedesktop.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tessaron;

class TestAboutModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesTurnAndWrap();
    void onlyAScreenReaderCountsAsOne_data();
    void onlyAScreenReaderCountsAsOne();
    void homePageGoesToTheBrowserFound_data();
    void homePageGoesToTheBrowserFound();
};

void TestAboutModel::framesTurnAndWrap()
{
    ModTessaron state;
    FakeDesktop desktop;
    AboutModel model(state, desktop);
    // load shows frame 1, so the first tick shows 2; after 2 × kAboutFrameCount ticks the frames
    // have wrapped twice and end on 1, the value conta() is then compared with.
    QCOMPARE(model.load(), 1);
    QList<int> shown;
    for (int tick = 0; tick < 2 * kAboutFrameCount; ++tick)
        shown << model.tick();
    // 2..18 after the load's 1, then round again from 1 with no tick lost.
    QList<int> expected;
    for (int frame = 2; frame <= kAboutFrameCount; ++frame)
        expected << frame;
    for (int frame = 1; frame <= kAboutFrameCount; ++frame)
        expected << frame;
    expected << 1;
    QCOMPARE(shown, expected);
    QCOMPARE(model.conta(), 1);
}

void TestAboutModel::homePageGoesToTheBrowserFound_data()
{
    QTest::addColumn<bool>("browserFound");
    QTest::newRow("browser found") << true;
    QTest::newRow("no browser") << false;
}

void TestAboutModel::homePageGoesToTheBrowserFound()
{
    QFETCH(bool, browserFound);
    // An empty PATH and $BROWSER pointing at a program, or at nothing.
    QTemporaryDir dir;
    const QString browser = dir.filePath("browser");
    QFile script(browser);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script holds only a shebang line; owner read and execute permissions make it count as a
    // program.
    script.write("#!/bin/sh\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the temporary directory, so no installed browser is found; BROWSER names the
    // script or a program that does not exist.
    qputenv("PATH", dir.path().toLocal8Bit());
    qputenv("BROWSER", browserFound ? browser.toLocal8Bit() : QByteArray("missing-browser"));

    ModTessaron state;
    FakeDesktop desktop;
    AboutModel model(state, desktop);
    model.load();
    model.openHomePage();
    // PATH and BROWSER are reset before any comparison, since a failing QCOMPARE returns from the
    // test and would otherwise leave them changed for the tests after it.
    qputenv("PATH", path);
    qunsetenv("BROWSER");

    // The browser found is kept in the shared state; with none found it stays empty and the home
    // page goes to the desktop's handler instead.
    QCOMPARE(state.NavegadorExe, browserFound ? browser : QString());
    if (browserFound) {
        QCOMPARE(desktop.launches, (QList<FakeDesktop::Launch>{
                                       {browser, QStringLiteral("http://www.tessaron.com")}}));
        QVERIFY(desktop.opened.isEmpty());
    } else {
        QVERIFY(desktop.launches.isEmpty());
        QCOMPARE(desktop.opened, QStringList{"http://www.tessaron.com"});
    }
}

void TestAboutModel::onlyAScreenReaderCountsAsOne_data()
{
    QTest::addColumn<QByteArray>("comm");
    QTest::addColumn<QByteArray>("cmdline"); // NUL-separated, as /proc holds it
    QTest::addColumn<bool>("reader");
    QTest::newRow("orca started by its script") << QByteArray("orca\n")
                                                << QByteArray("/usr/bin/python3\0/usr/bin/orca\0"
                                                              "--replace\0",
                                                              41)
                                                << true;
    QTest::newRow("orca through its interpreter")
        << QByteArray("python3\n") << QByteArray("python3\0/usr/bin/orca\0", 23) << true;
    QTest::newRow("odilia") << QByteArray("odilia\n") << QByteArray("odilia\0", 7) << true;
    QTest::newRow("a test driver")
        << QByteArray("python3\n") << QByteArray("python3\0/usr/bin/dogtail-run\0", 30) << false;
    QTest::newRow("an on-screen keyboard")
        << QByteArray("onboard\n") << QByteArray("/usr/bin/onboard\0", 17) << false;
    // Matching takes the whole program name, not a prefix; a reader's name as the second argument
    // after an interpreter counts, as the third argument after other words it does not.
    QTest::newRow("a name that only begins like one")
        << QByteArray("orcas\n") << QByteArray("/opt/orcas\0", 11) << false;
    QTest::newRow("a reader's name as a later argument")
        << QByteArray("gdbus\n") << QByteArray("gdbus\0monitor\0orca\0", 20) << false;
}

// The About window waits while a screen reader listens; the accessibility bus
// has other clients that read nothing aloud.
void TestAboutModel::onlyAScreenReaderCountsAsOne()
{
    QFETCH(QByteArray, comm);
    QFETCH(QByteArray, cmdline);
    QFETCH(bool, reader);
    QCOMPARE(isScreenReaderProcess(comm, cmdline.split('\0')), reader);
}

QTEST_GUILESS_MAIN(TestAboutModel)
#include "tst_aboutmodel.moc"
