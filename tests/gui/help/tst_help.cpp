/*
 * Exercises the help subsystem through Qt Test. HelpDocument::load parses a help file into its
 * HTML, anchors and keywords. HelpViewer::showHelp shows such a file in a window whose view,
 * language, layout and focus the tests then inspect. Most slots are data-driven: a _data partner
 * adds one row per help file or language, and QFETCH reads that row back. The viewer tests find
 * child widgets by object name (helpBrowser, helpIndexSearch, helpIndexList, helpIndexLabel), so
 * those names are part of what is checked. Spoken feedback is caught by a QSignalSpy on the
 * Announcer attached to the browser, and lastSaid returns its newest text.
 */
#include "core/help/helpdocument.h"
#include "gui/accessibility/announcer.h"
#include "gui/help/helpviewer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace tessaron;

// Qt Test runs each private slot as a test case in declaration order, and a slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void topicsResolveInBothFiles_data();
    void topicsResolveInBothFiles();
    void keywordsFindByPartialWord();
    void keywordsThatBeginWithTheSearchComeFirst_data();
    void keywordsThatBeginWithTheSearchComeFirst();
    void viewerViews();
    void missingFileNamesItsPath_data();
    void missingFileNamesItsPath();
    void escapeClosesIt();
    void speaksTheLanguageOfItsFileAndStandsCentred_data();
    void speaksTheLanguageOfItsFileAndStandsCentred();
    void readersHearLinksAndTheSectionsChosen_data();
    void readersHearLinksAndTheSectionsChosen();
};

namespace {

// Whether the anchor `name` stands in `block`.
bool holdsAnchor(const QTextBlock &block, const QString &name)
{
    // An anchor can sit on the block's own character format or only on one fragment inside it, so
    // both places are searched; a block with neither gives false.
    if (block.charFormat().anchorNames().contains(name))
        return true;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorNames().contains(name))
            return true;
    return false;
}

// Reads the first argument of the newest announced emission; an empty spy gives an empty QString,
// so a comparison fails instead of reaching into an empty list.
QString lastSaid(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

} // namespace

// One row per language, pairing a help file with the title and accessible names its window must
// show in that language.
void TestHelp::speaksTheLanguageOfItsFileAndStandsCentred_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keywords");
    QTest::newRow("Spanish") << QStringLiteral(TESSARON_HELP_DIR "/ayuda.hlp") << int(Lang::Spanish)
                             << "Ayuda de Tessaron"
                             << "Índice"
                             << "Buscar una palabra clave"
                             << "Texto de la ayuda"
                             << "Palabras clave";
    QTest::newRow("English") << QStringLiteral(TESSARON_HELP_DIR "/help.hlp") << int(Lang::English)
                             << "Tessaron Help"
                             << "Index"
                             << "Find a keyword"
                             << "Help text"
                             << "Keywords";
}

void TestHelp::speaksTheLanguageOfItsFileAndStandsCentred()
{
    QFETCH(QString, file);
    QFETCH(int, lang);
    QFETCH(QString, title);
    QFETCH(QString, index);
    QFETCH(QString, search);
    QFETCH(QString, text);
    QFETCH(QString, keywords);
    HelpViewer viewer;
    // The other language first: one window serves both, and takes the words of each.
    viewer.showHelp(file, HelpCommand::Index, 0, otherLang(Lang(lang)));
    // Closing and reopening the same viewer is the point: the second showHelp must replace every
    // word the first one set.
    viewer.close();
    viewer.showHelp(file, HelpCommand::Index, 0, Lang(lang));
    QCOMPARE(viewer.windowTitle(), title);
    QCOMPARE(viewer.findChild<QLabel *>("helpIndexLabel")->text(), index);
    QCOMPARE(viewer.findChild<QLineEdit *>("helpIndexSearch")->accessibleName(), search);
    QCOMPARE(viewer.findChild<QTextBrowser *>("helpBrowser")->accessibleName(), text);
    QCOMPARE(viewer.findChild<QListWidget *>("helpIndexList")->accessibleName(), keywords);
    // The frame, not the client area, is centred, with integer division: on a 1920-wide screen a
    // 601-wide frame gives (1920 - 601) / 2 = 659 for its left edge.
    const QRect screen = viewer.screen()->geometry();
    const QRect outer = viewer.frameGeometry();
    QCOMPARE(outer.left(), (screen.width() - outer.width()) / 2);
    QCOMPARE(outer.top(), (screen.height() - outer.height()) / 2);
}

// Both shipped help files, so every check on the document runs once per language.
void TestHelp::topicsResolveInBothFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Spanish") << QStringLiteral(TESSARON_HELP_DIR "/ayuda.hlp");
    QTest::newRow("English") << QStringLiteral(TESSARON_HELP_DIR "/help.hlp");
}

void TestHelp::topicsResolveInBothFiles()
{
    QFETCH(QString, file);
    // Expected converts to true on success; error().detail is read only when the load failed and
    // becomes the failure message.
    const Expected<HelpDocument> read = HelpDocument::load(file);
    QVERIFY2(read, qPrintable(read ? QString() : read.error().detail));
    const HelpDocument &doc = *read;
    // Topic numbers that callers open by number must exist as anchors, for example 400, which
    // viewerViews opens as a topic.
    for (int topic : {100, 101, 200, 202, 400, 404})
        QVERIFY2(doc.hasAnchor(QString::number(topic)), qPrintable(QString::number(topic)));
    QVERIFY(doc.hasAnchor("contents"));
    // Every keyword and every link leads somewhere.
    for (const HelpDocument::Keyword &k : doc.keywords())
        QVERIFY2(doc.hasAnchor(k.anchor), qPrintable(k.text));
    // Only links within the document (href="#...") match, and the capture is the part after the
    // hash, so links that leave the file are not checked.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (const QRegularExpressionMatch &m : link.globalMatch(doc.html()))
        QVERIFY2(doc.hasAnchor(m.captured(1)), qPrintable(m.captured(1)));
    // A list of anchors and the set made from it differ in size only when some anchor name appears
    // twice.
    QCOMPARE(doc.anchors().size(),
             QSet<QString>(doc.anchors().begin(), doc.anchors().end()).size());
}

void TestHelp::keywordsFindByPartialWord()
{
    const Expected<HelpDocument> read = HelpDocument::load(TESSARON_HELP_DIR "/help.hlp");
    QVERIFY(read);
    const HelpDocument &doc = *read;
    // The search ignores case: "FAVOR" in capitals still has to find keywords written in lower
    // case.
    const QList<HelpDocument::Keyword> found = doc.findKeywords("FAVOR");
    QVERIFY(!found.isEmpty());
    for (const HelpDocument::Keyword &k : found)
        QVERIFY(k.text.contains("favor", Qt::CaseInsensitive));
    // An empty search lists every keyword, and a search that matches nothing lists none.
    QCOMPARE(doc.findKeywords("").size(), doc.keywords().size());
    QVERIFY(doc.findKeywords("zzzz-no-such-word").isEmpty());
}

void TestHelp::keywordsThatBeginWithTheSearchComeFirst_data()
{
    // The keywords of a help file made for the test, as the index lists them for
    // a search: first those that begin with it, then those that hold it further
    // on, each in alphabetical order without regard to case.
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("listed");
    // Traced: "Favourite names" and "favourites window" begin with "favour" and sort by the space
    // before the s; "a favourite", "open a Favourite" and "unfavourable" hold it later and follow,
    // also in caseless order.
    QTest::newRow("begins and holds")
        << "favour"
        << QStringList{"Favourite names", "favourites window", "a favourite", "open a Favourite",
                       "unfavourable"};
    QTest::newRow("in capitals") << "SAVE" << QStringList{"save button", "Saved names", "unsaved"};
    // Blanks around the search are ignored, so "window" itself comes first and "favourites
    // window", which holds it further on, comes second.
    QTest::newRow("blanks around") << "  window " << QStringList{"window", "favourites window"};
    QTest::newRow("only inside") << "able" << QStringList{"unfavourable"};
    QTest::newRow("nothing") << "zz" << QStringList{};
    // With nothing to match, all nine keywords come in one caseless alphabetical list, with no
    // split between beginning and holding.
    QTest::newRow("empty") << ""
                           << QStringList{
                                  "a favourite",      "Favourite names", "favourites window",
                                  "open a Favourite", "save button",     "Saved names",
                                  "unfavourable",     "unsaved",         "window"};
}

void TestHelp::keywordsThatBeginWithTheSearchComeFirst()
{
    QFETCH(QString, search);
    QFETCH(QStringList, listed);
    // The temporary directory and the help file in it are removed when the test returns.
    QTemporaryDir dir;
    const QString file = dir.filePath("help.hlp");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QByteArray html = "<html><head>\n";
        // Written in no order, so the index's order is its own.
        for (const char *keyword :
             {"unfavourable", "window", "open a Favourite", "save button", "favourites window",
              "a favourite", "unsaved", "Favourite names", "Saved names"})
            html += QByteArray("<meta name=\"tessaron-keyword\" content=\"contents|") + keyword +
                    "\">\n";
        html += "</head><body><a name=\"contents\"></a>Contents</body></html>\n";
        // A short write would leave a truncated file, so the byte count must match exactly.
        QVERIFY(out.write(html) == html.size());
    }
    QStringList found;
    const Expected<HelpDocument> read = HelpDocument::load(file);
    QVERIFY(read);
    for (const HelpDocument::Keyword &k : read->findKeywords(search))
        found << k.text;
    QCOMPARE(found, listed);

    // The viewer's index lists them so, and the first is the one Return opens.
    HelpViewer viewer;
    viewer.showHelp(file, HelpCommand::Index, 0, Lang::English);
    auto *list = viewer.findChild<QListWidget *>("helpIndexList");
    // keyClicks types one key at a time, so the list is filtered again at every key; only the list
    // after the last key is compared.
    QTest::keyClicks(viewer.findChild<QLineEdit *>("helpIndexSearch"), search);
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    QCOMPARE(shown, listed);
}

// Walks one viewer through the contents, index and topic views in turn, reusing the same window
// each time.
void TestHelp::viewerViews()
{
    HelpViewer viewer;
    const QString file = TESSARON_HELP_DIR "/ayuda.hlp";
    viewer.showHelp(file, HelpCommand::Contents, 0, Lang::Spanish);
    QCOMPARE(viewer.view(), HelpViewer::View::Contents);
    // The search box belongs to the index, so in the contents view it must be hidden.
    QVERIFY(!viewer.findChild<QLineEdit *>("helpIndexSearch")->isVisible());

    viewer.showHelp(file, HelpCommand::Index, 0, Lang::Spanish);
    QCOMPARE(viewer.view(), HelpViewer::View::Index);
    auto *search = viewer.findChild<QLineEdit *>("helpIndexSearch");
    auto *list = viewer.findChild<QListWidget *>("helpIndexList");
    QVERIFY(search->isVisible());
    // "guar" is part of a Spanish word, so the matching keyword is found by a part of it.
    QTest::keyClicks(search, "guar");
    QVERIFY(list->count() > 0);
    QVERIFY(list->item(0)->text().contains("guar", Qt::CaseInsensitive));
    // Return in the search box opens the first listed keyword, whose anchor the list item keeps
    // under Qt::UserRole.
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(viewer.anchor(), list->item(0)->data(Qt::UserRole).toString());

    viewer.showHelp(file, HelpCommand::Topic, 400, Lang::Spanish);
    QCOMPARE(viewer.view(), HelpViewer::View::Topic);
    QCOMPARE(viewer.anchor(), QStringLiteral("400"));
    // An unknown topic falls back to the contents.
    viewer.showHelp(file, HelpCommand::Topic, 999, Lang::Spanish);
    QCOMPARE(viewer.view(), HelpViewer::View::Contents);
}

void TestHelp::missingFileNamesItsPath_data()
{
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("said");
    // The system's reason for the failure is translated as well, not passed through in English.
    QTest::newRow("es") << Lang::Spanish
                        << "No se puede abrir el archivo de ayuda:\n\n/nonexistent/dir/help.hlp\n\n"
                           "(no se puede leer: el archivo no existe)";
    QTest::newRow("en") << Lang::English
                        << "Cannot open the help file:\n\n/nonexistent/dir/help.hlp\n\n"
                           "(it cannot be read: No such file or directory)";
}

// Every word of it in the window's language, the system's reason included.
void TestHelp::missingFileNamesItsPath()
{
    QFETCH(Lang, lang);
    QFETCH(QString, said);
    HelpViewer viewer;
    // A path under a directory that does not exist, so the load fails on every system.
    viewer.showHelp("/nonexistent/dir/help.hlp", HelpCommand::Contents, 0, lang);
    QCOMPARE(viewer.view(), HelpViewer::View::Missing);
    QCOMPARE(viewer.findChild<QTextBrowser *>("helpBrowser")->toPlainText(), said);
}

// Without a window manager there is no close box: Escape is the way out, from the
// index's search box as from the text.
void TestHelp::escapeClosesIt()
{
    const QString file = TESSARON_HELP_DIR "/help.hlp";
    // A new viewer for each widget, so the first Escape's closing cannot affect the second case.
    for (const char *focused : {"helpIndexSearch", "helpBrowser"}) {
        HelpViewer viewer;
        viewer.showHelp(file, HelpCommand::Index, 0, Lang::English);
        // Key events reach the focused widget only in an active window, and no window manager
        // activates one in the test.
        QApplication::setActiveWindow(&viewer);
        auto *target = viewer.findChild<QWidget *>(focused);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY2(!viewer.isVisible(), focused);
    }
}

void TestHelp::readersHearLinksAndTheSectionsChosen_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lang");
    // For example "%1, enlace" with a link whose words are "Índice" is expected to be announced as
    // "Índice, enlace".
    QTest::addColumn<QString>("link"); // %1, the link's words
    QTest::addColumn<QString>("keyword");
    QTest::newRow("Spanish") << QStringLiteral(TESSARON_HELP_DIR "/ayuda.hlp") << int(Lang::Spanish)
                             << "%1, enlace"
                             << "favor";
    QTest::newRow("English") << QStringLiteral(TESSARON_HELP_DIR "/help.hlp") << int(Lang::English)
                             << "%1, link"
                             << "favor";
}

void TestHelp::readersHearLinksAndTheSectionsChosen()
{
    QFETCH(QString, file);
    QFETCH(int, lang);
    QFETCH(QString, link);
    QFETCH(QString, keyword);
    HelpViewer viewer;
    viewer.showHelp(file, HelpCommand::Contents, 0, Lang(lang));
    QApplication::setActiveWindow(&viewer);
    auto *browser = viewer.findChild<QTextBrowser *>("helpBrowser");
    browser->setFocus();
    // Announcer::of gives the announcer attached to the browser, and the spy records every text it
    // announces from here on.
    QSignalSpy said(Announcer::of(browser), &Announcer::announced);

    // Tab reaches the first link, and it is said.
    QTest::keyClick(browser, Qt::Key_Tab);
    const QTextCursor reached = browser->textCursor();
    // Reaching a link by Tab selects its words, and that selected text is what fills %1 in the
    // expected announcement.
    QVERIFY(reached.hasSelection());
    QCOMPARE(lastSaid(said), link.arg(reached.selectedText()));
    const QString target = reached.charFormat().anchorHref();
    QVERIFY2(target.startsWith(u'#'), qPrintable(target));
    QTest::keyClick(browser, Qt::Key_Tab);
    // Two Tabs give exactly two announcements, so each move is announced once and nothing else is
    // announced between them.
    QCOMPARE(said.size(), 2);
    QCOMPARE(lastSaid(said), link.arg(browser->textCursor().selectedText()));
    // Shift+Tab returns to the first link, so that Return follows the link whose target was
    // recorded above.
    QTest::keyClick(browser, Qt::Key_Tab, Qt::ShiftModifier);

    // Return follows it: the caret, not only the view, goes to the section's start,
    // and its first line is said.
    QTest::keyClick(browser, Qt::Key_Return);
    // QTRY_COMPARE waits because following the link may finish after the key event; mid(1) drops
    // the leading '#'.
    QTRY_COMPARE(viewer.anchor(), target.mid(1));
    QTextCursor caret = browser->textCursor();
    QVERIFY(!caret.hasSelection());
    QVERIFY2(holdsAnchor(caret.block(), target.mid(1)), qPrintable(caret.block().text()));
    QCOMPARE(caret.positionInBlock(), 0);
    QVERIFY(!caret.block().text().isEmpty());
    QCOMPARE(lastSaid(said), caret.block().text());

    // A keyword chosen in the index takes the focus to the text, at its section.
    viewer.showHelp(file, HelpCommand::Index, 0, Lang(lang));
    auto *search = viewer.findChild<QLineEdit *>("helpIndexSearch");
    auto *list = viewer.findChild<QListWidget *>("helpIndexList");
    // The same choice is made twice, once with Return in the search box and once with Return in
    // the list, and each time focus must end in the text.
    for (QWidget *chooser : {static_cast<QWidget *>(search), static_cast<QWidget *>(list)}) {
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, keyword);
        // More than one match is required, because from the list Down moves to the second keyword
        // before Return.
        QVERIFY(list->count() > 1);
        chooser->setFocus();
        if (chooser == list)
            QTest::keyClick(list, Qt::Key_Down);
        // The anchor is read before Return, from the item that will be opened.
        const QString anchor = list->currentItem()->data(Qt::UserRole).toString();
        QTest::keyClick(chooser, Qt::Key_Return);
        QCOMPARE(viewer.anchor(), anchor);
        QCOMPARE(QApplication::focusWidget(), browser);
        caret = browser->textCursor();
        QVERIFY2(holdsAnchor(caret.block(), anchor), qPrintable(caret.block().text()));
        QCOMPARE(caret.positionInBlock(), 0);
        QCOMPARE(lastSaid(said), caret.block().text());
    }

    // Closed and opened again, the window does not say its last text anew.
    const qsizetype before = said.size();
    viewer.close();
    viewer.showHelp(file, HelpCommand::Contents, 0, Lang(lang));
    QVERIFY(!Announcer::of(browser)->isVisible());
    QCOMPARE(said.size(), before);
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
