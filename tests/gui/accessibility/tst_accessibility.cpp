/*
 * Tests the program's accessible interfaces as a screen reader queries them through Qt's
 * QAccessible API. installAccessibleInterfaces has to run first, in initTestCase, so that
 * queryAccessibleInterface returns the program's AccessibleLineEdit for text boxes;
 * programsTextInterface returns null for any other interface. The text tests check single word,
 * character, sentence and line pieces with their offsets on a bare QLineEdit. They then sweep
 * every offset, boundary and relation on each of the program's text boxes, checking the ranges and
 * the time taken. The rest open windows through a TestApp and compare each control's role, name,
 * value and checked state, gathered by heard, with tables for each language.
 */
#include "gui/about/aboutwindow.h"
#include "gui/accessibility/accessibility.h"
#include "gui/accessibility/accessiblelineedit.h"
#include "gui/compact/compactwindow.h"
#include "gui/favourites/favouriteswindow.h"
#include "gui/help/helpviewer.h"
#include "gui/main/mainwindow.h"
#include "support/apphelper.h"
#include "support/savednames.h"

#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tessaron;

namespace {

// Chooses which of the three text queries ask makes: the piece at, before or after an offset.
enum class Relation { At, Before, After };

// Sends one query to the matching textAtOffset, textBeforeOffset or textAfterOffset, which write
// the piece's bounds to start and end.
QString ask(QAccessibleTextInterface *text, Relation relation, int offset,
            QAccessible::TextBoundaryType type, int *start, int *end)
{
    switch (relation) {
    case Relation::At:
        return text->textAtOffset(offset, type, start, end);
    case Relation::Before:
        return text->textBeforeOffset(offset, type, start, end);
    case Relation::After:
        return text->textAfterOffset(offset, type, start, end);
    }
    // Reached only for a value outside the three enumerators, and it returns an empty string.
    return {};
}

// A text box's interface, only once it is known to be the program's: Qt's own
// would never return from some of the questions below.
QAccessibleTextInterface *programsTextInterface(QLineEdit *box)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    if (!dynamic_cast<AccessibleLineEdit *>(iface))
        return nullptr;
    return iface->textInterface();
}

// Forty characters with three hyphens, the longest text the sweep times.
const QString kFortyLetters = QStringLiteral("abcdefghij-klmnopqrst-uvwxyz0123456789-a");

// One snapshot of what a reader hears for a control: its role, the Name and Value texts, and
// whether its state is checked.
struct Heard {
    QAccessible::Role role;
    QString name;
    QString value;
    bool checked;
};

Heard heard(QWidget *control)
{
    // Reads everything through a single interface, so the four fields all describe the same
    // object.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return {iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Value),
            iface->state().checked != 0};
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void textPieces_data();
    void textPieces();
    void everyTextBoxAnswersEveryQuery_data();
    void everyTextBoxAnswersEveryQuery();
    void editingThroughTheReaderIsTyping();
    void mainWindowControls_data();
    void mainWindowControls();
    void favouritesWindowControls_data();
    void favouritesWindowControls();
    void compactWindowTags_data();
    void compactWindowTags();
    void theAboutWindowIsADialog();
};

void TestAccessibility::initTestCase()
{
    // As the program does before its first window.
    installAccessibleInterfaces();
}

// Each row names a text, a relation, a boundary and an offset, with the expected piece and bounds.
// A start and end of -1 mean no piece; an empty piece with equal bounds, such as 0,0 or 7,7, means
// the query ran off the start or the end of the text.
void TestAccessibility::textPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int at = int(Relation::At), before = int(Relation::Before), after = int(Relation::After);
    const int chr = QAccessible::CharBoundary, word = QAccessible::WordBoundary,
              sentence = QAccessible::SentenceBoundary, line = QAccessible::LineBoundary;
    const QString name = QStringLiteral("abc-def");
    // In "abc-def" the hyphen is a word piece of its own, 3 to 4, between "abc" at 0 to 3 and
    // "def" at 4 to 7.
    QTest::newRow("word at 0") << name << at << word << 0 << "abc" << 0 << 3;
    QTest::newRow("word inside") << name << at << word << 2 << "abc" << 0 << 3;
    QTest::newRow("hyphen") << name << at << word << 3 << "-" << 3 << 4;
    QTest::newRow("second word") << name << at << word << 4 << "def" << 4 << 7;
    // Where Ctrl+Right leaves the cursor: Qt's own box never answers this one.
    QTest::newRow("word at the end") << name << at << word << 7 << "def" << 4 << 7;
    // An offset of -1 is read as the end of the text, the same as 7.
    QTest::newRow("word at the end (-1)") << name << at << word << -1 << "def" << 4 << 7;
    // Offsets past either end, 8 or -3, give no piece at all.
    QTest::newRow("word past the end") << name << at << word << 8 << "" << -1 << -1;
    QTest::newRow("word before 0") << name << at << word << -3 << "" << -1 << -1;
    QTest::newRow("word before the second") << name << before << word << 4 << "-" << 3 << 4;
    QTest::newRow("word before the first") << name << before << word << 1 << "" << 0 << 0;
    QTest::newRow("word after the first") << name << after << word << 0 << "-" << 3 << 4;
    QTest::newRow("word after the last") << name << after << word << 5 << "" << 7 << 7;
    QTest::newRow("character") << name << at << chr << 6 << "f" << 6 << 7;
    // No character sits at the end, so the piece is empty at 7 to 7, while the character before
    // the end is "f".
    QTest::newRow("character at the end") << name << at << chr << 7 << "" << 7 << 7;
    QTest::newRow("character before the end") << name << before << chr << 7 << "f" << 6 << 7;
    QTest::newRow("character after the last") << name << after << chr << 6 << "" << 7 << 7;
    QTest::newRow("line at the end") << name << at << line << 7 << name << 0 << 7;
    QTest::newRow("sentence") << name << at << sentence << 3 << name << 0 << 7;
    // With an empty text, "at" queries give -1,-1, but "after" gives 0,0.
    QTest::newRow("empty: word") << QString() << at << word << 0 << "" << -1 << -1;
    QTest::newRow("empty: line") << QString() << at << line << 0 << "" << -1 << -1;
    QTest::newRow("empty: after") << QString() << after << chr << 0 << "" << 0 << 0;
    const QString sentences = QStringLiteral("Ab cd. Ef gh");
    // Offset 8 falls in "Ef gh", 7 to 12; the sentence before it keeps its trailing space, "Ab cd.
    // " from 0 to 7.
    QTest::newRow("second sentence") << sentences << at << sentence << 8 << "Ef gh" << 7 << 12;
    QTest::newRow("first sentence") << sentences << before << sentence << 8 << "Ab cd. " << 0 << 7;
    // A full stop and the space after it make one word piece, 5 to 7, and a run of stops reads as
    // one piece too.
    QTest::newRow("mark and space") << sentences << at << word << 6 << ". " << 5 << 7;
    QTest::newRow("marks read as one")
        << QStringLiteral("a..b") << at << word << 1 << ".." << 1 << 3;
    // A letter and its accent, two code points, are one character on screen.
    const QString accented = QStringLiteral("e\u0301x");
    // The accented letter spans two code units, 0 to 2, and "x" after it starts at 2.
    QTest::newRow("accented letter")
        << accented << at << chr << 1 << QStringLiteral("e\u0301") << 0 << 2;
    QTest::newRow("after the accented letter") << accented << after << chr << 0 << "x" << 2 << 3;
}

void TestAccessibility::textPieces()
{
    QFETCH(QString, text);
    QFETCH(int, relation);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, piece);
    QFETCH(int, start);
    QFETCH(int, end);
    // A bare QLineEdit outside any window still gets the program's interface, thanks to
    // initTestCase.
    QLineEdit box(text);
    QAccessibleTextInterface *reader = programsTextInterface(&box);
    QVERIFY(reader);
    // -5 is neither -1 nor a valid offset, so a query that left the bounds untouched fails the
    // comparison.
    int gotStart = -5;
    int gotEnd = -5;
    QCOMPARE(ask(reader, Relation(relation), offset, QAccessible::TextBoundaryType(boundary),
                 &gotStart, &gotEnd),
             piece);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

// Object names, except "txtnom es" and "txtnom en", which the test splits into the box name and a
// language, and "help", the help viewer's only box.
void TestAccessibility::everyTextBoxAnswersEveryQuery_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("main window, es") << "txtAdreca";
    QTest::newRow("main window, en") << "txtaAdreca";
    QTest::newRow("compact window, es") << "txtpAdreca";
    QTest::newRow("compact window, en") << "txtpaAdreca";
    QTest::newRow("favourites search, es") << "txtnom es";
    QTest::newRow("favourites search, en") << "txtnom en";
    QTest::newRow("help search") << "help";
}

void TestAccessibility::everyTextBoxAnswersEveryQuery()
{
    QFETCH(QString, box);
    TestApp app;
    QLineEdit *edit = nullptr;
    // Made directly rather than through the registry, and used only for the "help" row.
    HelpViewer help;
    const auto open = [&app](WindowKind kind, Lang lang) {
        app.app.registry().show(kind, lang);
        return app.app.registry().window(kind, lang);
    };
    if (box == "help") {
        edit = help.findChild<QLineEdit *>();
    } else if (box.startsWith("txtnom")) {
        // The favourites windows of both languages call their box "txtnom", so the language comes
        // from the row's suffix.
        const Lang lang = box.endsWith("es") ? Lang::Spanish : Lang::English;
        edit = open(WindowKind::Favourites, lang)->findChild<QLineEdit *>("txtnom");
    } else {
        const bool compact = box.startsWith("txtp");
        // The letter after "txt" or "txtp" tells the language: "txtaAdreca"[3] and
        // "txtpaAdreca"[4] are the lower-case 'a' of English, while "txtAdreca"[3] is 'A', which
        // gives Spanish.
        const Lang lang =
            box.contains("Adreca") && box[compact ? 4 : 3] == u'a' ? Lang::English : Lang::Spanish;
        edit = open(compact ? WindowKind::Compact : WindowKind::Main, lang)
                   ->findChild<QLineEdit *>(box);
    }
    QVERIFY2(edit, qPrintable(box));
    QAccessibleTextInterface *reader = programsTextInterface(edit);
    QVERIFY2(reader, "the box is read through Qt's own interface");
    // NoBoundary and ParagraphBoundary are included, beyond what textPieces covers.
    const QList<QAccessible::TextBoundaryType> types{
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    // Three texts: hyphenated, empty and forty letters.
    for (const QString &text : {QStringLiteral("abc-def"), QString(), kFortyLetters}) {
        edit->setText(text);
        const int length = int(text.size());
        // characterCount must follow setText at once, with no event loop turn in between.
        QCOMPARE(reader->characterCount(), length);
        QElapsedTimer clock;
        clock.start();
        // Offsets run two past each end, so out-of-range answers are swept as well.
        for (int offset = -2; offset <= length + 2; ++offset) {
            for (QAccessible::TextBoundaryType type : types) {
                for (Relation relation : {Relation::At, Relation::Before, Relation::After}) {
                    int start = -5;
                    int end = -5;
                    const QString piece = ask(reader, relation, offset, type, &start, &end);
                    const QByteArray where = QStringLiteral("\"%1\" offset %2 type %3 kind %4")
                                                 .arg(text)
                                                 .arg(offset)
                                                 .arg(int(type))
                                                 .arg(int(relation))
                                                 .toUtf8();
                    // Either nothing, or a piece of the text that the offsets point to.
                    QVERIFY2((start == -1 && end == -1) ||
                                 (0 <= start && start <= end && end <= length),
                             where.constData());
                    // The piece must be exactly the text between its bounds; for -1,-1 this is
                    // mid(0, 0), so "nothing" must come as an empty string.
                    QVERIFY2(piece == text.mid(std::max(start, 0), end - start), where.constData());
                }
            }
        }
        // Every question of a 40-letter name together, at once.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }
}

void TestAccessibility::editingThroughTheReaderIsTyping()
{
    TestApp app;
    app.app.registry().show(WindowKind::Main, Lang::English);
    auto *main =
        qobject_cast<MainWindow *>(app.app.registry().window(WindowKind::Main, Lang::English));
    auto *box = main->findChild<QLineEdit *>("txtaAdreca");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface && iface->editableTextInterface());
    QAccessibleEditableTextInterface *editor = iface->editableTextInterface();
    // Traced: inserting gives "abc", replacing 1 to 2 with "XY" gives "aXYc", and deleting 0 to 1
    // leaves "XYc".
    editor->insertText(0, QStringLiteral("abc"));
    editor->replaceText(1, 2, QStringLiteral("XY"));
    editor->deleteText(0, 1);
    QCOMPARE(box->text(), QStringLiteral("XYc"));
    // The name check hears it as it hears typing: the labels show the name in
    // lower case.
    QCOMPARE(main->findChild<QLabel *>("lblaAdreca1")->text(), QStringLiteral("xyc"));
    // Setting the Value text replaces the whole box.
    iface->setText(QAccessible::Value, QStringLiteral("def"));
    QCOMPARE(box->text(), QStringLiteral("def"));
    box->setReadOnly(true);
    // A read-only box ignores edits made through the interface.
    editor->insertText(0, QStringLiteral("zz"));
    QCOMPARE(box->text(), QStringLiteral("def"));
}

// Once a name is typed, each shape label is a Link named by the name and its figure; when the name
// is empty it becomes StaticText that starts with the words for no name.
void TestAccessibility::mainWindowControls_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const int es = int(Lang::Spanish), en = int(Lang::English);
    const int link = QAccessible::Link, text = QAccessible::EditableText;
    QTest::newRow("es box") << es << "abc"
                            << "txtAdreca" << text << "Nombre de dominio";
    QTest::newRow("es plain") << es << "abc"
                              << "lblAdrecaCom" << link << "abc, sin figura";
    QTest::newRow("es 1") << es << "abc"
                          << "lblAdreca1" << link << "abc, cuatro lados";
    QTest::newRow("es 2") << es << "abc"
                          << "lblAdreca2" << link << "abc, círculo o elipse";
    QTest::newRow("es 3") << es << "abc"
                          << "lblAdreca3" << link << "abc, tres lados";
    QTest::newRow("es 4") << es << "abc"
                          << "lblAdreca4" << link << "abc, más de cuatro lados";
    // A label that shows "?" holds no name: read as a text that says so.
    const int label = QAccessible::StaticText;
    QTest::newRow("es no name") << es << ""
                                << "lblAdreca2" << label << "sin nombre, círculo o elipse";
    QTest::newRow("es plain no name") << es << ""
                                      << "lblAdrecaCom" << label << "sin nombre, sin figura";
    QTest::newRow("en box") << en << "abc"
                            << "txtaAdreca" << text << "Domain name";
    QTest::newRow("en plain") << en << "abc"
                              << "lblaAdrecaCom" << link << "abc, without figure";
    QTest::newRow("en 1") << en << "abc"
                          << "lblaAdreca1" << link << "abc, four sides";
    QTest::newRow("en 2") << en << "abc"
                          << "lblaAdreca2" << link << "abc, circle or ellipse";
    QTest::newRow("en 3") << en << "abc"
                          << "lblaAdreca3" << link << "abc, three sides";
    QTest::newRow("en 4") << en << "abc"
                          << "lblaAdreca4" << link << "abc, more than four sides";
    QTest::newRow("en no name") << en << ""
                                << "lblaAdreca4" << label << "no name, more than four sides";
    QTest::newRow("en plain no name") << en << ""
                                      << "lblaAdrecaCom" << label << "no name, without figure";
}

void TestAccessibility::mainWindowControls()
{
    QFETCH(int, lang);
    QFETCH(QString, typed);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    TestApp app;
    auto *w = app.open<MainWindow>(WindowKind::Main, Lang(lang));
    // The unnamed findChild takes the first QLineEdit it finds; the rows expect that to be the
    // name box, so typing there fills the labels.
    QTest::keyClicks(w->findChild<QLineEdit *>(), typed);
    auto *widget = w->findChild<QWidget *>(control);
    QVERIFY(widget);
    const Heard h = heard(widget);
    QCOMPARE(int(h.role), role);
    QCOMPARE(h.name, name);
}

// mode is the label clicked to choose the search mode. The link for the current mode adds a suffix
// saying so and reads as checked. Only the list rows expect a value, the name picked in them.
void TestAccessibility::favouritesWindowControls_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");
    const int es = int(Lang::Spanish), en = int(Lang::English);
    const int link = QAccessible::Link, list = QAccessible::ComboBox;
    // Figure mode, with "abc" picked in the first list.
    QTest::newRow("es figure link") << es << "Label1"
                                    << "Label1" << link << "Buscar por figuras, modo actual"
                                    << "" << true;
    QTest::newRow("es name link") << es << "Label1"
                                  << "Label2" << link << "Buscar por nombre"
                                  << "" << false;
    QTest::newRow("es picked list") << es << "Label1"
                                    << "Combo1" << list << "Cuatro lados"
                                    << "abc" << false;
    QTest::newRow("es list") << es << "Label1"
                             << "Combo2" << list << "Círculo o elipse"
                             << "" << false;
    QTest::newRow("es mark") << es << "Label1"
                             << "Shape3" << int(QAccessible::Client)
                             << "Modo actual: buscar por figuras"
                             << "" << false;
    // Name mode, showing "abc".
    QTest::newRow("es name link, current") << es << "Label2"
                                           << "Label2" << link << "Buscar por nombre, modo actual"
                                           << "" << true;
    QTest::newRow("es name label") << es << "Label2"
                                   << "lbladreca1" << link << "abc, cuatro lados"
                                   << "" << false;
    QTest::newRow("en figure link") << en << "Label1"
                                    << "Label1" << link << "Search by shape, current mode"
                                    << "" << true;
    QTest::newRow("en picked list") << en << "Label1"
                                    << "Combo1" << list << "Four sides"
                                    << "abc" << false;
    QTest::newRow("en name link, current") << en << "Label2"
                                           << "Label2" << link << "Search by name, current mode"
                                           << "" << true;
    QTest::newRow("en figure link, not") << en << "Label2"
                                         << "Label1" << link << "Search by shape"
                                         << "" << false;
    QTest::newRow("en mark") << en << "Label2"
                             << "Shape4" << int(QAccessible::Client)
                             << "Current mode: search by name"
                             << "" << false;
    QTest::newRow("en name label") << en << "Label2"
                                   << "lbladreca3" << link << "abc, three sides"
                                   << "" << false;
}

void TestAccessibility::favouritesWindowControls()
{
    QFETCH(int, lang);
    QFETCH(QString, mode);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, checked);
    TestApp app;
    // Saves names so that the lists and the next-name step have something to show.
    saveSomeNames(app, Lang(lang));
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, Lang(lang));
    QTest::mouseClick(w->findChild<QLabel *>(mode), Qt::LeftButton);
    // In figure mode the first entry of Combo1 is picked; in name mode Command8 steps to the next
    // name. Both leave "abc" showing.
    if (mode == "Label1")
        w->findChild<QComboBox *>("Combo1")->setCurrentIndex(0);
    else // the next name, "abc"
        QTest::mouseClick(w->findChild<QWidget *>("Command8"), Qt::LeftButton);
    auto *widget = w->findChild<QWidget *>(control);
    QVERIFY(widget);
    const Heard h = heard(widget);
    QCOMPARE(int(h.role), role);
    QCOMPARE(h.name, name);
    // Only lists are checked for a value, and it must match both the Value text and the full text
    // from the text interface.
    if (role == QAccessible::ComboBox) {
        QCOMPARE(h.value, value);
        // Orca reads a list's value from its text.
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(widget)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), value);
    }
    QCOMPARE(h.checked, checked);
}

// Compact window tags are Links named by the figure alone, with a capital letter and without the
// typed name.
void TestAccessibility::compactWindowTags_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    const int es = int(Lang::Spanish), en = int(Lang::English);
    QTest::newRow("es plain") << es << "lblpAdrecaCom"
                              << "Sin figura";
    QTest::newRow("es 1") << es << "lblpAdreca1"
                          << "Cuatro lados";
    QTest::newRow("es 4") << es << "lblpAdreca4"
                          << "Más de cuatro lados";
    QTest::newRow("en plain") << en << "lblpaAdrecaCom"
                              << "Without figure";
    QTest::newRow("en 2") << en << "lblpaAdreca2"
                          << "Circle or ellipse";
    QTest::newRow("en 3") << en << "lblpaAdreca3"
                          << "Three sides";
}

void TestAccessibility::compactWindowTags()
{
    QFETCH(int, lang);
    QFETCH(QString, tag);
    QFETCH(QString, name);
    TestApp app;
    auto *w = app.open<CompactWindow>(WindowKind::Compact, Lang(lang));
    auto *widget = w->findChild<QWidget *>(tag);
    QVERIFY(widget);
    const Heard h = heard(widget);
    QCOMPARE(h.role, QAccessible::Link);
    QCOMPARE(h.name, name);
}

void TestAccessibility::theAboutWindowIsADialog()
{
    // Each language gets its own TestApp inside the loop, so the second window is opened in a
    // fresh application.
    for (Lang lang : {Lang::Spanish, Lang::English}) {
        TestApp app;
        auto *about = app.open<AboutWindow>(WindowKind::About, lang);
        QVERIFY(about);
        const Heard window = heard(about);
        QCOMPARE(window.role, QAccessible::Dialog);
        QCOMPARE(window.name, about->windowTitle());
        // Its texts are there to be read: labels, not pictures.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(about);
        QStringList texts;
        // Only direct children are counted: exactly two of them are StaticText, and the first
        // begins the program's description.
        for (int i = 0; i < iface->childCount(); ++i)
            if (iface->child(i)->role() == QAccessible::StaticText)
                texts << iface->child(i)->text(QAccessible::Name);
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.first().startsWith(lang == Lang::Spanish ? "Sistema para" : "System for"));
        // The animation is read as a Link, as its click opens the home page.
        QCOMPARE(heard(about->findChild<QWidget *>("Picture1")).role, QAccessible::Link);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
