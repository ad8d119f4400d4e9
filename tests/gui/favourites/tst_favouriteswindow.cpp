/*
 * Tests of the favourites window, each run against its own TestApp, whose fake desktop records
 * messages, questions, opened addresses, launches, help calls and file dialogs instead of showing
 * them. A test usually fills the store with saveSomeNames or insertRows, opens the window in
 * Spanish or English through the app's registry, and drives child widgets and actions found by
 * object name. It then reads the result back from the widgets, from the desktop's recorded lists
 * and from storedRows of the store file. Imports and exports run on a FavouritesTransfer thread,
 * so any test that starts one waits for it with waitForTransfer before checking anything. The Twin
 * constants let one test body run in either language.
 */
#include "core/coding/addresses.h"
#include "core/coding/figurecoding.h"
#include "core/models/favouritestransfer.h"
#include "core/transfer/transferreport.h"
#include "gui/accessibility/announcer.h"
#include "gui/favourites/favouriteswindow.h"
#include "gui/layout/fonts.h"
#include "gui/main/mainwindow.h"
#include "support/apphelper.h"
#include "support/exportrun.h"
#include "support/hostilerows.h"
#include "support/keyboard.h"
#include "support/savednames.h"
#include "support/storehelper.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessaron;

namespace {

// Object names that differ between the Spanish and English builds: the main window, its address
// box and the favourites window. Each data-driven test turns its int lang column into one of the
// two constants below.
struct Twin {
    Lang lang;
    QString main;
    QString box;
    // Compared with the favourites window's objectName() once it has opened, so a window built for
    // the wrong language fails the test.
    QString window;
};

// Chosen wherever a test reads Lang(lang) == Lang::Spanish; any other language value falls back to
// kEnglish.
const Twin kSpanish{Lang::Spanish, "frmPrin_Cast", "txtAdreca", "frmbdd"};
const Twin kEnglish{Lang::English, "frmPrin_Ang", "txtaAdreca", "frmdb"};

// The registry holds at most the one window this returns for that kind and language. The cast
// gives null when none is registered, which the tests use to prove the window has closed.
FavouritesWindow *favourites(TestApp &app, Lang lang)
{
    return qobject_cast<FavouritesWindow *>(
        app.app.registry().window(WindowKind::Favourites, lang));
}

// isVisibleTo asks whether the child would show if the window did, so tests can check panels
// without putting the window on screen. A child that does not exist counts as not shown.
bool shown(QWidget *w, const char *name)
{
    auto *child = w->findChild<QWidget *>(name);
    return child && child->isVisibleTo(w);
}

// A missing child fails the test with its object name as the message. QVERIFY2 returns from this
// helper only, so the calling test goes on running after it has been marked failed.
void click(QWidget *w, const char *name)
{
    QWidget *child = w->findChild<QWidget *>(name);
    QVERIFY2(child, name);
    QTest::mouseClick(child, Qt::LeftButton);
}

// An import or an export runs on a thread of its own: waits until it has ended
// and its box has been told.
void waitForTransfer(QWidget *w)
{
    // Takes the first FavouritesTransfer found under the widget. The tests that call this start at
    // most one transfer per window.
    auto *transfer = w->findChild<FavouritesTransfer *>();
    QVERIFY(transfer);
    // Events are processed between polls, so the thread's end can reach the window. Twenty seconds
    // leaves room for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(!transfer->running(), 20000);
    TestApp::settle();
}

// A pipe at `path` that holds a CSV header and one row, and then nothing: read
// and written here, it opens at once, and an import from it waits for more. Its
// writing end, to close when done; -1 when it could not be made.
int stalledPipe(const QString &path)
{
    // Mode 0600 limits the pipe to the current user. mkfifo fails when the path already exists,
    // and so does this helper.
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return -1;
    // On Linux, a FIFO opened read-write returns at once instead of blocking until a reader
    // arrives. Because this process keeps a writer open, the import never sees end of file after
    // the one row, so it stalls.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR);
    // A header and one row in the CSV form the other tests use, with CRLF line ends.
    const QByteArray rows = "address,name,family\r\nhttp://www.tessaron-new-rmt.com,new,r\r\n";
    // A short write counts as failure too, and the descriptor is closed so no writer is left open.
    // When open itself fails, writer is already -1 and is returned as it is.
    if (writer >= 0 && ::write(writer, rows.constData(), size_t(rows.size())) != rows.size()) {
        ::close(writer);
        return -1;
    }
    return writer;
}

// The four name labels, lbladreca1 to lbladreca4, in order; in name mode each shows one family's
// entry for the current name, or "?". All four must exist, because the result of findChild is used
// unchecked.
QStringList labels(QWidget *w)
{
    QStringList texts;
    for (int i = 1; i <= 4; ++i)
        texts << w->findChild<QLabel *>(QStringLiteral("lbladreca%1").arg(i))->text();
    return texts;
}

} // namespace

// QTest runs each private slot as a test, initTestCase first and the rest in declaration order. A
// slot ending in _data supplies the rows that the slot of the same name runs once each.
class TestFavouritesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void opensFromTheMainWindowAndReturnsWithTheName_data();
    void opensFromTheMainWindowAndReturnsWithTheName();
    void controls_data();
    void controls();
    void openingShowsABlankPanel();
    void figureMode_data();
    void figureMode();
    void nameMode_data();
    void nameMode();
    void anEmptyStoreShowsNoEntries_data();
    void anEmptyStoreShowsNoEntries();
    void helpTopic();
    void tabVisitsEveryControlInReadingOrder();
    void nameLabelsActOnReturnEnterAndSpaceAsOnAClick();
    void fromTheKeyboardAlone();
    void screenReadersTellTheControlsApart();
    void screenReadersHearWhatTheRowsShow_data();
    void screenReadersHearWhatTheRowsShow();
    void aDeleteIsSaidOnceTheQuestionHasGone();
    void aPickOnAClosedListIsSaid();
    void anOpenedListStandsOnItsCurrentEntry_data();
    void anOpenedListStandsOnItsCurrentEntry();
    void aDroppedFileIsOfferedForImport_data();
    void aDroppedFileIsOfferedForImport();
    void theImportBoxSpeaksOnlyTheWindowsLanguage_data();
    void theImportBoxSpeaksOnlyTheWindowsLanguage();
    void onlyOneLocalFileIsTaken();
    void theMenusExportWritesWhatTheCommandLineWrites_data();
    void theMenusExportWritesWhatTheCommandLineWrites();
    void theMenusImportReadsTheFilesPeopleHave_data();
    void theMenusImportReadsTheFilesPeopleHave();
    void theExportBoxSpeaksOnlyTheWindowsLanguage();
    void aLongImportShowsItsProgressAndCanBeStopped_data();
    void aLongImportShowsItsProgressAndCanBeStopped();
    void closingTheWindowStopsALongImport();
    void aDeleteCanBeUndone_data();
    void aDeleteCanBeUndone();
    void storedControlCharactersAreShownEscaped_data();
    void storedControlCharactersAreShownEscaped();
    void storedMarkupIsShownAsTextAndNeverOpened_data();
    void storedMarkupIsShownAsTextAndNeverOpened();
};

// Runs once, before the first test, so the substitutions hold for every window opened below,
// including those whose geometry controls compares to the pixel.
void TestFavouritesWindow::initTestCase()
{
    installFontSubstitutions();
}

// The four rows pair each way in (button, menu, shortcut) with a way back (close box or the exit
// shortcut), spread over both languages.
void TestFavouritesWindow::opensFromTheMainWindowAndReturnsWithTheName_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("how");  // button, menu, shortcut
    QTest::addColumn<QString>("back"); // close, exit
    QTest::newRow("es button, close box") << int(Lang::Spanish) << "button"
                                          << "close";
    QTest::newRow("es Ctrl+F, Ctrl+S") << int(Lang::Spanish) << "shortcut"
                                       << "exit";
    QTest::newRow("en menu, Ctrl+E") << int(Lang::English) << "menu"
                                     << "exit";
    QTest::newRow("en Ctrl+F, close box") << int(Lang::English) << "shortcut"
                                          << "close";
}

void TestFavouritesWindow::opensFromTheMainWindowAndReturnsWithTheName()
{
    QFETCH(int, lang);
    QFETCH(QString, how);
    QFETCH(QString, back);
    const Twin &twin = Lang(lang) == Lang::Spanish ? kSpanish : kEnglish;
    TestApp app;
    auto *main = app.open<MainWindow>(WindowKind::Main, twin.lang);
    // Typed in mixed case; the check at the end expects "abc", so the name comes back lowercased
    // after the trip through the favourites window.
    QTest::keyClicks(main->findChild<QLineEdit *>(twin.box), "AbC");
    // A window shortcut is delivered only to the active window, so the main window is made active
    // before Ctrl+F is sent.
    QApplication::setActiveWindow(main);
    if (how == "button")
        main->findChild<QPushButton *>("Command3")->click();
    else if (how == "menu")
        main->findChild<QAction *>(twin.lang == Lang::Spanish ? "mnufavoritos" : "mnufavorite")
            ->trigger();
    else
        QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
    TestApp::settle();
    // Opening favourites takes the main window out of the registry: the two windows of one
    // language are never registered together.
    QVERIFY(!app.app.registry().window(WindowKind::Main, twin.lang));
    FavouritesWindow *w = favourites(app, twin.lang);
    QVERIFY(w);
    QCOMPARE(w->objectName(), twin.window);

    if (back == "close") {
        w->close();
    } else {
        QApplication::setActiveWindow(w);
        // Ctrl+S in Spanish and Ctrl+E in English, the same shortcuts that controls checks on the
        // exit actions.
        QTest::keyClick(w, twin.lang == Lang::Spanish ? Qt::Key_S : Qt::Key_E, Qt::ControlModifier);
    }
    TestApp::settle();
    QVERIFY(!favourites(app, twin.lang));
    auto *again = app.app.registry().window(WindowKind::Main, twin.lang);
    QVERIFY(again);
    QCOMPARE(again->findChild<QLineEdit *>(twin.box)->text(), QStringLiteral("abc"));
    // Going back from favourites must not end the application; app.quits counts the quits
    // requested.
    QCOMPARE(app.quits, 0);
}

// Each entry of texts is "objectName|text|tooltip", split on '|'. An empty middle field marks a
// picture button with no caption. The Spanish window has a fixed size and the English one can be
// resized, and their client areas differ by two pixels each way.
void TestFavouritesWindow::controls_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("sizable");
    QTest::addColumn<QStringList>("texts"); // name|text|tooltip
    QTest::newRow("es") << int(Lang::Spanish) << "Favoritos" << QSize(616, 332) << false
                        << QStringList{
                               "Label1|Buscar por figuras|", "Label2|Buscar por nombre|",
                               "Command1|buscar direccion|", "Command4|buscar direccion|",
                               "Label4|Nombre a buscar :|",  "cmdbuscar|Buscar|Buscar el nombre",
                               "Command7||Anterior palabra", "Command8||Siguiente palabra",
                               "cmdBorra_R||Borrar",         "cmdBorra_P||Borrar",
                               "Label3|No Hay entradas|",    "lblaTitol|Tessaron|",
                               "mnuopcions|&Opciones|",      "mnufig|Buscar por figuras|",
                               "mnunom|Buscar por nombre|",  "mnusalir|Salir|"};
    QTest::newRow("en") << int(Lang::English) << "Favorites" << QSize(614, 330) << true
                        << QStringList{"Label1|Search by shape|",
                                       "Label2|Search by name|",
                                       "Command2|Search adress|",
                                       "Label4|Name to search :|",
                                       "cmdbuscar|Search|Search name",
                                       "Command7||Back word",
                                       "Command8||Next word",
                                       "cmdBorra_C||Delete",
                                       "Label3|There aren't entries|",
                                       "mnuoptions|&Options|",
                                       "mnufig|Search by shapes|",
                                       "mnunom|search by name|",
                                       "mnuexit|Exit|"};
}

// Checks the caption, client size, resize and title-bar buttons, then every listed control's text
// and tooltip, then a few geometries and the exit shortcut.
void TestFavouritesWindow::controls()
{
    QFETCH(int, lang);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, sizable);
    QFETCH(QStringList, texts);
    TestApp app;
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang(lang));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->centralWidget()->size(), client);
    // A window whose minimum size equals its maximum cannot be resized, so the two sizes must
    // match exactly when the row says it is not sizable.
    QCOMPARE(w->minimumSize() == w->maximumSize(), !sizable);
    QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const QString &row : texts) {
        const QStringList f = row.split(u'|');
        // Menu items are QActions, not widgets, so they are looked up first. Only their text is
        // compared, and their tooltip field is ignored.
        if (auto *action = w->findChild<QAction *>(f[0])) {
            QCOMPARE(action->text(), f[1]);
            continue;
        }
        QWidget *control = w->findChild<QWidget *>(f[0]);
        QVERIFY2(control, qPrintable(f[0]));
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), f[1]);
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), f[1]);
            // A picture button has no caption: its tooltip starts its name for screen readers.
            QVERIFY(!button->text().isEmpty() || button->accessibleName().startsWith(f[2]));
        }
        // Applies to every widget row, labels included, so a label listed with an empty tooltip
        // must have none.
        QCOMPARE(control->toolTip(), f[2]);
    }
    // Panel contents sit within their panel, at twips / 15.
    QCOMPARE(w->findChild<QWidget *>("picnom")->geometry(), QRect(0, 96, 617, 217));
    QCOMPARE(w->findChild<QWidget *>("lbladreca3")->geometry(), QRect(128, 152, 417, 17));
    QCOMPARE(w->findChild<QWidget *>("cmdBorra_T")->geometry(), QRect(552, 144, 57, 33));
    QCOMPARE(w->findChild<QWidget *>("Combo2")->geometry(), QRect(384, 48, 193, 21));
    QCOMPARE(
        w->findChild<QAction *>(Lang(lang) == Lang::Spanish ? "mnusalir" : "mnuexit")->shortcut(),
        QKeySequence(Lang(lang) == Lang::Spanish ? "Ctrl+S" : "Ctrl+E"));
}

// With nothing stored and no mode entered, only the blank panel and the two mode links show. The
// "no entries" text, Label3, stays hidden until a mode is picked, as anEmptyStoreShowsNoEntries
// shows.
void TestFavouritesWindow::openingShowsABlankPanel()
{
    TestApp app;
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::Spanish);
    QVERIFY(shown(w, "picnohay"));
    QVERIFY(!shown(w, "Label3"));
    QVERIFY(!shown(w, "picfig"));
    QVERIFY(!shown(w, "picnom"));
    QVERIFY(!shown(w, "Shape3"));
    QVERIFY(!shown(w, "Shape4"));
    QVERIFY(shown(w, "Label1"));
    QVERIFY(shown(w, "Label2"));
    // The covered panels' controls cannot take the focus.
    QVERIFY(!w->findChild<QWidget *>("txtnom")->isVisibleTo(w));
    QVERIFY(!w->findChild<QWidget *>("Combo1")->isVisibleTo(w));
}

// Spanish enters figure mode through its link label, English through the menu, so each route is
// covered once.
void TestFavouritesWindow::figureMode_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<bool>("viaMenu");
    QTest::newRow("es link") << int(Lang::Spanish) << false;
    QTest::newRow("en menu") << int(Lang::English) << true;
}

// With saveSomeNames' rows, figure mode fills one list per family. Opening with nothing picked
// gives a message, and picking an entry opens its address.
void TestFavouritesWindow::figureMode()
{
    QFETCH(int, lang);
    QFETCH(bool, viaMenu);
    const Twin &twin = Lang(lang) == Lang::Spanish ? kSpanish : kEnglish;
    TestApp app;
    saveSomeNames(app, twin.lang);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin.lang);
    if (viaMenu)
        w->findChild<QAction *>("mnufig")->trigger();
    else
        click(w, "Label1");
    QVERIFY(shown(w, "picfig"));
    QVERIFY(shown(w, "Shape3"));
    QVERIFY(!shown(w, "Shape4"));
    QVERIFY(!shown(w, "picnom"));
    QStringList lists;
    for (int i = 1; i <= 4; ++i) {
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("Combo%1").arg(i));
        QCOMPARE(combo->currentText(), QString()); // nothing picked yet
        QStringList items;
        for (int row = 0; row < combo->count(); ++row)
            items << combo->itemText(row);
        lists << items.join(u',');
    }
    // Combo1 and Combo3 both hold "abc", because the name is stored in two families. Combo2 holds
    // "xyz", and Combo4 is empty.
    QCOMPARE(lists, (QStringList{"abc", "xyz", "abc", ""}));

    // Command2 with an empty list counts as nothing picked: one message, and nothing is opened.
    click(w, "Command2"); // nothing picked
    QCOMPARE(app.desktop.messages.size(), 1);
    w->findChild<QComboBox *>("Combo3")->setCurrentIndex(0);
    click(w, "Command3");
    const QString address = "http://www.tessaron-abc-tlx.com";
    // Which of the desktop's two routes receives the address depends on the language, and nameMode
    // expects the opposite pairing. In each case exactly one of the two lists holds it.
    if (twin.lang == Lang::Spanish) {
        QCOMPARE(app.desktop.opened, QStringList{address});
        QVERIFY(app.desktop.launches.isEmpty());
    } else {
        QCOMPARE(app.desktop.launches,
                 (QList<FakeDesktop::Launch>{{"/usr/bin/test-browser", address}}));
        QVERIFY(app.desktop.opened.isEmpty());
    }
}

void TestFavouritesWindow::nameMode_data()
{
    QTest::addColumn<int>("lang");
    QTest::newRow("es") << int(Lang::Spanish);
    QTest::newRow("en") << int(Lang::English);
}

// Name mode starts with every label at "?". Command8 and Command7 step through the stored names,
// the search box jumps to a name, a label that shows a name opens it, and each label's delete
// button removes its row.
void TestFavouritesWindow::nameMode()
{
    QFETCH(int, lang);
    const Twin &twin = Lang(lang) == Lang::Spanish ? kSpanish : kEnglish;
    TestApp app;
    saveSomeNames(app, twin.lang);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin.lang);
    click(w, "Label2");
    QVERIFY(shown(w, "picnom"));
    QVERIFY(shown(w, "Shape4"));
    QVERIFY(!shown(w, "Shape3"));
    QCOMPARE(labels(w), (QStringList{"?", "?", "?", "?"}));

    // The first name, "abc", is shown in the labels of the two families it is stored in, the first
    // and the third.
    click(w, "Command8");
    QCOMPARE(labels(w), (QStringList{"abc", "?", "abc", "?"}));
    click(w, "Command8");
    QCOMPARE(labels(w), (QStringList{"?", "xyz", "?", "?"}));
    click(w, "Command7");
    QCOMPARE(labels(w), (QStringList{"abc", "?", "abc", "?"}));

    auto *box = w->findChild<QLineEdit *>("txtnom");
    QTest::keyClicks(box, "XYZ");
    click(w, "cmdbuscar");
    // "XYZ" was typed but "xyz" is found, so the search does not depend on the case of what is
    // typed.
    QCOMPARE(labels(w), (QStringList{"?", "xyz", "?", "?"}));

    // A "?" label holds no row, so clicking it opens nothing; the check below expects a single
    // launch or open.
    click(w, "lbladreca1"); // reads "?": nothing
    click(w, "lbladreca2");
    const QString address = "http://www.tessaron-xyz-cbo.com";
    if (twin.lang == Lang::Spanish)
        QCOMPARE(app.desktop.launches,
                 (QList<FakeDesktop::Launch>{{"/usr/bin/test-browser", address}}));
    else
        QCOMPARE(app.desktop.opened, QStringList{address});

    // The delete asks one question. The test never sets desktop.answer, so the fake's default
    // answer lets the delete go ahead: the store goes from three rows to two, and with xyz gone
    // every label reads "?".
    click(w, "cmdBorra_C");
    QCOMPARE(app.desktop.questions.size(), 1);
    QCOMPARE(labels(w), (QStringList{"?", "?", "?", "?"}));
    QCOMPARE(storedRows(app.storePath()).size(), 2);

    // Entering name mode again empties the search box and the labels.
    click(w, "Label2");
    QCOMPARE(box->text(), QString());
    // The steps above, the no-op click on "?" included, must not have produced any message box.
    QVERIFY(app.desktop.messages.isEmpty());
}

// One row for each mode link, so both entries into the empty state are covered.
void TestFavouritesWindow::anEmptyStoreShowsNoEntries_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("link");
    QTest::newRow("es figures") << int(Lang::Spanish) << "Label1";
    QTest::newRow("en names") << int(Lang::English) << "Label2";
}

// Entering either mode with nothing stored hides both links and both panels, shows the no-entries
// text, and disables the two mode menu items. No message box is raised.
void TestFavouritesWindow::anEmptyStoreShowsNoEntries()
{
    QFETCH(int, lang);
    QFETCH(QString, link);
    TestApp app;
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang(lang));
    click(w, qPrintable(link));
    QVERIFY(shown(w, "picnohay"));
    QVERIFY(shown(w, "Label3"));
    for (const char *gone : {"Label1", "Label2", "Shape3", "Shape4", "picfig", "picnom"})
        QVERIFY2(!shown(w, gone), gone);
    QVERIFY(!w->findChild<QAction *>("mnufig")->isEnabled());
    QVERIFY(!w->findChild<QAction *>("mnunom")->isEnabled());
    QVERIFY(app.desktop.messages.isEmpty());
}

// F1 must ask for one help topic in the file next to the program; the topic number and the file
// name differ by language. A fresh TestApp per language keeps each language's help calls apart.
void TestFavouritesWindow::helpTopic()
{
    for (auto [lang, topic, file] : {std::tuple{Lang::Spanish, 200, "ayuda.hlp"},
                                     std::tuple{Lang::English, 202, "help.hlp"}}) {
        TestApp app;
        auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, lang);
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(app.desktop.helps.size(), 1);
        QCOMPARE(app.desktop.helps[0].command, HelpCommand::Topic);
        QCOMPARE(app.desktop.helps[0].data, topic);
        QCOMPARE(app.desktop.helps[0].file, QDir(app.programDir.path()).filePath(file));
    }
}

// tabCycle reports the controls that Tab visits, starting from the focused one. Before a mode is
// picked, only the two links take the focus.
void TestFavouritesWindow::tabVisitsEveryControlInReadingOrder()
{
    TestApp app;
    saveSomeNames(app, kSpanish.lang);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::Spanish);
    QApplication::setActiveWindow(w);
    w->findChild<QWidget *>("Label1")->setFocus();
    QCOMPARE(tabCycle(w), (QStringList{"Label1", "Label2"}));

    // The lower lists stand at different heights but on one line.
    pressOn(w->findChild<QWidget *>("Label1"), Qt::Key_Return);
    w->findChild<QWidget *>("Label1")->setFocus();
    QCOMPARE(tabCycle(w), (QStringList{"Label1", "Label2", "Combo1", "Combo2", "Command1",
                                       "Command2", "Combo3", "Combo4", "Command3", "Command4"}));

    // Name mode starts in the search box; each name label comes before its delete button.
    pressOn(w->findChild<QWidget *>("Label2"), Qt::Key_Space);
    QCOMPARE(tabCycle(w),
             (QStringList{"txtnom", "cmdbuscar", "Command7", "Command8", "lbladreca1", "cmdBorra_R",
                          "lbladreca2", "cmdBorra_C", "lbladreca3", "cmdBorra_T", "lbladreca4",
                          "cmdBorra_P", "Label1", "Label2"}));
}

// Four Tab steps must run the same way for a click and for each of three keys, so the launches of
// each run are compared with the clicking run.
void TestFavouritesWindow::nameLabelsActOnReturnEnterAndSpaceAsOnAClick()
{
    // Every name label acted on once, with "abc" shown in families r and t.
    auto opened = [](const std::function<void(QWidget *)> &act) {
        TestApp app;
        saveSomeNames(app, kSpanish.lang);
        auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::Spanish);
        click(w, "Label2");
        click(w, "Command8");
        // QCOMPARE expands to a bare return on failure, which cannot compile in this lambda
        // because it returns a list; the inner lambda gives it a void function to return from.
        [&] { QCOMPARE(labels(w), (QStringList{"abc", "?", "abc", "?"})); }();
        for (int i = 1; i <= 4; ++i)
            act(w->findChild<QWidget *>(QStringLiteral("lbladreca%1").arg(i)));
        return app.desktop.launches;
    };
    const QList<FakeDesktop::Launch> clicked =
        opened([](QWidget *label) { QTest::mouseClick(label, Qt::LeftButton); });
    // The labels that read "?" open nothing.
    QCOMPARE(clicked.size(), 2);
    // The key runs must give the same launches, in the same order, as the clicks.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QCOMPARE(opened([key](QWidget *label) { pressOn(label, key); }), clicked);
}

// Opens the window with Ctrl+F and enters name mode, steps to a name, opens it and searches, all
// by key presses sent to whatever has the focus.
void TestFavouritesWindow::fromTheKeyboardAlone()
{
    TestApp app;
    saveSomeNames(app, kSpanish.lang);
    auto *main = app.open<MainWindow>(WindowKind::Main, Lang::Spanish);
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
    TestApp::settle();
    FavouritesWindow *w = favourites(app, Lang::Spanish);
    QVERIFY(w);
    QApplication::setActiveWindow(w);
    // Keys go to the focused widget rather than a chosen one, so the test follows the focus
    // exactly as a keyboard user would.
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    auto focused = [] { return QApplication::focusWidget()->objectName(); };
    // The mode links come first: Tab to the name link, and Return enters name mode.
    // A bounded walk: a link that drops out of the Tab order fails here, not at the timeout.
    for (int tabs = 0; tabs < 20 && focused() != u"Label2"; ++tabs)
        key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Label2"));
    key(Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtnom"));
    // From the search box, three Tabs pass cmdbuscar and Command7 to reach Command8, in the order
    // tabVisitsEveryControlInReadingOrder checks.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Command8"));
    key(Qt::Key_Space); // the next name: "abc" in r and t
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("lbladreca1"));
    // Return on the first name label opens abc's address in family r; it is the only launch
    // expected.
    key(Qt::Key_Return);
    const QString address = "http://www.tessaron-abc-rmt.com";
    QCOMPARE(app.desktop.launches,
             (QList<FakeDesktop::Launch>{{"/usr/bin/test-browser", address}}));

    // Return in the search box searches.
    w->findChild<QWidget *>("txtnom")->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    key(Qt::Key_Return);
    QCOMPARE(labels(w), (QStringList{"?", "xyz", "?", "?"}));
    QVERIFY(app.desktop.messages.isEmpty());
}

// Checks what a screen reader gets: distinct names for buttons and lists, link roles and
// descriptions for labels that show a name, and plain text for labels that show "?".
void TestFavouritesWindow::screenReadersTellTheControlsApart()
{
    TestApp app;
    saveSomeNames(app, kSpanish.lang);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::Spanish);
    for (const char *mode : {"Label1", "Label2"}) {
        click(w, mode);
        // The helper's result must be empty in each mode, and it is taken after entering each one,
        // because each mode shows its own buttons.
        QCOMPARE(sharedButtonNames(w), QStringList());
    }
    // The four lists have no caption: each is named by its family.
    QSet<QString> listNames;
    for (int i = 1; i <= 4; ++i)
        listNames.insert(accessibleName(w->findChild<QWidget *>(QStringLiteral("Combo%1").arg(i))));
    // Four distinct names, none empty: the set would be smaller if two lists shared a name.
    QCOMPARE(listNames.size(), 4);
    QVERIFY(!listNames.contains(QString()));
    // The captions on screen stay as they are.
    QCOMPARE(w->findChild<QPushButton *>("Command1")->text(), QStringLiteral("buscar direccion"));
    QCOMPARE(w->findChild<QPushButton *>("cmdBorra_R")->toolTip(), QStringLiteral("Borrar"));
    // "abc" is saved in four sides and three sides.
    w->findChild<QLineEdit *>("txtnom")->setText("abc");
    w->findChild<QPushButton *>("cmdbuscar")->click();
    // The links and the name labels that show a name are links read by what they
    // show (the name labels with their family), and say what they do.
    QSet<QString> descriptions;
    // The two mode links and the two labels that show "abc" after the search above.
    for (const char *name : {"Label1", "Label2", "lbladreca1", "lbladreca3"}) {
        auto *label = w->findChild<QLabel *>(name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(iface->role(), QAccessible::Link);
        QVERIFY(iface->text(QAccessible::Name).startsWith(label->text()));
        descriptions.insert(iface->text(QAccessible::Description));
    }
    // Four different, non-empty descriptions, one for each of the four controls.
    QCOMPARE(descriptions.size(), 4);
    QVERIFY(!descriptions.contains(QString()));
    // A label that shows "?" holds no name, says so, and opens nothing.
    for (const auto &[name, heard] : {std::pair{"lbladreca2", "sin nombre, círculo o elipse"},
                                      std::pair{"lbladreca4", "sin nombre, más de cuatro lados"}}) {
        QAccessibleInterface *iface =
            QAccessible::queryAccessibleInterface(w->findChild<QLabel *>(name));
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(heard));
        QCOMPARE(iface->text(QAccessible::Description), QString());
    }
}

namespace {

// Drops `data` on `target` as a file manager would: enters, moves, drops.
bool dropOn(QWidget *target, QMimeData *data)
{
    // The center of the target, used for both events. The drop is sent only if the enter event was
    // accepted, and the result is whether the drop itself was accepted.
    const QPointF at(target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// The caller owns the returned data; the tests hold it in a unique_ptr. Each path becomes a file:
// URL.
QMimeData *filesData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    data->setText(paths.join(u'\n')); // as file managers offer it, for text boxes
    return data;
}

} // namespace

void TestFavouritesWindow::aDroppedFileIsOfferedForImport_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("target"); // where on the window it is dropped
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("file");
    // Each expected box is checked only by its start; the "answered no" row leaves it empty, since
    // no box is expected.
    QTest::addColumn<QString>("told"); // the start of the box that tells the result
    const QByteArray csv = "address,name,family\r\n"
                           "http://www.tessaron-new-rmt.com,new,r\r\n"
                           "http://www.tessaron-abc-rmt.com,abc,r\r\n"
                           "http://www.tessaron-bad-rzz.com,bad,r\r\n";
    QTest::newRow("es, on the window") << int(Lang::Spanish) << "frmbdd" << true << csv
                                       << "Favoritos importados de \"f.csv\": 1 añadido, 1 ya "
                                          "estaba, 1 dejado fuera.\n\nSe han dejado fuera:\nlínea "
                                          "4, una fila que este programa no escribiría (la "
                                          "dirección no es la que se forma con el nombre y la "
                                          "familia): nombre \"bad\", familia \"r\", dirección "
                                          "\"http://www.tessaron-bad-rzz.com\"";
    QTest::newRow("en, on the search box") << int(Lang::English) << "txtnom" << true << csv
                                           << "Favorites imported from \"f.csv\": 1 added, 1 "
                                              "already there, 1 left out.";
    QTest::newRow("en, answered no") << int(Lang::English) << "frmdb" << false << csv << "";
    // A file that is not a favourites CSV is refused as a whole and adds nothing.
    QTest::newRow("es, not a favourites file")
        << int(Lang::Spanish) << "frmbdd" << true << QByteArray("hello\n")
        << "No se ha importado nada de \"f.csv\":\n";
}

// A file dropped anywhere on the window is asked about in its language, imported
// as the command line imports it, and its result told; the window shows the new
// rows the next time a mode is entered, and nothing else in it changes.
void TestFavouritesWindow::aDroppedFileIsOfferedForImport()
{
    QFETCH(int, lang);
    QFETCH(QString, target);
    QFETCH(bool, answer);
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    const Twin &twin = Lang(lang) == Lang::Spanish ? kSpanish : kEnglish;
    TestApp app;
    saveSomeNames(app, twin.lang);
    const QStringList before = storedRows(app.storePath());
    QTemporaryDir dir;
    QFile f(dir.filePath("f.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size() && f.flush());
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin.lang);
    click(w, "Label2");
    click(w, "Command8");
    const QStringList shownBefore = labels(w);
    app.desktop.answer = answer;

    // The target column names either the window itself or one of its children, and the drop is
    // made on that widget.
    QWidget *on = w->objectName() == target ? w : w->findChild<QWidget *>(target);
    QVERIFY(on);
    std::unique_ptr<QMimeData> data(filesData({f.fileName()}));
    // The drop is accepted even when the answer is no: the question is asked after the drop, not
    // at the drag.
    QVERIFY(dropOn(on, data.get()));
    TestApp::settle();
    waitForTransfer(w);
    const QString question = twin.lang == Lang::Spanish
                                 ? "Quieres importar los favoritos de \"f.csv\" ?"
                                 : "Do you want to import the favorites of \"f.csv\" ?";
    QCOMPARE(app.desktop.questions, QStringList{question});
    // The file's path is offered as text too, but dropping it on the search box must not type it
    // there.
    QCOMPARE(w->findChild<QLineEdit *>("txtnom")->text(), QString()); // no path typed in
    // The labels shown before the drop stay as they were until a mode is entered again.
    QCOMPARE(labels(w), shownBefore);
    // A row is added only when the user says yes and the file starts with the CSV header, so the
    // "hello" file adds nothing.
    const bool added = answer && file.startsWith("address");
    if (!answer) {
        QVERIFY(app.desktop.messages.isEmpty());
    } else {
        QCOMPARE(app.desktop.messages.size(), 1);
        QVERIFY2(app.desktop.messages.front().startsWith(told),
                 qPrintable(app.desktop.messages.front()));
    }
    const QStringList after = storedRows(app.storePath());
    // Exactly one row more, the "new" one; "abc" is not written twice.
    QCOMPARE(after.size(), before.size() + (added ? 1 : 0));
    QCOMPARE(after.contains("http://www.tessaron-new-rmt.com|new|r"), added);

    // The next mode entered reads the store as it is now.
    click(w, "Label1");
    auto *list = w->findChild<QComboBox *>("Combo1");
    QCOMPARE(list->findText("new") >= 0, added);
}

// Each row drives the import to a different result, from a clean add through row faults and
// refused files to a store that cannot be written, and each box is checked in both languages.
void TestFavouritesWindow::theImportBoxSpeaksOnlyTheWindowsLanguage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("storeBroken");
    const QByteArray header = "address,name,family\r\n";
    QTest::newRow("added and present")
        << header +
               "http://www.tessaron-new-rmt.com,new,r\r\nhttp://www.tessaron-abc-rmt.com,abc,r\r\n"
        << false;
    QTest::newRow("a name fault") << header + "http://www.tessaron-Ab-rmt.com,Ab,r\r\n" << false;
    QTest::newRow("a family fault") << header + "http://www.tessaron-abc-xmt.com,abc,x\r\n"
                                    << false;
    QTest::newRow("an address fault") << header + "http://www.tessaron-abc-rzz.com,abc,r\r\n"
                                      << false;
    QTest::newRow("fields missing") << header + "http://www.tessaron-abc-rmt.com,abc\r\n" << false;
    QTest::newRow("a bookmark fault")
        << QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DT><A "
                      "HREF=\"http://www.tessaron-abc-rzz.com\">abc</A>\n")
        << false;
    // kLeftOutNamed + 3 identical rows, three more than that constant.
    QTest::newRow("more left out than named")
        << header + QByteArray("x,y,z\r\n").repeated(kLeftOutNamed + 3) << false;
    QTest::newRow("not favourites") << QByteArray("hello\n") << false;
    // An empty file, with not even a header.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a quote never closed") << header + "\"http://x,abc,r\r\n" << false;
    QTest::newRow("a store that cannot be written")
        << header + "http://www.tessaron-new-rmt.com,new,r\r\n"
        << true;
}

// The words of `box` that belong to the other language, leaving out what is
// quoted (a file's own bytes), the store's path and the literal lines of the
// formats; the words checked in all, for a box that must say something.
std::pair<QStringList, int> foreignWords(const QString &box, Lang lang, const QString &storePath)
{
    // Words that belong to one language only, as the other twin's box would say them.
    static const QStringList english{
        "line",  "row",    "the",     "name", "family",   "address",  "added", "links",
        "left",  "store",  "file",    "not",  "which",    "more",     "it",    "is",
        "empty", "cannot", "written", "out",  "exported", "favorites"};
    static const QStringList spanish{"línea",    "fila",    "nombre",   "familia",    "dirección",
                                     "añadidos", "enlaces", "archivo",  "filas",      "vacío",
                                     "base",     "datos",   "escritos", "exportados", "favoritos"};
    QString words = box;
    // Quotes go first, so a path or header inside quotes is already gone before the removals
    // below.
    words.remove(QRegularExpression(R"("[^"\n]*")"));
    words.remove(storePath);
    // The header has to go before the split, or its three parts would count as the English words
    // address, name and family.
    words.remove("address,name,family");
    words.remove("address;name;family");
    words.remove("<!DOCTYPE NETSCAPE-Bookmark-file-1>");
    const QStringList &foreign = lang == Lang::Spanish ? english : spanish;
    QStringList found;
    const QStringList all = words.split(QRegularExpression(R"([^\w]+)"), Qt::SkipEmptyParts);
    for (const QString &word : all) {
        if (foreign.contains(word.toLower()))
            found << word;
    }
    // The word count goes back too, so the caller can require that the box actually said
    // something.
    return {found, int(all.size())};
}

// Every word of the box that tells an import's result is in the window's
// language, the reasons for rows left out and for a refused file included; only
// the file's own bytes, shown in quotes, and the literal header keep theirs.
void TestFavouritesWindow::theImportBoxSpeaksOnlyTheWindowsLanguage()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, storeBroken);
    for (const Twin *twin : {&kSpanish, &kEnglish}) {
        TestApp app;
        if (storeBroken)
            QVERIFY(makeFaultyStore(app.storePath(), StoreFault::NotADatabase));
        else
            saveSomeNames(app, twin->lang);
        QTemporaryDir dir;
        QFile f(dir.filePath("f.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size() && f.flush());
        auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin->lang);
        TestApp::settle();
        // Only the box from the import is wanted, so whatever opening a broken store already said
        // is dropped.
        app.desktop.messages.clear(); // a broken store is told on opening already
        app.desktop.answer = true;
        std::unique_ptr<QMimeData> data(filesData({f.fileName()}));
        QVERIFY(dropOn(w, data.get()));
        TestApp::settle();
        waitForTransfer(w);
        QCOMPARE(app.desktop.messages.size(), 1);
        const QString box = app.desktop.messages.front();
        const auto [foreign, checked] = foreignWords(box, twin->lang, app.storePath());
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ') + " in:\n" + box));
        // More than three words must have been checked, so a box that is almost empty cannot pass
        // just because it has no foreign words.
        QVERIFY2(checked > 3, qPrintable(box));
    }
}

// Two local files, bare text, and a remote URL must each be refused at the drag's entry, and no
// question may follow.
void TestFavouritesWindow::onlyOneLocalFileIsTaken()
{
    TestApp app;
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::English);
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QMimeData>> refused;
    refused.emplace_back(filesData({dir.filePath("a.csv"), dir.filePath("b.csv")}));
    refused.emplace_back(new QMimeData);
    refused.back()->setText("http://www.tessaron-abc-rmt.com,abc,r");
    refused.emplace_back(new QMimeData);
    refused.back()->setUrls({QUrl("https://example.com/f.csv")});
    for (const auto &data : refused)
        QVERIFY(!dropOn(w, data.get()));
    TestApp::settle();
    QVERIFY(app.desktop.questions.isEmpty());
}

// Each row pairs a stored name with the escaped form that must appear for it wherever it is shown.
void TestFavouritesWindow::storedControlCharactersAreShownEscaped_data()
{
    QTest::addColumn<QString>("name"); // as another tool stored it
    QTest::addColumn<QString>("shown");
    QTest::newRow("a right-to-left override")
        << QStringLiteral("abc\u202Etxt.exe") << QStringLiteral("abc\\u{202e}txt.exe");
    QTest::newRow("an escape") << QStringLiteral("a\x1b[31mb") << QStringLiteral("a\\x1b[31mb");
    QTest::newRow("a line feed") << QStringLiteral("a\nb") << QStringLiteral("a\\nb");
}

// A damaged row's name is shown as the message about it and the command line show
// it: its control and direction characters escaped, never acting on the screen.
void TestFavouritesWindow::storedControlCharactersAreShownEscaped()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    TestApp app;
    QVERIFY(insertRows(app.storePath(), {{"hostile", name, "r", "http://www.tessaron-x-rxx.com"}}));
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::English);
    click(w, "Label2");
    click(w, "Command8");
    // The label shows the escaped form, never the raw characters.
    QCOMPARE(labels(w).first(), shown);
    click(w, "lbladreca1");
    QCOMPARE(app.desktop.messages.size(), 1);
    // The message quotes the same escaped form that the label shows.
    QVERIFY2(app.desktop.messages.first().contains(u'"' + shown + u'"'),
             qPrintable(app.desktop.messages.first()));
    click(w, "Label1");
    auto *list = w->findChild<QComboBox *>("Combo1");
    // The figure list shows the escaped form too, both as an entry and once picked.
    QCOMPARE(list->itemText(0), shown);
    list->setCurrentIndex(0);
    QCOMPARE(list->currentText(), shown);

    // The row as stored, not as shown, is the one deleted.
    click(w, "Label2");
    click(w, "Command8");
    // The delete runs on the raw stored name, so the store ends up empty even though only the
    // escaped form was ever shown.
    click(w, "cmdBorra_R");
    QCOMPARE(storedRows(app.storePath()), QStringList());
}

void TestFavouritesWindow::storedMarkupIsShownAsTextAndNeverOpened_data()
{
    QTest::addColumn<int>("lang");
    QTest::newRow("es") << int(Lang::Spanish);
    QTest::newRow("en") << int(Lang::English);
}

// A name that holds an image tag pointing at a picture of the user's is shown as text, and
// clicking it gives a message instead of opening anything.
void TestFavouritesWindow::storedMarkupIsShownAsTextAndNeverOpened()
{
    QFETCH(int, lang);
    const Twin &twin = Lang(lang) == Lang::Spanish ? kSpanish : kEnglish;
    TestApp app;
    // A picture of the user's, all red, that a name read as markup would draw.
    QTemporaryDir pictures;
    const QString picture = pictures.filePath("red.png");
    // A solid red 60 by 40 picture: if the label read its text as rich text, red pixels would
    // appear in it.
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));
    const QString name = "<img src=\"" + picture + "\">";
    QVERIFY(insertRows(app.storePath(), {{"image", name, "r", "http://www.tessaron-img-rxx.com"},
                                         {"good", "abc", "r", "http://www.tessaron-abc-rmt.com"}}));
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin.lang);
    // The window is shown and exposed so that the label can be grabbed as it is painted.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    click(w, "Label2");
    click(w, "Command8"); // '<' stands before the letters: the picture's row is first
    auto *label = w->findChild<QLabel *>("lbladreca1");
    QCOMPARE(label->text(), name);
    // Every pixel of the grabbed label is compared with pure red, and the count must be 0.
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int redPixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            redPixels += drawn.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    QCOMPARE(redPixels, 0);
    click(w, "lbladreca1");
    QCOMPARE(app.desktop.messages.size(), 1);
    // The tag appears as it is in the message: it has no control characters to escape.
    QVERIFY(app.desktop.messages.first().contains(name));

    // The same row picked in its list: the open button says it is damaged too.
    click(w, "Label1");
    auto *list = w->findChild<QComboBox *>("Combo1");
    QCOMPARE(list->itemText(0), name);
    list->setCurrentIndex(0);
    click(w, "Command1");
    QCOMPARE(app.desktop.messages.size(), 2);
    // The open button gives the same message as the label did and opens nothing by either route.
    QCOMPARE(app.desktop.messages.last(), app.desktop.messages.first());
    QVERIFY(app.desktop.launches.isEmpty());
    QVERIFY(app.desktop.opened.isEmpty());
    // The row written here beside it opens.
    list->setCurrentIndex(1);
    click(w, "Command1");
    QCOMPARE(app.desktop.launches.size() + app.desktop.opened.size(), 1);
}

namespace {

// What the favourites window has told screen readers, in order.
struct Heard {
    explicit Heard(QWidget *w) : announcer(Announcer::of(w)), spy(announcer, &Announcer::announced)
    {
    }

    // The first argument of each announced signal, in the order the signals came.
    QStringList said() const
    {
        QStringList texts;
        for (const QList<QVariant> &call : spy)
            texts << call.at(0).toString();
        return texts;
    }

    // Declared before spy, so it is set first; spy's constructor then connects to the announcer's
    // signal.
    Announcer *announcer;
    QSignalSpy spy;
};

// The r list holds "abc" and "casa", the c list "xyz", the t list "abc".
void saveNamesForTheLists(TestApp &app, Lang lang)
{
    saveSomeNames(app, lang);
    auto *main = app.open<MainWindow>(WindowKind::Main, lang);
    auto *box = main->findChild<QLineEdit *>(lang == Lang::Spanish ? "txtAdreca" : "txtaAdreca");
    box->clear();
    QTest::keyClicks(box, "casa");
    main->findChild<QPushButton *>("Command4")->click();
    // Saving gives messages that none of the tests using this helper want to count.
    app.desktop.messages.clear();
}

} // namespace

// Each row gives the steps taken in name mode and the exact list of texts a screen reader must
// hear, in order.
void TestFavouritesWindow::screenReadersHearWhatTheRowsShow_data()
{
    QTest::addColumn<int>("lang");
    // "search:TEXT" types TEXT in the search box and presses Return there; a name
    // clicks that control.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("said");
    const QString abcEs = "abc: cuatro lados, tres lados";
    const QString xyzEs = "xyz: círculo o elipse";
    const QString abcEn = "abc: four sides, three sides";
    const QString xyzEn = "xyz: circle or ellipse";
    QTest::newRow("es search") << int(Lang::Spanish) << QStringList{"search:ABC"}
                               << QStringList{abcEs};
    QTest::newRow("es steps") << int(Lang::Spanish)
                              << QStringList{"Command8", "Command8", "Command7"}
                              << QStringList{abcEs, xyzEs, abcEs};
    // Command7 with nothing shown goes to the last name, xyz.
    QTest::newRow("es previous from an empty display")
        << int(Lang::Spanish) << QStringList{"Command7"} << QStringList{xyzEs};
    // Nothing changes at the last name; the user hears where they stand.
    QTest::newRow("es next at the last name")
        << int(Lang::Spanish) << QStringList{"Command7", "Command8"} << QStringList{xyzEs, xyzEs};
    // Deleting from the third label leaves its family without a name, and that is what is heard.
    QTest::newRow("es delete") << int(Lang::Spanish) << QStringList{"Command8", "cmdBorra_T"}
                               << QStringList{abcEs, "sin nombre, tres lados"};
    // The no-match message says it; a "?" row has nothing to delete.
    QTest::newRow("es search finds nothing")
        << int(Lang::Spanish) << QStringList{"search:ab", "cmdBorra_C"} << QStringList{};
    QTest::newRow("en search") << int(Lang::English) << QStringList{"search:xyz"}
                               << QStringList{xyzEn};
    QTest::newRow("en steps") << int(Lang::English) << QStringList{"Command8", "Command8"}
                              << QStringList{abcEn, xyzEn};
    QTest::newRow("en delete") << int(Lang::English) << QStringList{"Command8", "cmdBorra_R"}
                               << QStringList{abcEn, "no name, four sides"};
}

// Heard is built after name mode is entered, so only the steps of the row are counted.
void TestFavouritesWindow::screenReadersHearWhatTheRowsShow()
{
    QFETCH(int, lang);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    TestApp app;
    saveSomeNames(app, Lang(lang));
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang(lang));
    QApplication::setActiveWindow(w);
    click(w, "Label2");
    Heard heard(w);
    for (const QString &step : steps) {
        if (step.startsWith(u"search:")) {
            auto *box = w->findChild<QLineEdit *>("txtnom");
            box->setFocus();
            // mid(7) drops the seven characters of "search:".
            QTest::keyClicks(box, step.mid(7));
            QTest::keyClick(box, Qt::Key_Return);
            // Heard where the user is: the focus stays in the box.
            QCOMPARE(QApplication::focusWidget(), box);
        } else {
            click(w, qPrintable(step));
        }
    }
    // The exact list, so any extra or missing announcement fails the test.
    QCOMPARE(heard.said(), said);
    if (said.isEmpty())
        return;
    // Given to readers as a notification, which Orca speaks as it appears.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(heard.announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), said.last());
    QVERIFY(heard.announcer->isVisible());
    QCOMPARE(heard.announcer->focusPolicy(), Qt::NoFocus);
    QVERIFY(heard.announcer->size().isEmpty());
}

// A delete that asks a question is announced only once the window is active again, so the reader
// hears it after the question's box has gone.
void TestFavouritesWindow::aDeleteIsSaidOnceTheQuestionHasGone()
{
    TestApp app;
    saveSomeNames(app, Lang::Spanish);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::Spanish);
    QApplication::setActiveWindow(w);
    click(w, "Label2");
    click(w, "Command8");
    Heard heard(w);
    // The question takes the window's activation, as a real box does, and gives
    // it back only after the answer.
    app.desktop.onQuestion = [] { QApplication::setActiveWindow(nullptr); };
    click(w, "cmdBorra_R");
    // The row is already gone, but while the window is inactive the announcement waits as pending.
    QCOMPARE(labels(w), (QStringList{"?", "?", "abc", "?"}));
    QVERIFY(heard.said().isEmpty());
    QVERIFY(heard.announcer->pending());
    QApplication::setActiveWindow(w);
    // QTRY_COMPARE, since the announcement follows the reactivation later rather than at once.
    QTRY_COMPARE(heard.said(), QStringList{"sin nombre, cuatro lados"});
    QVERIFY(!heard.announcer->pending());
}

// Each Down or Up that changes a closed list's pick is announced with the picked name.
void TestFavouritesWindow::aPickOnAClosedListIsSaid()
{
    TestApp app;
    saveNamesForTheLists(app, Lang::English);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::English);
    QApplication::setActiveWindow(w);
    click(w, "Label1");
    auto *list = w->findChild<QComboBox *>("Combo1");
    list->setFocus();
    Heard heard(w);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Starting with nothing picked, the first Down picks "abc" and the second "casa", the last
    // entry of the r list.
    QCOMPARE(list->currentText(), QStringLiteral("casa"));
    // The last entry: Down picks nothing new, and nothing is said.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(heard.said(), (QStringList{"abc", "casa", "abc"}));
    // The list keeps its family as its name.
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
             QStringLiteral("Four sides"));
}

// picked is the index set before the popup opens; -1 clears the pick. opensOn is the row the popup
// stands on, and downGoesTo the row after one Down. At the last row, Down stays where it is.
void TestFavouritesWindow::anOpenedListStandsOnItsCurrentEntry_data()
{
    QTest::addColumn<int>("picked"); // -1: nothing
    QTest::addColumn<int>("opensOn");
    QTest::addColumn<int>("downGoesTo");
    QTest::newRow("nothing picked") << -1 << 0 << 1;
    QTest::newRow("the first picked") << 0 << 0 << 1;
    QTest::newRow("the last picked") << 1 << 1 << 1;
}

// Alt+Down opens the list's popup. It must stand on and select the current entry, or on the first
// entry when nothing is picked, and take the keys from there.
void TestFavouritesWindow::anOpenedListStandsOnItsCurrentEntry()
{
    QFETCH(int, picked);
    QFETCH(int, opensOn);
    QFETCH(int, downGoesTo);
    TestApp app;
    saveNamesForTheLists(app, Lang::Spanish);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang::Spanish);
    QApplication::setActiveWindow(w);
    click(w, "Label1");
    auto *list = w->findChild<QComboBox *>("Combo1");
    list->setFocus();
    list->setCurrentIndex(picked);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *view = list->view();
    // The popup opens and takes the focus after the event loop runs, hence the polling checks.
    QTRY_VERIFY(view->isVisible());
    QTRY_VERIFY(view->hasFocus());
    // The entry it stands on is current and seen as such.
    QTRY_COMPARE(view->currentIndex().row(), opensOn);
    QTRY_VERIFY(view->selectionModel()->isSelected(view->currentIndex()));
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), downGoesTo);
    // Closed here so that no popup is left open when the window goes.
    list->hidePopup();
}

void TestFavouritesWindow::theMenusExportWritesWhatTheCommandLineWrites_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("name"); // as picked in the dialog
    // filter is the index of the filter picked in the dialog; format is the ExportFormat whose
    // output must be written.
    QTest::addColumn<int>("filter");   // 0 CSV, 1 bookmarks
    QTest::addColumn<int>("format");
    QTest::newRow("es csv") << int(Lang::Spanish) << "f.csv" << 0 << int(ExportFormat::Csv);
    QTest::newRow("en bookmarks") << int(Lang::English) << "f.html" << 1 << int(ExportFormat::Html);
    // The picked filter is CSV, but a name ending in ".HTM", upper case included, still gets
    // bookmarks.
    QTest::newRow("es, the name says bookmarks")
        << int(Lang::Spanish) << "f.HTM" << 0 << int(ExportFormat::Html);
    // An empty name stands for a cancelled dialog.
    QTest::newRow("en, cancelled") << int(Lang::English) << "" << 0 << int(ExportFormat::Csv);
}

// The menu's export asks where in Qt's file dialog, offering a name in the
// documents folder, and writes there exactly what `--favourites` writes.
void TestFavouritesWindow::theMenusExportWritesWhatTheCommandLineWrites()
{
    QFETCH(int, lang);
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(int, format);
    const Twin &twin = Lang(lang) == Lang::Spanish ? kSpanish : kEnglish;
    TestApp app;
    saveSomeNames(app, twin.lang);
    QTemporaryDir dir;
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    // Set before the export starts, as the answer the fake file dialog gives.
    app.desktop.fileToWrite = {path, filter};
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin.lang);
    w->findChild<QAction *>("exportItem")->trigger();
    waitForTransfer(w);

    QCOMPARE(app.desktop.fileQuestions.size(), 1);
    const auto &asked = app.desktop.fileQuestions.front();
    const bool es = twin.lang == Lang::Spanish;
    QCOMPARE(asked.title, es ? "Exportar favoritos" : "Export favorites");
    QCOMPARE(QFileInfo(asked.suggested).fileName(), es ? "favoritos.csv" : "favorites.csv");
    // Two filters are offered, CSV and bookmarks, matching the two filter indexes of the rows.
    QCOMPARE(asked.filters.size(), 2);
    if (path.isEmpty()) {
        QVERIFY(app.desktop.messages.isEmpty());
        // A cancelled dialog writes no file and tells nothing.
        QVERIFY(QDir(dir.path()).isEmpty());
        return;
    }
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // exported() gives what the command line writes for the same store and format, and the file
    // must match it byte for byte.
    QCOMPARE(written.readAll(), exported(ExportFormat(format), app.storePath()).out);
    // Three written, the three rows saveSomeNames stores.
    QCOMPARE(
        app.desktop.messages,
        QStringList{es ? "Favoritos exportados a \"" + name + "\": 3 escritos, 0 dejados fuera."
                       : "Favorites exported to \"" + name + "\": 3 written, 0 left out."});
}

void TestFavouritesWindow::theMenusImportReadsTheFilesPeopleHave_data()
{
    // The store holds abc and xyz already; each file is picked in the menu's
    // dialog, in both languages, and the box must hold each of its texts.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("toldEs");
    QTest::addColumn<QStringList>("toldEn");
    // The rows' addresses are built with the program's own coding, so they are ones it would
    // write.
    const QString newR = figureAddress("new", figureCode(Family::R, "new"));
    const QString newC = figureAddress("new", figureCode(Family::C, "new"));
    // In the "address|name|family" form that storedRows returns.
    const auto row = [](const QString &address, const QString &name, const QString &family) {
        return address + '|' + name + '|' + family;
    };

    // A bookmark file with one new figure address and one already stored.
    QTest::newRow("bookmarks")
        << QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><A HREF=\"" +
                      newR.toUtf8() + "\">new</A>\n<DT><A HREF=\"" +
                      figureAddress("abc", figureCode(Family::R, "abc")).toUtf8() + "\">abc</A>\n")
        << QStringList{row(newR, "new", "r")}
        << QStringList{": 1 añadido, 1 ya estaba, 0 dejados fuera, 0 enlaces que no son "
                       "direcciones de figura."}
        << QStringList{": 1 added, 1 already there, 0 left out, 0 links that are not figure "
                       "addresses."};
    // A spreadsheet in a language with decimal commas parts fields by semicolons.
    QTest::newRow("a spreadsheet's semicolons, after a byte-order mark")
        << QByteArray("\xEF\xBB\xBF"
                      "address;name;family\r\n" +
                      newC.toUtf8() + ";new;c\r\n")
        << QStringList{row(newC, "new", "c")}
        << QStringList{": 1 añadido, 0 ya estaban, 0 dejados fuera."}
        << QStringList{": 1 added, 0 already there, 0 left out."};
    // Upper case with https and a trailing slash; the row added is newC all the same, so the
    // address is stored in its own form.
    QString secure = newC.toUpper() + '/';
    secure.replace("HTTP://", "HTTPS://");
    const QString utf16Bookmarks =
        QStringLiteral("\uFEFF<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><A HREF=\"") +
        secure + QStringLiteral("\">new</A>\n<DT><A HREF=\"https://www.debian.org/\">Debian</A>\n");
    // Encoded as UTF-16 little-endian with its byte-order mark. The second link is no figure
    // address and is counted apart rather than left out.
    QTest::newRow("UTF-16 bookmarks, https in capitals with a slash")
        << QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(utf16Bookmarks))
        << QStringList{row(newC, "new", "c")}
        << QStringList{": 1 añadido, 0 ya estaban, 0 dejados fuera, 1 enlace que no es una "
                       "dirección de figura."}
        << QStringList{": 1 added, 0 already there, 0 left out, 1 link that is not a figure "
                       "address."};
    QString bare = newR + '/';
    bare.remove("www.");
    QTest::newRow("a figure address named in other ways")
        << QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><A HREF=\"" +
                      bare.toUtf8() + "\">bare</A>\n<DT><A HREF=\"" + newR.toUtf8() +
                      "/?ref=1\">query</A>\n<DT><A HREF=\"" + newR.toUtf8() + ":8080\">port</A>\n")
        << QStringList{}
        << QStringList{": 0 añadidos, 0 ya estaban, 3 dejados fuera, 0 enlaces",
                       "el enlace de la línea 3, una dirección de figura sin \"www.\": \"" + bare +
                           '"',
                       "el enlace de la línea 4, una dirección de figura con algo más detrás, "
                       "\"/?ref=1\": \"" +
                           newR + "/?ref=1\"",
                       "el enlace de la línea 5, una dirección de figura con algo más detrás, "
                       "\":8080\""}
        << QStringList{": 0 added, 0 already there, 3 left out, 0 links",
                       "the link on line 3, a figure address without \"www.\": \"" + bare + '"',
                       "the link on line 4, a figure address with more after it, \"/?ref=1\": \"" +
                           newR + "/?ref=1\"",
                       "the link on line 5, a figure address with more after it, \":8080\""};
}

// The menu's import takes the file picked in the dialog, with no question
// after it, reads it as the command line does, adds the rows the store lacks
// in the program's own form, and says what it did in the window's language.
void TestFavouritesWindow::theMenusImportReadsTheFilesPeopleHave()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, added);
    QFETCH(QStringList, toldEs);
    QFETCH(QStringList, toldEn);
    for (const Twin *twin : {&kSpanish, &kEnglish}) {
        TestApp app;
        saveSomeNames(app, twin->lang);
        const QStringList before = storedRows(app.storePath());
        QTemporaryDir dir;
        QFile f(dir.filePath("f.html"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size() && f.flush());
        app.desktop.fileToRead = f.fileName();
        auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin->lang);
        w->findChild<QAction *>("importItem")->trigger();
        waitForTransfer(w);

        QCOMPARE(app.desktop.fileQuestions.size(), 1);
        QCOMPARE(app.desktop.fileQuestions.front().title,
                 twin->lang == Lang::Spanish ? "Importar favoritos" : "Import favorites");
        // Unlike a drop, the menu's import asks no question after the file dialog.
        QVERIFY(app.desktop.questions.isEmpty());
        // Both sides are sorted, because the order in which the store returns rows is not part of
        // what is tested.
        QStringList expected = before + added;
        expected.sort();
        QStringList after = storedRows(app.storePath());
        after.sort();
        QCOMPARE(after, expected);
        QCOMPARE(app.desktop.messages.size(), 1);
        const QString box = app.desktop.messages.front();
        // Each expected text must appear somewhere in the single box, in the window's language.
        for (const QString &told : twin->lang == Lang::Spanish ? toldEs : toldEn)
            QVERIFY2(box.contains(told), qPrintable(box + "\nlacks:\n" + told));
    }
}

// An export that leaves rows out names them in the window's language alone.
void TestFavouritesWindow::theExportBoxSpeaksOnlyTheWindowsLanguage()
{
    // The store holds hostileRows, which the export leaves out and names; the box must say all of
    // it in the window's language.
    for (const Twin *twin : {&kSpanish, &kEnglish}) {
        TestApp app;
        QVERIFY(insertRows(app.storePath(), hostileRows()));
        QTemporaryDir dir;
        app.desktop.fileToWrite = {dir.filePath("f.csv"), 0};
        auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, twin->lang);
        w->findChild<QAction *>("exportItem")->trigger();
        waitForTransfer(w);
        QCOMPARE(app.desktop.messages.size(), 1);
        const QString box = app.desktop.messages.front();
        const auto [foreign, checked] = foreignWords(box, twin->lang, app.storePath());
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ') + " in:\n" + box));
        // Naming the rows left out takes more than ten words, so a shorter box fails here.
        QVERIFY2(checked > 10, qPrintable(box));
    }
}

void TestFavouritesWindow::aLongImportShowsItsProgressAndCanBeStopped_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("stop");
    // Three ways to stop the import, each in both languages: six rows.
    for (const char *stop : {"Cancel", "Escape on the dialog", "Escape in the window"}) {
        QTest::addRow("es, %s", stop) << int(Lang::Spanish) << "Importando favoritos"
                                      << "Cancelar" << QString::fromLatin1(stop);
        QTest::addRow("en, %s", stop) << int(Lang::English) << "Importing favorites"
                                      << "Cancel" << QString::fromLatin1(stop);
    }
}

// An import that goes on (here from a pipe that is still being written, and
// stalls) shows
// after half a second a dialog that says what it does and how far it is, keeps
// the window from taking input meanwhile, and on Cancel leaves the store as it
// was, with nothing to tell.
void TestFavouritesWindow::aLongImportShowsItsProgressAndCanBeStopped()
{
    QFETCH(int, lang);
    QFETCH(QString, title);
    QFETCH(QString, cancel);
    QFETCH(QString, stop);
    TestApp app;
    saveSomeNames(app, Lang(lang));
    const QStringList before = storedRows(app.storePath());
    QTemporaryDir dir;
    const QString pipe = dir.filePath("slow.csv");
    // The pipe keeps the import waiting after its one row; writer is closed only after the checks
    // below.
    const int writer = stalledPipe(pipe);
    QVERIFY(writer >= 0);
    app.desktop.fileToRead = pipe;
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang(lang));
    click(w, "Label2");
    w->findChild<QAction *>("importItem")->trigger();
    auto *transfer = w->findChild<FavouritesTransfer *>();
    // Still running right after the trigger, since the pipe has not ended.
    QVERIFY(transfer->running());

    // Nothing shows at first, and yet the window takes no input.
    auto *progress = w->findChild<QProgressDialog *>("transferProgress");
    QVERIFY(progress);
    QVERIFY(!progress->isVisible());
    // A click while the import runs must not change the mode: the name panel is still shown.
    click(w, "Label1");
    QCOMPARE(shown(w, "picnom"), true);
    // The dialog appears after a delay, so the test polls for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 2000);
    QCOMPARE(progress->windowTitle(), title);
    QVERIFY(progress->labelText().contains("slow.csv"));
    QCOMPARE(progress->findChild<QPushButton *>()->text(), cancel);
    // A screen reader reads its text as the dialog's own words when it shows.
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(progress);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), title);
    bool textHeard = false;
    for (int i = 0; i < dialog->childCount(); ++i)
        textHeard |= dialog->child(i)->role() == QAccessible::StaticText &&
                     dialog->child(i)->text(QAccessible::Name) == progress->labelText();
    QVERIFY(textHeard);
    // How far it is, as the work says it.
    Q_EMIT transfer->progressed(40);
    QCOMPARE(progress->value(), 40);
    // Input is blocked, but the window itself stays enabled and is not repainted greyed.
    QVERIFY(w->isEnabled()); // repainted as it is, not greyed

    // Stopped while the pipe holds back its bytes: it ends all the same. Escape
    // stops it as Cancel does, where the window manager left the keys too.
    QSignalSpy canceled(progress, &QProgressDialog::canceled);
    if (stop == u"Cancel")
        progress->findChild<QPushButton *>()->click();
    else if (stop == u"Escape on the dialog")
        QTest::keyClick(progress, Qt::Key_Escape);
    else
        QTest::keyClick(w->findChild<QLineEdit *>("txtnom"), Qt::Key_Escape);
    // Each of the three ways to stop emits canceled exactly once.
    QCOMPARE(canceled.size(), 1);
    waitForTransfer(w);
    ::close(writer);
    QCOMPARE(storedRows(app.storePath()), before);
    QVERIFY(app.desktop.messages.isEmpty());
    // The dialog is deleted once the import has ended, so no child of that name is left.
    QVERIFY(!w->findChild<QProgressDialog *>("transferProgress"));
    // The window takes input again.
    click(w, "Label1");
    // Figure mode can be entered again, which shows that the window takes input once more.
    QCOMPARE(shown(w, "picfig"), true);
}

// Closing the window while an import waits on a pipe ends the import, undone,
// and the window with it; nothing is told.
void TestFavouritesWindow::closingTheWindowStopsALongImport()
{
    TestApp app;
    saveSomeNames(app, Lang::English);
    const QStringList before = storedRows(app.storePath());
    QTemporaryDir dir;
    const QString pipe = dir.filePath("slow.csv");
    const int writer = stalledPipe(pipe);
    QVERIFY(writer >= 0);
    app.desktop.fileToRead = pipe;
    // QPointer becomes null when the window is deleted, which is what the poll below waits for.
    QPointer<FavouritesWindow> w =
        app.open<FavouritesWindow>(WindowKind::Favourites, Lang::English);
    w->findChild<QAction *>("importItem")->trigger();
    QVERIFY(w->findChild<FavouritesTransfer *>()->running());
    w->close();
    TestApp::settle();
    // Up to ten seconds for the import to stop and the window to be deleted.
    QTRY_VERIFY_WITH_TIMEOUT(!w, 10000);
    ::close(writer);
    // The store is as it was: the row already read from the pipe is not kept.
    QCOMPARE(storedRows(app.storePath()), before);
    QVERIFY(app.desktop.messages.isEmpty());
}

void TestFavouritesWindow::aDeleteCanBeUndone_data()
{
    QTest::addColumn<int>("lang");
    // "stays" undoes in name mode, "figures" switches to figure mode first, and "last" deletes the
    // only stored row.
    QTest::addColumn<QString>("then"); // what the user does before the undo
    QTest::addColumn<QString>("how");  // menu, key
    QTest::newRow("es, in name mode, Ctrl+Z") << int(Lang::Spanish) << "stays"
                                              << "key";
    QTest::newRow("en, in name mode, the menu") << int(Lang::English) << "stays"
                                                << "menu";
    QTest::newRow("es, in figure mode, the menu") << int(Lang::Spanish) << "figures"
                                                  << "menu";
    QTest::newRow("en, in figure mode, Ctrl+Z") << int(Lang::English) << "figures"
                                                << "key";
    QTest::newRow("es, the last row") << int(Lang::Spanish) << "last"
                                      << "key";
}

// The row deleted last comes back as it was, is shown where the user is, and
// is said to a screen reader; the undo then has nothing more to undo.
void TestFavouritesWindow::aDeleteCanBeUndone()
{
    QFETCH(int, lang);
    QFETCH(QString, then);
    QFETCH(QString, how);
    const bool es = Lang(lang) == Lang::Spanish;
    TestApp app;
    // One row alone: deleting it empties the store, so the window goes into the no-entries state
    // before the undo.
    if (then == "last")
        QVERIFY(insertRows(app.storePath(), {{"", "abc", "r", "http://www.tessaron-abc-rmt.com"}}));
    else
        saveSomeNames(app, Lang(lang));
    const QStringList before = storedRows(app.storePath());
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang(lang));
    auto *undo = w->findChild<QAction *>("undoDeleteItem");
    QVERIFY(undo);
    // Disabled until a delete has happened; the shortcut is Ctrl+Z in both languages.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    click(w, "Label2");
    QTest::keyClicks(w->findChild<QLineEdit *>("txtnom"), "abc");
    click(w, "cmdbuscar");
    // The delete asks first, and the answer is yes.
    app.desktop.answer = true;
    click(w, "cmdBorra_R");
    QCOMPARE(storedRows(app.storePath()).size(), before.size() - 1);
    QVERIFY(undo->isEnabled());
    if (then == "figures")
        click(w, "Label1");
    if (then == "last")
        QVERIFY(shown(w, "Label3"));

    if (how == "key") {
        // The shortcut reaches only the active window.
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    } else {
        undo->trigger();
    }
    TestApp::settle();
    // The same rows, in the store's own order (a row put back is written anew).
    QStringList after = storedRows(app.storePath());
    after.sort();
    QStringList expected = before;
    expected.sort();
    QCOMPARE(after, expected);
    // One undo uses up the only delete there was, so the action is disabled again.
    QVERIFY(!undo->isEnabled());
    if (then == "figures") {
        // In figure mode the row brought back is picked in its family's list, Combo1.
        QCOMPARE(w->findChild<QComboBox *>("Combo1")->currentText(), "abc");
    } else {
        QVERIFY(shown(w, "picnom"));
        QCOMPARE(w->findChild<QLabel *>("lbladreca1")->text(), "abc");
        // After the "last" row's undo the mode links show again, as in the other name-mode rows.
        QVERIFY(shown(w, "Label1")); // the links are back after the no-entries state
    }
    const QString said = Announcer::of(w)->text();
    // The text starts with the name brought back, in the window's language.
    QVERIFY2(said.startsWith(es ? "Recuperado: abc" : "Brought back: abc"), qPrintable(said));
}

// Builds the application object and runs the test slots; the moc include that follows is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFavouritesWindow)
#include "tst_favouriteswindow.moc"
