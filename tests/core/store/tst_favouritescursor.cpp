/*
 * Tests FavouritesCursor, the row cursor over a store's AdrecaFig table, together with the row
 * rule rowFault and the mapping of database engine codes to StoreError causes. init gives every
 * test function a fresh temporary folder holding a newly created empty store at m_store, and each
 * test opens it in its own cursor. Helpers turn moves into nom:figura text and thrown StoreErrors
 * into their kinds, so checks compare plain values. main serves three kinds of run of the same
 * binary: a helper run when holdLockIfAsked says so, a child that adds one row and then kills
 * itself, and the ordinary test run.
 */
#include "core/store/emptystore.h"
#include "core/store/favouriterow.h"
#include "core/store/favouritescursor.h"
#include "core/wording/problemtexts.h"
#include "support/hostilerows.h"
#include "support/storehelper.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <unistd.h>

using namespace tessaron;

namespace {

// The kind of StoreError `f` throws; nothing when it throws none, which the
// comparison then reports in the test that asked.
template <typename F> std::optional<StoreError::Kind> failureOf(F &&f)
{
    // Only StoreError is caught, so any other exception leaves the test function; a call that
    // throws nothing gives an empty optional, which fails the caller's comparison.
    try {
        f();
    } catch (const StoreError &e) {
        return e.kind();
    }
    return std::nullopt;
}

// The "nom:figura" of the row a move gave; "none" when it gave none.
QString rowText(const std::optional<StoredRow> &row)
{
    return row ? row->nom + ':' + row->figura : QStringLiteral("none");
}

// Walks from the first row to the end: "nom:figura" for each row.
QStringList walk(FavouritesCursor &cursor)
{
    QStringList seen;
    // Starts with moveFirst and steps with moveNext until a move returns no row. After each move,
    // the row given must also be the one currentName and currentFamily report, and the walk stops
    // at the first mismatch.
    for (std::optional<StoredRow> row = cursor.moveFirst(); row; row = cursor.moveNext()) {
        seen << rowText(row);
        if (seen.last() != cursor.currentName() + ':' + cursor.currentFamily())
            return seen << QStringLiteral("the move gave another row than it stands on");
    }
    // After the last row the cursor must report atEnd; if it does not, a line saying so is added,
    // and the list comparison shows it.
    if (!cursor.atEnd())
        seen << QStringLiteral("not at the end after the last row");
    return seen;
}

} // namespace

class TestFavouritesCursor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowRule_data();
    void rowRule();
    void init();
    void emptyTable();
    void rowsOfOneNameStandTogether();
    void findByNameIgnoresCase();
    void deleteTheOnlyRow();
    void deleteInTheMiddleThenStep();
    void duplicateAddFailsAndChangesNothing();
    void enginesCodesNameTheirCauses();
    void openFailures_data();
    void openFailures();
    void waitsForAShortLock();
    void findIgnoresCaseInAStoreMadeElsewhere();
    void anAddSurvivesAKillRightAfter();

private:
    // Replaced by init before each test function; resetting the pointer destroys the previous
    // QTemporaryDir, which removes that folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the empty store that init creates in m_dir.
    QString m_store;
};

// Lets RowFault values be used as a test data column.
Q_DECLARE_METATYPE(RowFault)

void TestFavouritesCursor::rowRule_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("figura");
    QTest::addColumn<QString>("adreca");
    QTest::addColumn<RowFault>("fault");
    // Each well-formed row from the support table must have no fault.
    for (const StoredRowText &row : wellFormedRows())
        QTest::newRow(qPrintable(row.label))
            << row.nom << row.figura << row.adreca << RowFault::None;
    // 40 characters is accepted and 41, further down, is a Name fault, so 40 is the longest name
    // allowed.
    QTest::newRow("longest name") << QString(40, u'z') << "c"
                                  << "http://www.tessaron-" + QString(40, u'z') + "-csd.com"
                                  << RowFault::None;
    QTest::newRow("hyphens inside and at the end")
        << "a--b-"
        << "r"
        << "http://www.tessaron-a--b--rpj.com" << RowFault::None;
    // One expected fault for each hostileRows row, matched by position; the size check below stops
    // the test if the two lists differ in length.
    const QList<RowFault> faults{RowFault::Name,    RowFault::Name,    RowFault::Name,
                                 RowFault::Address, RowFault::Address, RowFault::Address,
                                 RowFault::Family,  RowFault::Family,  RowFault::Name,
                                 RowFault::Name,    RowFault::Name,    RowFault::Name};
    const QList<StoredRowText> hostile = hostileRows();
    QCOMPARE(hostile.size(), faults.size());
    for (qsizetype i = 0; i < hostile.size(); ++i)
        QTest::newRow(qPrintable(hostile[i].label))
            << hostile[i].nom << hostile[i].figura << hostile[i].adreca << faults[i];
    QTest::newRow("41 characters")
        << QString(41, u'z') << "c"
        << "http://www.tessaron-" + QString(41, u'z') + "-cxx.com" << RowFault::Name;
    // Each of the following rows spoils one part and keeps the rest well formed; a leading hyphen
    // is a Name fault, although hyphens inside a name or at its end are allowed.
    QTest::newRow("leading hyphen") << "-ab"
                                    << "r"
                                    << "http://www.tessaron--ab-rxx.com" << RowFault::Name;
    // The Kelvin sign is a Name fault even though its lowercase form is k and the address spells
    // kab.
    QTest::newRow("Kelvin sign") << QStringView(u"\u212Aab").toString() << "r"
                                 << "http://www.tessaron-kab-rxx.com" << RowFault::Name;
    QTest::newRow("address with a trailing blank")
        << "abc"
        << "r"
        << "http://www.tessaron-abc-rmt.com " << RowFault::Address;
    // The address must match exactly: capital letters make it an Address fault, just as a trailing
    // blank does.
    QTest::newRow("address in capitals") << "abc"
                                         << "r"
                                         << "HTTP://WWW.TESSARON-ABC-RMT.COM" << RowFault::Address;
    // A family of two letters is a Family fault.
    QTest::newRow("two-letter family") << "abc"
                                       << "rc"
                                       << "http://www.tessaron-abc-rmt.com" << RowFault::Family;
}

void TestFavouritesCursor::rowRule()
{
    QFETCH(QString, nom);
    QFETCH(QString, figura);
    QFETCH(QString, adreca);
    QFETCH(RowFault, fault);
    QCOMPARE(rowFault(nom, figura, adreca), fault);
}

void TestFavouritesCursor::init()
{
    // Runs before each test function, creating a new folder and store, so no test sees another
    // test's rows.
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = m_dir->filePath("TESSARON.MDB");
    QVERIFY(createEmptyStore(m_store));
}

void TestFavouritesCursor::emptyTable()
{
    FavouritesCursor cursor;
    cursor.open(m_store);
    // With no rows, the cursor is at its beginning and at its end at once.
    QVERIFY(cursor.atBegin());
    QVERIFY(cursor.atEnd());
    // An empty table is an ordinary state: every move gives nothing.
    QCOMPARE(rowText(cursor.moveFirst()), QStringLiteral("none"));
    QCOMPARE(rowText(cursor.moveLast()), QStringLiteral("none"));
    QCOMPARE(rowText(cursor.moveNext()), QStringLiteral("none"));
    QCOMPARE(rowText(cursor.movePrevious()), QStringLiteral("none"));
    QCOMPARE(rowText(cursor.current()), QStringLiteral("none"));
    // Asking for the current row's parts where there is none is the caller's fault.
    QCOMPARE(failureOf([&] { (void)cursor.currentName(); }),
             std::optional(StoreError::Kind::NoRow));
    QCOMPARE(failureOf([&] { cursor.deleteCurrent(); }), std::optional(StoreError::Kind::NoRow));
    QVERIFY(!cursor.findFirst("abc"));
    // A failed find leaves the cursor where it was.
    QVERIFY(cursor.atBegin() && cursor.atEnd());
}

void TestFavouritesCursor::rowsOfOneNameStandTogether()
{
    FavouritesCursor cursor;
    cursor.open(m_store);
    // Added out of order and interleaved with other names.
    cursor.add("http://www.tessaron-abc-piq.com", "abc", "p");
    cursor.add("http://www.tessaron-zed-rxx.com", "zed", "r");
    cursor.add("http://www.tessaron-abc-cto.com", "abc", "c");
    cursor.add("http://www.tessaron-aaa-tzz.com", "aaa", "t");
    cursor.add("http://www.tessaron-abc-rmt.com", "abc", "r");
    cursor.add("http://www.tessaron-abc-tlx.com", "abc", "t");
    const QStringList expected{"aaa:t", "abc:c", "abc:p", "abc:r", "abc:t", "zed:r"};
    QCOMPARE(walk(cursor), expected);

    // And backwards from the last row.
    QStringList back;
    // Walking backwards with prepend rebuilds the forward order, so the result must equal
    // expected.
    for (std::optional<StoredRow> row = cursor.moveLast(); row; row = cursor.movePrevious())
        back.prepend(rowText(row));
    QCOMPARE(back, expected);
    QVERIFY(cursor.atBegin());
    // At the start, movePrevious gives nothing and stays before the first row, so the following
    // moveNext gives the first row, not the second.
    QCOMPARE(rowText(cursor.movePrevious()), QStringLiteral("none")); // stays before the first
    QCOMPARE(rowText(cursor.moveNext()), QStringLiteral("aaa:t"));    // from before the first row
    QCOMPARE(cursor.currentName(), QStringLiteral("aaa"));
}

void TestFavouritesCursor::findByNameIgnoresCase()
{
    FavouritesCursor cursor;
    cursor.open(m_store);
    cursor.add("http://www.tessaron-abc-rmt.com", "abc", "r");
    cursor.add("http://www.tessaron-abc-piq.com", "abc", "p");
    cursor.add("http://www.tessaron-abd-rxx.com", "abd", "r");
    // A find matches the whole name in any case: ABC finds abc, findFirst lands on p and findLast
    // on r, the first and last of its rows in family order, while ab is only a prefix and finds
    // nothing.
    QVERIFY(cursor.findFirst("ABC"));
    QCOMPARE(cursor.currentName(), QStringLiteral("abc"));
    QCOMPARE(cursor.currentFamily(), QStringLiteral("p"));
    QVERIFY(cursor.findLast("Abc"));
    QCOMPARE(cursor.currentFamily(), QStringLiteral("r"));
    QVERIFY(!cursor.findFirst("ab"));
    // Bound, never spliced into the statement.
    QVERIFY(!cursor.findFirst("x' OR '1'='1"));
    QVERIFY(!cursor.findFirst("abc' --"));
}

void TestFavouritesCursor::deleteTheOnlyRow()
{
    FavouritesCursor cursor;
    cursor.open(m_store);
    cursor.add("http://www.tessaron-abc-rmt.com", "abc", "r");
    QCOMPARE(rowText(cursor.moveFirst()), QStringLiteral("abc:r"));
    // Deleting the only row leaves no current row: current gives nothing, currentName throws
    // NoRow, and the table on disk is empty.
    cursor.deleteCurrent();
    QCOMPARE(rowText(cursor.current()), QStringLiteral("none"));
    QCOMPARE(failureOf([&] { (void)cursor.currentName(); }),
             std::optional(StoreError::Kind::NoRow));
    QCOMPARE(rowText(cursor.moveFirst()), QStringLiteral("none"));
    QVERIFY(storedRows(m_store).isEmpty());
}

void TestFavouritesCursor::deleteInTheMiddleThenStep()
{
    FavouritesCursor cursor;
    cursor.open(m_store);
    for (const char *name : {"a", "b", "c"})
        cursor.add(QString("http://www.tessaron-%1-rxx.com").arg(name), name, "r");
    QCOMPARE(rowText(cursor.moveFirst()), QStringLiteral("a:r"));
    QCOMPARE(rowText(cursor.moveNext()), QStringLiteral("b:r"));
    // After b is deleted, moveNext goes on to c and movePrevious back to a, so the deleted row is
    // skipped in both directions.
    cursor.deleteCurrent();
    QCOMPARE(rowText(cursor.moveNext()), QStringLiteral("c:r"));
    QCOMPARE(cursor.currentName(), QStringLiteral("c"));
    QCOMPARE(rowText(cursor.movePrevious()), QStringLiteral("a:r"));
    QCOMPARE(cursor.currentName(), QStringLiteral("a"));
}

void TestFavouritesCursor::duplicateAddFailsAndChangesNothing()
{
    FavouritesCursor cursor;
    cursor.open(m_store);
    cursor.add("http://www.tessaron-abc-rmt.com", "abc", "r");
    // Adding the same address, name and family again throws Duplicate and leaves only the single
    // stored row, listed as adreca|nom|figura.
    QCOMPARE(failureOf([&] { cursor.add("http://www.tessaron-abc-rmt.com", "abc", "r"); }),
             std::optional(StoreError::Kind::Duplicate));
    QCOMPARE(storedRows(m_store), QStringList{"http://www.tessaron-abc-rmt.com|abc|r"});
    // The next add starts afresh.
    cursor.add("http://www.tessaron-abc-cto.com", "abc", "c");
    // The second abc row, with a different address and family, is stored beside the first.
    QCOMPARE(storedRows(m_store).size(), 2);
}

void TestFavouritesCursor::enginesCodesNameTheirCauses()
{
    using C = StoreError::Cause;
    // Each listed engine result code must map to the cause beside it; the listed codes 1, 14 and
    // 19 come out as StoreOther.
    const QList<std::pair<int, C>> table{
        {5, C::Locked},
        {517, C::Locked}, // SQLITE_BUSY and BUSY_SNAPSHOT
        {6, C::Locked},
        {8, C::ReadOnly},
        {1032, C::ReadOnly}, // READONLY_DBMOVED: the file
                             // was replaced
        {13, C::DiskFull},
        {26, C::NotADatabase},
        {1, C::StoreOther},
        {14, C::StoreOther},
        {19, C::StoreOther},
    };
    for (const auto &[code, cause] : table)
        QCOMPARE(StoreError::causeOfEngineCode(code), cause);
    // The rest keeps the engine's own words, in either language.
    const StoreError other(StoreError::Kind::Engine, C::StoreOther, "/x/T.MDB", "disk I/O error");
    // A StoreOther error shows the path with the engine's message as given, even in Spanish, while
    // a known cause such as DiskFull is worded in the requested language instead.
    QCOMPARE(problemText(Lang::Spanish, other.problem()),
             QStringLiteral("/x/T.MDB: disk I/O error"));
    const StoreError full(StoreError::Kind::Engine, C::DiskFull, "/x/T.MDB",
                          "database or disk is full");
    QCOMPARE(problemText(Lang::Spanish, full.problem()),
             QStringLiteral("/x/T.MDB: el disco está lleno"));
    QCOMPARE(problemText(Lang::English, full.problem()),
             QStringLiteral("/x/T.MDB: the disk is full"));
}

void TestFavouritesCursor::openFailures_data()
{
    QTest::addColumn<StoreFault>("fault");
    QTest::newRow("missing file") << StoreFault::Missing;
    QTest::newRow("a directory") << StoreFault::Directory;
    QTest::newRow("not a database") << StoreFault::NotADatabase;
    QTest::newRow("no AdrecaFig table") << StoreFault::NoTable;
}

void TestFavouritesCursor::openFailures()
{
    QFETCH(StoreFault, fault);
    const QString path = m_dir->filePath("other.mdb");
    QVERIFY(makeFaultyStore(path, fault));
    FavouritesCursor cursor;
    try {
        // Each fault makes open throw CannotOpen, carrying the path it was given.
        cursor.open(path);
        QFAIL("open should fail");
    } catch (const StoreError &e) {
        QCOMPARE(e.kind(), StoreError::Kind::CannotOpen);
        QCOMPARE(e.path(), path);
    }
    // After the failed open the cursor stays closed, and later moves and adds throw CannotOpen
    // instead of acting.
    QVERIFY(!cursor.isOpen());
    QCOMPARE(failureOf([&] { cursor.moveFirst(); }), std::optional(StoreError::Kind::CannotOpen));
    QCOMPARE(failureOf([&] { cursor.add("a", "b", "c"); }),
             std::optional(StoreError::Kind::CannotOpen));
    // Opening never creates a missing store file.
    if (fault == StoreFault::Missing)
        QVERIFY(!QFile::exists(path)); // never created
}

void TestFavouritesCursor::findIgnoresCaseInAStoreMadeElsewhere()
{
    // A table whose nom compares letter case, as another tool may have made it.
    const QString other = m_dir->filePath("plain.mdb");
    // Made with a plain CREATE TABLE, so nom has no case-insensitive collation, yet the cursor
    // must still find abc by ABC and by aBc.
    QVERIFY(execOn(
        other, {"CREATE TABLE AdrecaFig (Adreca TEXT UNIQUE, nom TEXT, figura TEXT)",
                "INSERT INTO AdrecaFig VALUES ('http://www.tessaron-abc-rmt.com', 'abc', 'r')"}));
    FavouritesCursor cursor;
    cursor.open(other);
    QVERIFY(cursor.findFirst("ABC"));
    QVERIFY(cursor.findLast("aBc"));
    QCOMPARE(cursor.currentFamily(), QStringLiteral("r"));
}

void TestFavouritesCursor::waitsForAShortLock()
{
    FavouritesCursor cursor;
    cursor.open(m_store);
    QProcess holder;
    // Another process holds a lock on the store; add must wait for it and then succeed, not throw.
    QVERIFY(startLockHolder(holder, m_store, 1000));
    QElapsedTimer timer;
    timer.start();
    cursor.add("http://www.tessaron-abc-rmt.com", "abc", "r");
    QVERIFY(timer.elapsed() >= 500); // it did wait for the other process
    QVERIFY(holder.waitForFinished(10000));
    // The single row is stored once the holder has let go.
    QCOMPARE(storedRows(m_store), QStringList{"http://www.tessaron-abc-rmt.com|abc|r"});
}

void TestFavouritesCursor::anAddSurvivesAKillRightAfter()
{
    // Another process adds a row and is killed the moment add() returns.
    QProcess writer;
    // Runs this same binary with --add-then-kill; its main adds one row and sends itself SIGKILL,
    // so the exit status is a crash.
    writer.start(QCoreApplication::applicationFilePath(), {"--add-then-kill", m_store});
    QVERIFY(writer.waitForFinished(10000));
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QCOMPARE(storedRows(m_store), QStringList{"http://www.tessaron-abc-rmt.com|abc|r"});
    FavouritesCursor cursor;
    cursor.open(m_store); // no hot journal left behind that would stop a reader
    // Opening leaves the cursor on the first row, so currentName gives abc without any move.
    QCOMPARE(cursor.currentName(), QStringLiteral("abc"));
}

int main(int argc, char **argv)
{
    // When holdLockIfAsked returns zero or more, this run is a helper process and exits with that
    // value.
    if (const int held = holdLockIfAsked(argc, argv); held >= 0)
        return held;
    // Child run for anAddSurvivesAKillRightAfter: SIGKILL ends the process at once, with no
    // destructors run, so the row must already be on disk when add returns.
    if (argc == 3 && QByteArray(argv[1]) == "--add-then-kill") {
        QCoreApplication app(argc, argv);
        FavouritesCursor cursor;
        cursor.open(QString::fromLocal8Bit(argv[2]));
        cursor.add("http://www.tessaron-abc-rmt.com", "abc", "r");
        ::kill(::getpid(), SIGKILL);
    }
    // The ordinary run: every test function of TestFavouritesCursor, with init before each.
    QCoreApplication app(argc, argv);
    TestFavouritesCursor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_favouritescursor.moc"
