/*
 * Tests FavouritesModel, the logic behind the favourites window, on a store file created for each
 * test in a temporary program directory. Fixture fills the AdrecaFig table from rows written as
 * "name:letters", builds the model with a FakeDesktop that records messages, questions, launches
 * and opens, and drives it through run with textual steps; labels reads the four family labels.
 * Tests cover stepping and search in name mode, figure-mode lists read page by page, and which
 * open path each language's buttons and labels take. They also cover asking before a delete, rows
 * deleted or a store replaced by another program, and rows this program did not write.
 */
#include "core/coding/modtessaron.h"
#include "core/models/favouritesmodel.h"
#include "core/store/emptystore.h"
#include "core/store/favouritescursor.h"
#include "support/datafolders.h"
#include "support/fakedesktop.h"
#include "support/fakenavigator.h"
#include "support/hostilerows.h"
#include "support/spelledaddress.h"
#include "support/storehelper.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tessaron;

namespace {

using Mode = FavouritesModel::Mode;

// The names a figure-mode list holds so far.
QStringList namesOf(const FamilyListModel *list)
{
    QStringList names;
    for (int row = 0; row < list->rowCount(); ++row)
        names << list->name(row);
    return names;
}

// A favourites window's rules with no window, on a store of its own holding
// `rows` ("name:letters", e.g. "abc:rt" for families r and t).
struct Fixture {
    // model is declared last so it is destroyed before the state, fakes and directory it was built
    // with.
    PrivateDataFolders dataFolders;
    QTemporaryDir programDir;
    ModTessaron state;
    FakeDesktop desktop;
    FakeNavigator navigator;
    QObject window;
    std::unique_ptr<FavouritesModel> model;

    explicit Fixture(const QStringList &rows, Lang lang = Lang::Spanish)
    {
        QVERIFY(createEmptyStore(storePath()));
        QStringList statements;
        // Each letter adds one AdrecaFig row with the address spelled for that family, so "abc:rt"
        // adds two rows. Letters must be among r, c, t and p, whose position in "rctp" picks the
        // family from kFamilies.
        for (const QString &row : rows) {
            const QString name = row.section(u':', 0, 0);
            for (QChar letter : row.section(u':', 1)) {
                const Family family = kFamilies[QStringLiteral("rctp").indexOf(letter)];
                statements << QStringLiteral("INSERT INTO AdrecaFig VALUES ('%1', '%2', '%3')")
                                  .arg(spelledAddress(family, name), name, letter);
            }
        }
        QVERIFY(execOn(storePath(), statements));
        // The state is reset and given a browser path, so every browser launch in these tests
        // names /usr/bin/test-browser.
        state = ModTessaron{};
        state.NavegadorExe = QStringLiteral("/usr/bin/test-browser");
        model = std::make_unique<FavouritesModel>(
            lang, AppContext{state, desktop, navigator, programDir.path()}, &window);
        model->load();
        QCoreApplication::processEvents(); // the store opens once the window is up
    }
    [[nodiscard]] QString storePath() const { return programDir.filePath("TESSARON.MDB"); }

    // Runs steps such as "name", "figure", "next", "previous", "search:ABC",
    // "delete:r" and "open:t", and gives the four labels as "a|?|a|?".
    QString run(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QString argument = step.section(u':', 1);
            // A lambda, so argument.at(0) is read only for delete and open steps; a "search:" step
            // with nothing after the colon has an empty argument. A step matching none of the
            // names below is ignored.
            const auto family = [&] {
                return kFamilies[QStringLiteral("rctp").indexOf(argument.at(0))];
            };
            if (step == u"name")
                model->enterNameMode();
            else if (step == u"figure")
                model->enterFigureMode();
            else if (step == u"next")
                model->step(FavouritesModel::Step::Next);
            else if (step == u"previous")
                model->step(FavouritesModel::Step::Previous);
            else if (step.startsWith(u"search:"))
                model->search(argument);
            else if (step.startsWith(u"delete:"))
                model->deleteShown(family());
            else if (step.startsWith(u"open:"))
                model->openShown(family());
        }
        return labels();
    }
    [[nodiscard]] QString labels() const
    {
        // Read in kFamilies order r, c, t, p, the order "rctp" maps letters to: "aaa|?|aaa|?"
        // shows aaa in families r and t.
        QStringList shown;
        for (Family family : kFamilies)
            shown << model->label(family);
        return shown.join(u'|');
    }
};

} // namespace

class TestFavouritesModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingShowsNothing();
    void anEmptyStoreGivesNoEntries_data();
    void anEmptyStoreGivesNoEntries();
    void nameModeSteps_data();
    void nameModeSteps();
    void figureModeListsEachFamilysNames();
    void openButtonsAndNameLabelsLaunchAsTheTwinSays_data();
    void openButtonsAndNameLabelsLaunchAsTheTwinSays();
    void deletingAsksFirst_data();
    void deletingAsksFirst();
    void deletingTakesOnlyTheShownRow_data();
    void deletingTakesOnlyTheShownRow();
    void aDeleteOfARowNoLongerStoredSaysSo_data();
    void aDeleteOfARowNoLongerStoredSaysSo();
    void aRemovedStoreGivesNoEntries();
    void aReplacedStoreIsReadAndOnlyTheAskedRowGoes();
    void listsAreReadPageByPage();
    void rowsNotWrittenHereAreShownButNeverOpened_data();
    void rowsNotWrittenHereAreShownButNeverOpened();
};

void TestFavouritesModel::openingShowsNothing()
{
    // Loading alone enters no mode: every label reads "?" and the R list stays empty until figure
    // mode fills it.
    Fixture f({"abc:r"});
    QCOMPARE(f.model->mode(), Mode::None);
    QCOMPARE(f.labels(), QStringLiteral("?|?|?|?"));
    QCOMPARE(f.model->list(Family::R)->rowCount(), 0);
    QVERIFY(f.desktop.messages.isEmpty());
}

void TestFavouritesModel::anEmptyStoreGivesNoEntries_data()
{
    QTest::addColumn<QString>("step");
    for (const char *step : {"figure", "name", "next", "previous", "search:abc"})
        QTest::newRow(step) << step;
}

void TestFavouritesModel::anEmptyStoreGivesNoEntries()
{
    QFETCH(QString, step);
    // Each step, even one that would search or step through names, turns an empty store into
    // NoEntries without any message.
    Fixture f({});
    f.run({step});
    QCOMPARE(f.model->mode(), Mode::NoEntries);
    QVERIFY(f.desktop.messages.isEmpty());
}

void TestFavouritesModel::nameModeSteps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QStringList>("messages");
    // How many times a delete asks first: only a shown name is asked about.
    QTest::addColumn<int>("questions");
    const QStringList none;
    // Rows run on a store holding aaa in r and t, bbb in c and ccc in p. Stepping is bounded: next
    // at ccc and previous at aaa leave the display as it is.
    QTest::newRow("entering") << QStringList{"name"} << "?|?|?|?" << none << 0;
    QTest::newRow("next from an empty display shows the first name")
        << QStringList{"name", "next"} << "aaa|?|aaa|?" << none << 0;
    QTest::newRow("previous from an empty display shows the last name")
        << QStringList{"name", "previous"} << "?|?|?|ccc" << none << 0;
    QTest::newRow("next steps on")
        << QStringList{"name", "next", "next"} << "?|bbb|?|?" << none << 0;
    QTest::newRow("next at the last name changes nothing")
        << QStringList{"name", "next", "next", "next", "next"} << "?|?|?|ccc" << none << 0;
    QTest::newRow("previous at the first name changes nothing")
        << QStringList{"name", "next", "previous"} << "aaa|?|aaa|?" << none << 0;
    QTest::newRow("previous steps back")
        << QStringList{"name", "previous", "previous"} << "?|bbb|?|?" << none << 0;
    // Search ignores letter case but needs the whole name: "bb" finds nothing, the display stays
    // empty, and the following next starts at the first name.
    QTest::newRow("search in capitals finds the name")
        << QStringList{"name", "search:BBB"} << "?|bbb|?|?" << none << 0;
    QTest::newRow("search for part of a name finds nothing, next shows the first")
        << QStringList{"name", "search:bb", "next"} << "aaa|?|aaa|?"
        << QStringList{"No se ha encontrado ninguna coincidencia"} << 0;
    QTest::newRow("search with an empty box")
        << QStringList{"name", "search:"} << "?|?|?|?"
        << QStringList{"Has de introducir el nombre de la dirección a buscar."} << 0;
    // After next, aaa shows in r and t; deleting r clears only that label.
    QTest::newRow("deleting one of two families keeps the other")
        << QStringList{"name", "next", "delete:r"} << "?|?|aaa|?" << none << 1;
    // Previous twice reaches bbb, the search moves back to aaa, and after aaa's t row is deleted
    // next steps on to bbb from where aaa stood.
    QTest::newRow("after a delete, next shows the second name")
        << QStringList{"name", "previous", "previous", "search:aaa", "delete:t", "next"}
        << "?|bbb|?|?" << none << 1;
    QTest::newRow("after a delete, previous changes nothing")
        << QStringList{"name", "next", "delete:t", "previous"} << "aaa|?|?|?" << none << 1;
    // bbb has only family c, so deleting it leaves every label at "?" and the next step starts
    // over as from an empty display.
    QTest::newRow("deleting the only family empties the display, next shows the first")
        << QStringList{"name", "search:bbb", "delete:c", "next"} << "aaa|?|aaa|?" << none << 1;
    QTest::newRow("deleting the only family, previous shows the last")
        << QStringList{"name", "search:bbb", "delete:c", "previous"} << "?|?|?|ccc" << none << 1;
    QTest::newRow("a label reading ? deletes nothing")
        << QStringList{"name", "delete:r", "next"} << "aaa|?|aaa|?" << none << 0;
}

void TestFavouritesModel::nameModeSteps()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, labels);
    QFETCH(QStringList, messages);
    QFETCH(int, questions);
    Fixture f({"aaa:rt", "bbb:c", "ccc:p"});
    QCOMPARE(f.run(steps), labels);
    // Every row ends in name mode, even those deleting a name's last row, because other names
    // remain in the store.
    QCOMPARE(f.model->mode(), Mode::Name);
    QCOMPARE(f.desktop.messages, messages);
    QCOMPARE(f.desktop.questions.size(), questions);
}

void TestFavouritesModel::figureModeListsEachFamilysNames()
{
    // Rows go in out of order; each family's list comes back sorted by name, and a family without
    // rows gives an empty list.
    Fixture f({"mmm:rc", "aaa:r", "zzz:rp"});
    f.run({"figure"});
    QCOMPARE(f.model->mode(), Mode::Figure);
    QCOMPARE(namesOf(f.model->list(Family::R)), (QStringList{"aaa", "mmm", "zzz"}));
    QCOMPARE(namesOf(f.model->list(Family::C)), QStringList{"mmm"});
    QCOMPARE(namesOf(f.model->list(Family::T)), QStringList{});
    QCOMPARE(namesOf(f.model->list(Family::P)), QStringList{"zzz"});
    // Entering again fills the lists anew, with what the store holds then.
    QVERIFY(execOn(f.storePath(), {"DELETE FROM AdrecaFig WHERE nom = 'aaa'"}));
    f.run({"figure"});
    QCOMPARE(namesOf(f.model->list(Family::R)), (QStringList{"mmm", "zzz"}));
}

void TestFavouritesModel::openButtonsAndNameLabelsLaunchAsTheTwinSays_data()
{
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("stored");
    // Open buttons pressed in figure mode, as "family:picked row" (-1: none picked).
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("steps"); // then, in name mode
    // Each pick of -1 adds one message, even for a family with no rows (p in the English row); a
    // label reading "?" adds none, as open:c in the Spanish row shows.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("launched"); // in the browser
    QTest::addColumn<QStringList>("opened");   // by the desktop's handler
    // The codes and addresses kept in the shared texts, as "CodiR=rmt".
    QTest::addColumn<QStringList>("kept");
    // The Spanish open buttons use the desktop's handler, its name labels the browser.
    QTest::newRow("es") << Lang::Spanish << "abc:rt" << QStringList{"r:-1", "c:-1", "r:0"}
                        << QStringList{"name", "next", "open:t", "open:c"}
                        << QStringList(2, "No hay ninguna dirección seleccionada")
                        << QStringList{"http://www.tessaron-abc-tlx.com"}
                        << QStringList{"http://www.tessaron-abc-rmt.com"}
                        << QStringList{"CodiR=rmt", "AdrecaT=http://www.tessaron-abc-tlx.com"};
    // The English twin the other way round, and its first message ends with a stop.
    QTest::newRow("en") << Lang::English << "abc:rct"
                        << QStringList{"r:-1", "c:-1", "t:-1", "p:-1", "c:0"}
                        << QStringList{"name", "next", "open:r"}
                        << QStringList{"There is not any selected address.",
                                       "There is not any selected address",
                                       "There is not any selected address",
                                       "There is not any selected address"}
                        << QStringList{"http://www.tessaron-abc-cto.com"}
                        << QStringList{"http://www.tessaron-abc-rmt.com"}
                        << QStringList{"CodiC=cto", "AdrecaR=http://www.tessaron-abc-rmt.com"};
}

void TestFavouritesModel::openButtonsAndNameLabelsLaunchAsTheTwinSays()
{
    QFETCH(Lang, lang);
    QFETCH(QString, stored);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, launched);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, kept);
    // Figure mode comes first so the lists exist to pick from; the picks all run before the
    // name-mode steps.
    Fixture f({stored}, lang);
    f.run({"figure"});
    for (const QString &pick : picks)
        f.model->openPicked(kFamilies[QStringLiteral("rctp").indexOf(pick.at(0))],
                            pick.section(u':', 1).toInt());
    f.run(steps);
    QCOMPARE(f.desktop.messages, messages);
    QStringList launchedAddresses;
    // Every browser launch must use the path Fixture set on the shared state.
    for (const FakeDesktop::Launch &launch : f.desktop.launches) {
        QCOMPARE(launch.program, QStringLiteral("/usr/bin/test-browser"));
        launchedAddresses << launch.address;
    }
    QCOMPARE(launchedAddresses, launched);
    QCOMPARE(f.desktop.opened, opened);
    // Only these four shared fields can be checked; an entry naming any other would read as empty
    // from the hash.
    const QHash<QString, QString> shared{{"CodiR", f.state.CodiR},
                                         {"CodiC", f.state.CodiC},
                                         {"AdrecaR", f.state.AdrecaR},
                                         {"AdrecaT", f.state.AdrecaT}};
    for (const QString &entry : kept)
        QCOMPARE(shared.value(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
}

void TestFavouritesModel::deletingAsksFirst_data()
{
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("labels"); // after the answer
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<Mode>("mode");
    QTest::newRow("es no keeps the row")
        << Lang::Spanish << false << "Quieres borrar esta dirección ?"
        << "abc|?|?|?" << 1 << Mode::Name;
    QTest::newRow("en no keeps the row")
        << Lang::English << false << "Do you want to erase this address ?"
        << "abc|?|?|?" << 1 << Mode::Name;
    QTest::newRow("es yes to the last row gives no entries")
        << Lang::Spanish << true << "Quieres borrar esta dirección ?"
        << "?|?|?|?" << 0 << Mode::NoEntries;
    QTest::newRow("en yes to the last row gives no entries")
        << Lang::English << true << "Do you want to erase this address ?"
        << "?|?|?|?" << 0 << Mode::NoEntries;
}

void TestFavouritesModel::deletingAsksFirst()
{
    QFETCH(Lang, lang);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, labels);
    QFETCH(int, rowsLeft);
    QFETCH(Mode, mode);
    Fixture f({"abc:r"}, lang);
    // The fake desktop gives this answer to the question; the question is asked once whatever the
    // answer.
    f.desktop.answer = answer;
    QCOMPARE(f.run({"name", "next", "delete:r"}), labels);
    QCOMPARE(f.desktop.questions, QStringList{question});
    // No keeps the row and the name shown; yes removes the store's only row, which ends with
    // NoEntries.
    QCOMPARE(storedRows(f.storePath()).size(), rowsLeft);
    QCOMPARE(f.model->mode(), mode);
}

void TestFavouritesModel::deletingTakesOnlyTheShownRow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("left"); // "name|family" of the rows left, in store order
    // A row in capitals comes from another tool; the index compares without letter case.
    QTest::newRow("the same name in capitals stays")
        << QStringList{"ABC:r", "abc:r"} << "abc" << QStringList{"ABC|r"};
    QTest::newRow("the same name in capitals, stored after it, stays")
        << QStringList{"abc:r", "ABC:r"} << "abc" << QStringList{"ABC|r"};
    QTest::newRow("the name's other families stay")
        << QStringList{"abc:rcp"} << "abc" << QStringList{"abc|c", "abc|p"};
    QTest::newRow("a longer name stays")
        << QStringList{"abcd:r", "abc:r"} << "abc" << QStringList{"abcd|r"};
}

// The delete takes the row the four labels show, and no other that the store's
// letter-case-blind index would match.
void TestFavouritesModel::deletingTakesOnlyTheShownRow()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, search);
    QFETCH(QStringList, left);
    Fixture f(rows);
    f.desktop.answer = true;
    // The search must show the lower-case name in r before the delete, so the delete takes that
    // shown row.
    QVERIFY(f.run({"name", "search:" + search}).startsWith(search + u'|'));
    f.run({"delete:r"});
    QStringList kept;
    // storedRows gives "address|name|family"; dropping the address leaves "name|family", the form
    // of left.
    for (const QString &row : storedRows(f.storePath()))
        kept << row.section(u'|', 1);
    QCOMPARE(kept, left);
}

void TestFavouritesModel::aDeleteOfARowNoLongerStoredSaysSo_data()
{
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("duringQuestion"); // deleted elsewhere while the question is up
    QTest::addColumn<QString>("gone");        // "name:letter" deleted elsewhere
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<Mode>("mode");
    const QString es = "Quieres borrar esta dirección ?";
    const QString en = "Do you want to erase this address ?";
    // The mode follows what the store still holds: Name while any row remains, NoEntries when none
    // does.
    QTest::newRow("es before the click, the name's other family shown")
        << Lang::Spanish << QStringList{"abc:rt", "xyz:c"} << false << "abc:r" << QStringList{}
        << "?|?|abc|?" << Mode::Name;
    QTest::newRow("en while asked, the name's other family shown")
        << Lang::English << QStringList{"abc:rt", "xyz:c"} << true << "abc:r" << QStringList{en}
        << "?|?|abc|?" << Mode::Name;
    QTest::newRow("en before the click, no row of the name left")
        << Lang::English << QStringList{"abc:r", "xyz:c"} << false << "abc:r" << QStringList{}
        << "?|?|?|?" << Mode::Name;
    QTest::newRow("es while asked, no row left at all")
        << Lang::Spanish << QStringList{"abc:r"} << true << "abc:r" << QStringList{es} << "?|?|?|?"
        << Mode::NoEntries;
    QTest::newRow("en before the click, no row left at all")
        << Lang::English << QStringList{"abc:r"} << false << "abc:r" << QStringList{} << "?|?|?|?"
        << Mode::NoEntries;
}

// Another program (or the other twin's window) deleted the row the labels show:
// the delete says so instead of doing nothing, and the labels show what is left.
void TestFavouritesModel::aDeleteOfARowNoLongerStoredSaysSo()
{
    QFETCH(Lang, lang);
    QFETCH(QStringList, rows);
    QFETCH(bool, duringQuestion);
    QFETCH(QString, gone);
    QFETCH(QStringList, questions);
    QFETCH(QString, labels);
    QFETCH(Mode, mode);
    Fixture f(rows, lang);
    f.desktop.answer = true;
    QVERIFY(f.run({"name", "search:abc"}).startsWith("abc|"));
    // Deletes the one row named by gone, by name and family letter, with SQL on the store file as
    // another program would.
    const QString deleteElsewhere =
        QStringLiteral("DELETE FROM AdrecaFig WHERE nom = '%1' AND figura = '%2'")
            .arg(gone.section(u':', 0, 0), gone.section(u':', 1));
    const QStringList before = storedRows(f.storePath());
    // The row goes either before the click, when no question may be asked, or inside onQuestion,
    // after the model asked and before it acts on the answer.
    if (duringQuestion)
        f.desktop.onQuestion = [&] { QVERIFY(execOn(f.storePath(), {deleteElsewhere})); };
    else
        QVERIFY(execOn(f.storePath(), {deleteElsewhere}));
    QCOMPARE(f.run({"delete:r"}), labels);
    QCOMPARE(f.desktop.questions, questions);
    QCOMPARE(f.desktop.messages,
             QStringList{lang == Lang::Spanish ? "Esta dirección ya no está en favoritos."
                                               : "This address is no longer in favorites."});
    QCOMPARE(f.model->mode(), mode);
    // Nothing else went, and there is nothing to undo.
    QCOMPARE(storedRows(f.storePath()).size(), before.size() - 1);
    QVERIFY(!f.model->canUndoDelete());
}

void TestFavouritesModel::aRemovedStoreGivesNoEntries()
{
    Fixture f({"abc:r", "xyz:c"});
    f.run({"name", "next"});
    // The file is removed under a loaded model; the next step must find no entries rather than
    // show rows read before.
    QVERIFY(QFile::remove(f.storePath()));
    f.run({"next"});
    QCOMPARE(f.model->mode(), Mode::NoEntries);
}

void TestFavouritesModel::aReplacedStoreIsReadAndOnlyTheAskedRowGoes()
{
    Fixture f({"abc:r", "xyz:c"});
    QCOMPARE(f.run({"name", "next"}), QStringLiteral("abc|?|?|?"));
    // While the question is up, a restore puts another store in place.
    f.desktop.onQuestion = [&] {
        QVERIFY(QFile::rename(f.storePath(), f.storePath() + ".old"));
        QVERIFY(createEmptyStore(f.storePath()));
        QVERIFY(execOn(
            f.storePath(),
            {"INSERT INTO AdrecaFig VALUES ('http://www.tessaron-aaa-rkx.com', 'aaa', 'r')"}));
    };
    // The new store has no abc: nothing of it goes, and the window says so and
    // shows what the store now holds from there on.
    QCOMPARE(f.run({"delete:r"}), QStringLiteral("?|?|?|?"));
    // The old store, renamed aside, still holds abc; the new store's only row is left untouched.
    QCOMPARE(storedRows(f.storePath()), QStringList{"http://www.tessaron-aaa-rkx.com|aaa|r"});
    QCOMPARE(f.desktop.messages, QStringList{"Esta dirección ya no está en favoritos."});
    QCOMPARE(f.model->mode(), Mode::Name);
    // Cleared so that a later question in this test would not replace the store again.
    f.desktop.onQuestion = nullptr;
    QCOMPARE(f.run({"next"}), QStringLiteral("aaa|?|?|?"));
}

void TestFavouritesModel::listsAreReadPageByPage()
{
    QStringList rows;
    // Two full pages plus 88 names in r, and one row in c so another family has a row; padding to
    // four digits keeps name order equal to number order.
    const int names = 2 * FamilyListModel::kPageSize + 88;
    for (int i = 0; i < names; ++i)
        rows << QStringLiteral("n%1:r").arg(i, 4, 10, QLatin1Char('0'));
    Fixture f(rows + QStringList{"abc:c"});
    f.run({"figure"});
    FamilyListModel *list = f.model->list(Family::R);
    QCOMPARE(list->rowCount(), FamilyListModel::kPageSize);
    QVERIFY(list->canFetchMore({}));
    QCOMPARE(list->name(0), QStringLiteral("n0000"));
    list->fetchMore({});
    QCOMPARE(list->rowCount(), 2 * FamilyListModel::kPageSize);
    QCOMPARE(list->name(2 * FamilyListModel::kPageSize - 1),
             QStringLiteral("n%1").arg(2 * FamilyListModel::kPageSize - 1, 4, 10, QChar('0')));

    // Typing a name's first letters finds it beyond the rows read, as a drop-down
    // searches its list, and what lies between is read with it.
    const auto found = list->match(list->index(0), Qt::DisplayRole, "N059", 1,
                                   Qt::MatchStartsWith | Qt::MatchWrap);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().data().toString(), QStringLiteral("n0590"));
    QCOMPARE(list->rowCount(), 591);
    QVERIFY(list->canFetchMore({}));
    QVERIFY(list->match(list->index(0), Qt::DisplayRole, "x", 1, Qt::MatchStartsWith).isEmpty());
    while (list->canFetchMore({}))
        list->fetchMore({});
    QCOMPARE(namesOf(list).size(), names);
    QCOMPARE(namesOf(list).last(), QStringLiteral("n%1").arg(names - 1, 4, 10, QChar('0')));
    QVERIFY(namesOf(list).indexOf("n0590") == 590); // every row once, in order

    // Leaving and entering figure mode again starts from the first page.
    f.run({"name", "figure"});
    // list is the pointer taken before; this relies on the model keeping the same list object for
    // R across leaving and re-entering figure mode, now cut back to one page.
    QCOMPARE(list->rowCount(), FamilyListModel::kPageSize);
}

void TestFavouritesModel::rowsNotWrittenHereAreShownButNeverOpened_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("damaged"); // the message for the row "abd"
    QTest::newRow("es") << int(Lang::Spanish)
                        << "El favorito \"abd\" está dañado: no lo guardó Tessaron y no se "
                           "abrirá. Puedes borrarlo.";
    QTest::newRow("en") << int(Lang::English)
                        << "The favorite \"abd\" is damaged: Tessaron did not save it, and it "
                           "will not be opened. You can delete it.";
}

void TestFavouritesModel::rowsNotWrittenHereAreShownButNeverOpened()
{
    QFETCH(int, lang);
    QFETCH(QString, damaged);
    Fixture f({}, Lang(lang));
    // Only the three addresses in good may ever be opened or launched, whatever other rows these
    // helpers add.
    QVERIFY(insertRows(f.storePath(), wellFormedRows() + hostileRows()));
    const QStringList good{"http://www.tessaron-abc-rmt.com", "http://www.tessaron-abc-tlx.com",
                           "http://www.tessaron-zz-pys.com"};
    // Desktop opens come first, then browser launches, so good is compared in that order.
    const auto launched = [&] {
        QStringList all = f.desktop.opened;
        for (const FakeDesktop::Launch &launch : std::as_const(f.desktop.launches))
            all << launch.address;
        return all;
    };

    // Figure mode: every row of the four families is listed, and each open button
    // opens the rows written here and names the others as damaged.
    f.run({"figure"});
    int listed = 0;
    int refused = 0;
    for (Family family : kFamilies) {
        FamilyListModel *list = f.model->list(family);
        for (int row = 0; row < list->rowCount(); ++row) {
            ++listed;
            const qsizetype before = f.desktop.messages.size();
            // Each listed row is opened in turn; a refused row shows one message, counted by how
            // much the message list grew.
            f.model->openPicked(family, row);
            refused += int(f.desktop.messages.size() - before);
        }
    }
    QCOMPARE(listed, 13); // all but the foreign and the capital family letters
    QCOMPARE(refused, 10);
    QVERIFY(f.desktop.messages.contains(damaged));
    QCOMPARE(launched(), good);

    // Name mode: stepping through every name and clicking every label.
    f.desktop.opened.clear();
    f.desktop.launches.clear();
    f.desktop.messages.clear();
    f.run({"name"});
    QStringList seen;
    // At most 20 steps: next at the last name leaves the labels unchanged, and a label line
    // already seen ends the walk.
    for (int step = 0; step < 20; ++step) {
        f.run({"next"});
        const QString shown = f.labels();
        if (seen.contains(shown))
            break;
        seen << shown;
        f.run({"open:r", "open:c", "open:t", "open:p"});
    }
    // "ABC" in r shares its label with "abc" in r, which is written here and shown.
    QCOMPARE(f.desktop.messages.size(), 9);
    QVERIFY(f.desktop.messages.contains(damaged));
    QCOMPARE(launched(), good);

    // A damaged row is deleted as any other.
    f.desktop.messages.clear();
    // Search finds the damaged name like any other, and labelDamaged reports the r label as
    // showing it.
    QCOMPARE(f.run({"search:@evil.example/x"}), QStringLiteral("@evil.example/x|?|?|?"));
    QVERIFY(f.model->labelDamaged(Family::R));
    // The delete removes the damaged row from the store, and every label goes back to "?".
    f.run({"delete:r"});
    QCOMPARE(f.labels(), QStringLiteral("?|?|?|?"));
    QVERIFY(!storedRows(f.storePath()).join(u'\n').contains("@evil.example/x"));
}

QTEST_GUILESS_MAIN(TestFavouritesModel)
#include "tst_favouritesmodel.moc"
