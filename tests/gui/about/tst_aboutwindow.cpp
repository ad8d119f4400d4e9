/*
 * Tests the about window: loading starts a ten-second close timer and a 100 ms frame animation,
 * the frames cycle, every way of closing hands over to one main window in the window's own
 * language, a click on the animation opens the home page, and the layout is fixed. Each test
 * builds a fresh TestApp and opens windows through its registry, keyed by window kind and
 * language. TestApp::settle runs before the registry is read after a close, so that the closing
 * and the main window's opening have taken place. The checks read what app.desktop records as
 * launches and opens, and the count in app.quits.
 */
#include "gui/about/aboutwindow.h"
#include "gui/main/mainwindow.h"
#include "support/apphelper.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tessaron;

class TestAboutWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadStartsTheAnimationAndFindsTheBrowser();
    void framesAdvanceAndWrap();
    void everyWayOfClosingShowsTheMainWindowOnce_data();
    void everyWayOfClosingShowsTheMainWindowOnce();
    void clickOnTheAnimationOpensTheHomePage();
    void openedFromSpanishLeadsToSpanishAfterASwitch();
    void secondAboutClickDoesNotRestartIt();
    void startUpOpensTheSettingsLanguage();
    void layout_data();
    void layout();
    void closeTimerWaitsForAScreenReader_data();
    void closeTimerWaitsForAScreenReader();
};

void TestAboutWindow::loadStartsTheAnimationAndFindsTheBrowser()
{
    TestApp app;
    qputenv("BROWSER", "/bin/true");
    // With the stored browser path empty, loading the window looks it up, and the last check shows
    // it came from BROWSER.
    app.app.state().NavegadorExe.clear();
    auto *about = app.open<AboutWindow>(WindowKind::About, Lang::Spanish);
    QVERIFY(about);
    // conta() already reads 1 while the shown frame is still 0; only the first turn of the event
    // loop draws frame 1.
    QCOMPARE(about->conta(), 1);
    // The first frame is drawn once the window is up, as the event loop turns.
    QCOMPARE(about->shownFrame(), 0);
    QTRY_COMPARE(about->shownFrame(), 1);
    // The names differ from the roles: Timer1 is the 10000 ms close timer and Timer2 the 100 ms
    // animation.
    auto *closeTimer = about->findChild<QTimer *>("Timer1");
    auto *animation = about->findChild<QTimer *>("Timer2");
    QVERIFY(closeTimer->isActive());
    QCOMPARE(closeTimer->interval(), 10000);
    QVERIFY(animation->isActive());
    QCOMPARE(animation->interval(), 100);
    QCOMPARE(app.app.state().NavegadorExe, QStringLiteral("/bin/true"));
    qunsetenv("BROWSER");
}

void TestAboutWindow::framesAdvanceAndWrap()
{
    TestApp app;
    auto *about = app.open<AboutWindow>(WindowKind::About, Lang::English);
    QTRY_COMPARE(about->shownFrame(), 1);
    // Holds the starting frame 1 plus one entry for each of the 40 manual ticks, so 41 entries in
    // all.
    QList<int> shown{about->shownFrame()};
    for (int tick = 0; tick < 40; ++tick) {
        about->Timer2_Timer();
        // conta() takes eighteen values, 0 to 17, on every tick, never more.
        QVERIFY(about->conta() >= 0 && about->conta() <= 17);
        shown << about->shownFrame();
    }
    // Frames run 1 to 18 and wrap: entry 17 is 18, and entry 18 is 18 % 18 + 1 = 1.
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i), i % 18 + 1);
    // The real timer drives it too.
    const int before = about->shownFrame();
    // The real 100 ms timer gets up to 2 s, twenty intervals, to move the frame at least once.
    QTRY_VERIFY_WITH_TIMEOUT(about->shownFrame() != before, 2000);
}

// Twelve rows, six ways of closing in each language, tagged like "es timer".
void TestAboutWindow::everyWayOfClosingShowsTheMainWindowOnce_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("how");
    for (Lang lang : {Lang::Spanish, Lang::English}) {
        const char *tag = lang == Lang::Spanish ? "es" : "en";
        for (const char *how :
             {"timer", "button", "close box", "animation", "Return", "Tab and Space"})
            QTest::addRow("%s %s", tag, how) << int(lang) << QString::fromLatin1(how);
    }
}

void TestAboutWindow::everyWayOfClosingShowsTheMainWindowOnce()
{
    QFETCH(int, lang);
    QFETCH(QString, how);
    TestApp app;
    // Counts visible top-level MainWindows after settling, so a close that made a second main
    // window would count 2.
    int mainWindowsMade = 0;
    auto *about = app.open<AboutWindow>(WindowKind::About, Lang(lang));
    if (how == "timer")
        about->Timer1_Timer();
    else if (how == "button")
        about->findChild<QPushButton *>("Command1")->click();
    else if (how == "close box")
        about->close();
    else if (how == "animation")
        QTest::mouseClick(about->findChild<QLabel *>("Picture1"), Qt::LeftButton);
    else {
        // The button has the focus from the start; Tab goes on to the animation.
        QApplication::setActiveWindow(about);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        if (how == "Tab and Space") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture1"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // Space on the focused animation launches the browser once, and it also closes the
            // window.
            QCOMPARE(app.desktop.launches.size(), 1);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Return on the focused button closes the window without launching anything.
            QVERIFY(app.desktop.launches.isEmpty());
        }
    }
    TestApp::settle();
    QVERIFY(!app.app.registry().window(WindowKind::About, Lang(lang)));
    QWidget *main = app.app.registry().window(WindowKind::Main, Lang(lang));
    QVERIFY(main);
    QCOMPARE(main->objectName(), Lang(lang) == Lang::Spanish ? "frmPrin_Cast" : "frmPrin_Ang");
    for (QWidget *w : QApplication::topLevelWidgets())
        mainWindowsMade += (qobject_cast<MainWindow *>(w) && w->isVisible()) ? 1 : 0;
    QCOMPARE(mainWindowsMade, 1);
    // Closing the about window must not end the program, even when it was the only window the test
    // opened.
    QCOMPARE(app.quits, 0);
}

void TestAboutWindow::clickOnTheAnimationOpensTheHomePage()
{
    TestApp app;
    auto *about = app.open<AboutWindow>(WindowKind::About, Lang::Spanish);
    app.app.state().NavegadorExe = "/usr/bin/test-browser";
    about->Picture1_Click();
    // A stored browser path is launched with the page as its argument, and the desktop handler is
    // left unused.
    QCOMPARE(app.desktop.launches,
             (QList<FakeDesktop::Launch>{{"/usr/bin/test-browser", "http://www.tessaron.com"}}));
    QVERIFY(app.desktop.opened.isEmpty());

    // No browser program: the desktop's own handler opens the page instead.
    about = app.open<AboutWindow>(WindowKind::About, Lang::Spanish);
    app.app.state().NavegadorExe.clear();
    about->Picture1_Click();
    QCOMPARE(app.desktop.opened, QStringList{"http://www.tessaron.com"});
    // The count stays 1, from the first click, so the second click went only to the desktop
    // handler.
    QCOMPARE(app.desktop.launches.size(), 1);
}

// The about window remembers the language of the main window it was opened from: after the switch
// to English, closing it reopens the Spanish main window beside the English one.
void TestAboutWindow::openedFromSpanishLeadsToSpanishAfterASwitch()
{
    TestApp app;
    auto *spanish = app.open<MainWindow>(WindowKind::Main, Lang::Spanish);
    spanish->findChild<QAction *>("mnucreditos")->trigger();
    auto *about =
        qobject_cast<AboutWindow *>(app.app.registry().window(WindowKind::About, Lang::Spanish));
    QVERIFY(about);
    QCOMPARE(app.app.registry().window(WindowKind::Main, Lang::Spanish), spanish); // stays open
    spanish->findChild<QAction *>("mnuenglish")->trigger();
    TestApp::settle();
    QVERIFY(!app.app.registry().window(WindowKind::Main, Lang::Spanish));
    QVERIFY(app.app.registry().window(WindowKind::Main, Lang::English));
    about->Timer1_Timer();
    TestApp::settle();
    QVERIFY(app.app.registry().window(WindowKind::Main, Lang::Spanish));
    QVERIFY(app.app.registry().window(WindowKind::Main, Lang::English));
}

// Opening the about window again gives back the same window: the frame is not reset to 1 and the
// close timer is not restarted.
void TestAboutWindow::secondAboutClickDoesNotRestartIt()
{
    TestApp app;
    auto *main = app.open<MainWindow>(WindowKind::Main, Lang::English);
    main->findChild<QAction *>("mnuAbout")->trigger();
    auto *about =
        qobject_cast<AboutWindow *>(app.app.registry().window(WindowKind::About, Lang::English));
    QVERIFY(about);
    for (int i = 0; i < 5; ++i)
        about->Timer2_Timer();
    auto *closeTimer = about->findChild<QTimer *>("Timer1");
    // Lets time run, so a restarted timer would show a larger remaining time than the one read
    // here.
    QTest::qWait(300);
    const int remaining = closeTimer->remainingTime();
    main->findChild<QAction *>("mnuAbout")->trigger();
    QCOMPARE(app.app.registry().window(WindowKind::About, Lang::English), about);
    // The first frame plus five manual ticks give at least 6.
    QVERIFY(about->shownFrame() >= 6);
    QVERIFY(closeTimer->remainingTime() <= remaining);
}

void TestAboutWindow::startUpOpensTheSettingsLanguage()
{
    // The two inner blocks destroy each TestApp before the next one starts.
    QTemporaryDir config;
    const QString settings = config.filePath("tessaron.ini");
    {
        TestApp app;
        app.app.start(settings);
        QVERIFY(app.app.registry().window(WindowKind::About, Lang::Spanish));
        // With no settings file, startup opens the Spanish about window and writes no file.
        QVERIFY(!QFile::exists(settings));
    }
    QFile f(settings);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A settings file with Inici=Angles makes startup open the English about window, and closing
    // it leads to the English main window.
    f.write("[Idioma]\nInici=Angles\n");
    f.close();
    {
        TestApp app;
        app.app.start(settings);
        auto *about = qobject_cast<AboutWindow *>(
            app.app.registry().window(WindowKind::About, Lang::English));
        QVERIFY(about);
        about->Timer1_Timer();
        TestApp::settle();
        QVERIFY(app.app.registry().window(WindowKind::Main, Lang::English));
    }
}

void TestAboutWindow::layout_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("noticeHeight");
    QTest::newRow("es") << int(Lang::Spanish) << "Acerca de \"Tessaron v1.1\"" << QSize(376, 390)
                        << "Acepto" << 73;
    QTest::newRow("en") << int(Lang::English) << "About \"Tessaron v1.1\"" << QSize(382, 390)
                        << "OK" << 57;
}

void TestAboutWindow::layout()
{
    QFETCH(int, lang);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, button);
    QFETCH(int, noticeHeight);
    TestApp app;
    auto *about = app.open<AboutWindow>(WindowKind::About, Lang(lang));
    QCOMPARE(about->windowTitle(), caption);
    QCOMPARE(about->size(), size);
    // The minimum equals the maximum, so the window cannot be resized.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->findChild<QPushButton *>("Command1")->text(), button);
    QCOMPARE(about->findChild<QLabel *>("Label8")->height(), noticeHeight);
    QVERIFY(about->findChild<QLabel *>("Label8")->text().size() > 20);
    // QTRY because the 80×80 picture is set only once the event loop turns.
    QTRY_COMPARE(about->findChild<QLabel *>("Picture1")->pixmap().size(), QSize(80, 80));
    QVERIFY(!about->findChild<QLabel *>("Picture1")->accessibleName().isEmpty());
}

void TestAboutWindow::closeTimerWaitsForAScreenReader_data()
{
    QTest::addColumn<int>("lang");
    QTest::newRow("es") << int(Lang::Spanish);
    QTest::newRow("en") << int(Lang::English);
}

// Run three times: as it is, where no accessibility bus is, and by
// with_reader.sh on a private accessibility bus with Qt's bridge on, beside a
// process named as a screen reader (TESSARON_TEST_SCREEN_READER=1) and beside
// one that is not a reader.
void TestAboutWindow::closeTimerWaitsForAScreenReader()
{
    QFETCH(int, lang);
    // with_reader.sh sets both flags; a plain run leaves them unset, which reads as 0.
    const bool bus = qEnvironmentVariableIntValue("TESSARON_TEST_ACCESSIBILITY_BUS") == 1;
    const bool reader = qEnvironmentVariableIntValue("TESSARON_TEST_SCREEN_READER") == 1;
    TestApp app;
    auto *about = app.open<AboutWindow>(WindowKind::About, Lang(lang));
    QVERIFY(about);
    // The bridge takes a turn of the event loop to find the bus.
    if (bus)
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
    else
        QVERIFY(!QAccessible::isActive());
    // The real close timer, made short.
    auto *closeTimer = about->findChild<QTimer *>("Timer1");
    QCOMPARE(closeTimer->interval(), 10000);
    // The same timer, cut to 50 ms and restarted, so the 400 ms wait gives it eight intervals to
    // fire.
    closeTimer->setInterval(50);
    closeTimer->start();
    QTest::qWait(400);
    TestApp::settle();
    // Each comparison covers both runs: with a reader the about window stays and no main window
    // opens; without one it is the other way round.
    QCOMPARE(app.app.registry().window(WindowKind::About, Lang(lang)) != nullptr, reader);
    QCOMPARE(app.app.registry().window(WindowKind::Main, Lang(lang)) != nullptr, !reader);
    if (!reader)
        return;
    // The button still closes it, and leads on to the main window.
    about->findChild<QPushButton *>("Command1")->click();
    TestApp::settle();
    QVERIFY(!app.app.registry().window(WindowKind::About, Lang(lang)));
    QVERIFY(app.app.registry().window(WindowKind::Main, Lang(lang)));
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
