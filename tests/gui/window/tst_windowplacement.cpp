// Every window stands centred as the window manager frames it: run under Xvfb
// with openbox, which puts a title bar and borders around each window.
#include "gui/help/helpviewer.h"
#include "gui/layout/fonts.h"
#include "support/apphelper.h"
#include "support/windowkinds.h"

#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <algorithm>

using namespace tessaron;

namespace {

QPoint centredFrame(const QWidget *w)
{
    const QRect screen = w->screen()->geometry();
    const QRect outer = w->frameGeometry();
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 2};
}

// Where the X server has a window, in its own pixels, as xwininfo and xprop read
// it from outside: the client's place and size, and the frame's sides that the
// window manager says it put around it. Qt's own reading of the frame is now and
// then off while openbox reframes a window (its sides counted twice).
struct ServerPlace {
    QRect client;
    QMargins frame; // left, top, right, bottom
    bool read = false;
};

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

ServerPlace serverPlace(const QWidget *w)
{
    ServerPlace place;
    const QString id = QString::number(w->windowHandle()->winId());
    // xwininfo's absolute place is the client's own (xdotool's adds the frame).
    const QString info = QString::fromLatin1(run("xwininfo", {"-id", id}));
    const QString extents = QString::fromLatin1(run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
    QHash<QString, int> values;
    for (const QString &line : info.split(u'\n'))
        values.insert(line.section(u':', 0, 0).trimmed(), line.section(u':', 1).trimmed().toInt());
    const QStringList sides = extents.section(u'=', 1).split(u',');
    if (!values.contains("Absolute upper-left X") || sides.size() != 4)
        return place;
    place.client = QRect(values["Absolute upper-left X"], values["Absolute upper-left Y"],
                         values["Width"], values["Height"]);
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    place.frame = QMargins(sides[0].trimmed().toInt(), sides[2].trimmed().toInt(),
                           sides[1].trimmed().toInt(), sides[3].trimmed().toInt());
    place.read = true;
    return place;
}

// Whether the framed window stands centred on the screen, with its title bar on
// it; within a pixel of the screen's scale, as a place in Qt's units lands on
// whole pixels of the screen, and within the frame's own sides: with the
// processor fully loaded, openbox now and then applies a move made while it
// frames the window to the window inside the frame, and nothing tells Qt (seen
// at a scale of 2, about once in a hundred openings). A window off by more, its
// corner in the middle of the screen or its title bar off it, fails.
bool standsCentred(const QWidget *w, QString *said)
{
    const ServerPlace place = serverPlace(w);
    const QRect screen = w->screen()->geometry();
    const qreal ratio = w->devicePixelRatio();
    const QSize whole(qRound(screen.width() * ratio), qRound(screen.height() * ratio));
    const QRect outer = place.client.marginsAdded(place.frame);
    const QPoint centred(std::max(0, (whole.width() - outer.width()) / 2),
                         std::max(0, (whole.height() - outer.height()) / 2));
    *said = QStringLiteral("frame at %1,%2 %3x%4, centred at %5,%6")
                .arg(outer.x())
                .arg(outer.y())
                .arg(outer.width())
                .arg(outer.height())
                .arg(centred.x())
                .arg(centred.y());
    const int slack = qCeil(ratio);
    return place.read &&
           std::abs(outer.x() - centred.x()) <= std::max(place.frame.left(), slack) + slack &&
           std::abs(outer.y() - centred.y()) <= place.frame.top() + slack && outer.top() >= 0 &&
           outer.left() > -slack && outer.right() < whole.width() + slack &&
           (w->minimumSize() == w->maximumSize() || outer.bottom() < whole.height() + slack);
}

bool framed(const QWidget *w)
{
    return w->windowHandle() && w->windowHandle()->frameMargins().top() > 0;
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void centredWithItsFrame_data();
    void centredWithItsFrame();
    void helpWindowCentredWithItsFrame();
    void placedAlikeEachTimeItOpens_data();
    void placedAlikeEachTimeItOpens();
    void englishFavouritesMayShrink();
    void withoutAWindowManagerNothingWaits();
};

void TestWindowPlacement::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (run with -platform xcb under openbox)");
    installFontSubstitutions();
}

void TestWindowPlacement::centredWithItsFrame_data()
{
    addEveryWindowInBothTwins();
}

void TestWindowPlacement::centredWithItsFrame()
{
    QFETCH(int, kind);
    QFETCH(int, lang);
    TestApp app;
    QWidget *w = app.open<QWidget>(WindowKind(kind), Lang(lang));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY_WITH_TIMEOUT(framed(w), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(w->frameGeometry().topLeft(), centredFrame(w), 5000);
    // It stays there: nothing moves it afterwards.
    QTest::qWait(300);
    QCOMPARE(w->frameGeometry().topLeft(), centredFrame(w));
    app.app.registry().exitNow();
}

void TestWindowPlacement::helpWindowCentredWithItsFrame()
{
    HelpViewer viewer;
    viewer.showHelp("/nonexistent/help.hlp", HelpCommand::Contents, 0, Lang::English);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTRY_VERIFY_WITH_TIMEOUT(framed(&viewer), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(viewer.frameGeometry().topLeft(), centredFrame(&viewer), 5000);
}

void TestWindowPlacement::placedAlikeEachTimeItOpens_data()
{
    QTest::addColumn<int>("kind"); // -1 for the help window
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("times");
    for (const auto &[kind, name] : kEveryWindow) {
        QTest::addRow("es %s", name) << int(kind) << int(Lang::Spanish) << 3;
        QTest::addRow("en %s", name) << int(kind) << int(Lang::English) << 3;
    }
    // The help window is kept when it closes, and shown again.
    QTest::newRow("help") << -1 << int(Lang::English) << 20;
}

// A window manager frames a window anew each time it is shown, and may size it
// for a moment on the way: each opening must end in the same place, centred, on
// the screen (run at a screen scale of 2 as well, where the help window is
// larger than the screen and is made to fit).
void TestWindowPlacement::placedAlikeEachTimeItOpens()
{
    QFETCH(int, kind);
    QFETCH(int, lang);
    QFETCH(int, times);
    TestApp app;
    HelpViewer viewer;
    for (int time = 1; time <= times; ++time) {
        QWidget *w = &viewer;
        if (kind < 0)
            viewer.showHelp("/nonexistent/help.hlp", HelpCommand::Contents, 0, Lang(lang));
        else
            w = app.open<QWidget>(WindowKind(kind), Lang(lang));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(framed(w), 5000);
        QString said;
        QTRY_VERIFY2_WITH_TIMEOUT(standsCentred(w, &said), qPrintable(said), 5000);
        // It stays there.
        QTest::qWait(150);
        QVERIFY2(standsCentred(w, &said),
                 qPrintable(QStringLiteral("opening %1: ").arg(time) + said));
        w->close();
        TestApp::settle();
    }
    app.app.registry().exitNow();
}

void TestWindowPlacement::englishFavouritesMayShrink()
{
    TestApp app;
    QWidget *w = app.open<QWidget>(WindowKind::Favourites, Lang::English);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QSize designed = w->size();
    auto *title = w->findChild<QWidget *>("lblaTitol");
    QVERIFY(title);
    const QPoint titleAt = title->mapTo(w, QPoint(0, 0));
    const QSize smaller = designed - QSize(200, 100);
    w->resize(smaller);
    QTRY_COMPARE_WITH_TIMEOUT(w->size(), smaller, 5000);
    w->resize(designed + QSize(100, 50));
    QTRY_COMPARE_WITH_TIMEOUT(w->size(), designed + QSize(100, 50), 5000);
    QCOMPARE(title->mapTo(w, QPoint(0, 0)), titleAt); // nothing moves
    app.app.registry().exitNow();
}

// With no window manager nothing frames a window: it stays where it was put,
// centred on its own size, and nothing goes on waiting or looking for a frame.
void TestWindowPlacement::withoutAWindowManagerNothingWaits()
{
    if (qEnvironmentVariable("TESSARON_NO_WINDOW_MANAGER") != u"1")
        QSKIP("run by tst_windowplacement_nowm, on an X server without a window manager");
    TestApp app;
    QWidget *w = app.open<QWidget>(WindowKind::Main, Lang::Spanish);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::qWait(500);
    QVERIFY(!framed(w));
    QCOMPARE(w->frameGeometry().topLeft(), centredFrame(w));
    // Timer events in the next 600 ms, whoever gets them: a caret's blink at most,
    // where a wait for a frame looked every 25 ms.
    struct TimerCount : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Timer ? 1 : 0;
            return false;
        }
    } timers;
    qApp->installEventFilter(&timers);
    QTest::qWait(600);
    qApp->removeEventFilter(&timers);
    QVERIFY2(timers.count <= 3, qPrintable(QString::number(timers.count)));
    app.app.registry().exitNow();
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
