/*
 * Checks, through the main window, how saving an address behaves: what is stored, what the user is
 * told, and how the window copes when the store is missing, broken, held by another process or
 * replaced. Each test builds its own TestApp, types into the address box for its language, and
 * clicks one of the numbered CommandN buttons. It then compares the texts the test desktop
 * recorded, in order, with the rows read back from the store file. Tests that need the store held
 * start a QProcess through startLockHolder with a hold time in milliseconds.
 */
#include "core/models/mainmodel.h"
#include "core/store/emptystore.h"
#include "gui/main/mainwindow.h"
#include "support/apphelper.h"
#include "support/messagetexts.h"
#include "support/storehelper.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tessaron;

namespace {

// The Spanish window's address box is named txtAdreca; every other language uses txtaAdreca.
QString boxName(Lang lang)
{
    return lang == Lang::Spanish ? QStringLiteral("txtAdreca") : QStringLiteral("txtaAdreca");
}

// Builds the object name from the number, so 4 gives Command4, and clicks it. Callers read the
// messages and the store rows straight after the click returns.
void save(MainWindow *w, int button)
{
    w->findChild<QPushButton *>(QStringLiteral("Command%1").arg(button))->click();
}

} // namespace

// Each private slot is one test, and QtTest runs them in declaration order. A slot ending in _data
// supplies rows to the test of the same name, which reads them with QFETCH.
class TestSaving : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savesOnceThenRefusesTheDuplicate_data();
    void savesOnceThenRefusesTheDuplicate();
    void failuresAreNotCalledDuplicates_data();
    void failuresAreNotCalledDuplicates();
    void windowComesUpAtOnceWhileAnotherProgramHoldsTheStore();
    void missingStoreIsReportedOnceAndSavingWorksWhenItIsBack();
    void waitsForAnotherCopyThatIsSaving();
    void savingRecoversWhenTheStoreIsReplaced();
};

// One row per language. The language is carried as an int and turned back into a Lang with
// Lang(lang).
void TestSaving::savesOnceThenRefusesTheDuplicate_data()
{
    QTest::addColumn<int>("lang");
    QTest::newRow("es") << int(Lang::Spanish);
    QTest::newRow("en") << int(Lang::English);
}

void TestSaving::savesOnceThenRefusesTheDuplicate()
{
    QFETCH(int, lang);
    const Lang twinLang = Lang(lang);
    const ExpectedMessages &t = expectedMessages(twinLang);
    TestApp app;
    auto *w = app.open<MainWindow>(WindowKind::Main, Lang(lang));
    save(w, 4); // nothing typed yet
    QCOMPARE(app.desktop.messages, QStringList{t.noAddress});
    QVERIFY(storedRows(app.storePath()).isEmpty());

    QTest::keyClicks(w->findChild<QLineEdit *>(boxName(twinLang)), "ABC");
    save(w, 4);
    save(w, 4);
    save(w, 7); // the same name in another family is another address
    // The list is compared whole and in order, so any extra or missing message fails the test.
    QCOMPARE(app.desktop.messages, (QStringList{t.noAddress, t.saved, t.alreadySaved, t.saved}));
    QCOMPARE(storedRows(app.storePath()), (QStringList{"http://www.tessaron-abc-rmt.com|abc|r",
                                                       "http://www.tessaron-abc-piq.com|abc|p"}));
    QCOMPARE(app.app.state().CodiP, QStringLiteral("piq"));
    QCOMPARE(app.app.state().AdrecaR, QStringLiteral("http://www.tessaron-abc-rmt.com"));
}

// Each row gives the text expected after the store's path in the failure message, in the window's
// language. When locked is false, makeFaultyStore damages the store in the way fault names before
// the window opens.
void TestSaving::failuresAreNotCalledDuplicates_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<bool>("locked"); // held by another copy past the wait; else `fault`
    QTest::addColumn<StoreFault>("fault");
    QTest::addColumn<QString>("reason"); // in the window's language
    const int es = int(Lang::Spanish);
    const int en = int(Lang::English);
    QTest::newRow("es directory") << es << false << StoreFault::Directory << "no es un archivo";
    QTest::newRow("es not a database")
        << es << false << StoreFault::NotADatabase << "no es una base de datos";
    QTest::newRow("es no table") << es << false << StoreFault::NoTable
                                 << "no contiene la tabla AdrecaFig";
    QTest::newRow("es missing") << es << false << StoreFault::Missing << "el archivo no existe";
    QTest::newRow("es locked") << es << true << StoreFault::Missing
                               << "otro programa la tiene bloqueada";
    QTest::newRow("en directory") << en << false << StoreFault::Directory << "it is not a file";
    QTest::newRow("en not a database")
        << en << false << StoreFault::NotADatabase << "it is not a database";
    QTest::newRow("en locked") << en << true << StoreFault::Missing
                               << "another program has locked it";
}

// The last message must read saveFailed, then the path, then ": " and the reason. For "es
// directory" that is saveFailed + store + ": no es un archivo". Neither saved nor alreadySaved may
// appear anywhere, so a failure is never reported as success or as a duplicate.
void TestSaving::failuresAreNotCalledDuplicates()
{
    QFETCH(int, lang);
    QFETCH(bool, locked);
    QFETCH(StoreFault, fault);
    QFETCH(QString, reason);
    const Lang twinLang = Lang(lang);
    const ExpectedMessages &t = expectedMessages(twinLang);
    TestApp app;
    const QString store = app.storePath();
    // Declared unconditionally so that the locked rows can start it and wait for it later in the
    // same scope.
    QProcess holder;
    if (!locked)
        QVERIFY(makeFaultyStore(store, fault));
    auto *w = app.open<MainWindow>(WindowKind::Main, twinLang);
    QCoreApplication::processEvents(); // lets a store that failed to open say so
    QTest::keyClicks(w->findChild<QLineEdit *>(boxName(twinLang)), "abc");
    // The holder starts only after the text is typed, so opening and typing are not affected by
    // it. It holds the lock for 7000 ms.
    if (locked) // another copy holds the store longer than a save waits
        QVERIFY(startLockHolder(holder, store, 7000));
    save(w, 5);
    const QString last = app.desktop.messages.last();
    // A store missing beside the program is looked for in the user's data folder.
    const QString where =
        fault == StoreFault::Missing && !locked ? app.dataFolders.userStore() : store;
    QCOMPARE(last, t.saveFailed + where + ": " + reason);
    QVERIFY(!app.desktop.messages.contains(t.saved));
    QVERIFY(!app.desktop.messages.contains(t.alreadySaved));
    if (locked) {
        // Waits up to 10 s for the holder to exit, which covers its 7 s hold.
        QVERIFY(holder.waitForFinished(10000));
        // Once the other copy lets go, the next save starts afresh and works.
        save(w, 5);
        QCOMPARE(app.desktop.messages.last(), t.saved);
        // Command5 stores the cto row. It must be the only row, so the failed attempt left nothing
        // behind.
        QCOMPARE(storedRows(store), QStringList{"http://www.tessaron-abc-cto.com|abc|c"});
    }
}

// The holder keeps the store for 1500 ms, yet the window must be up in under 1000 ms, so opening
// does not wait for the lock. The later save does wait, and it succeeds once the holder lets go.
void TestSaving::windowComesUpAtOnceWhileAnotherProgramHoldsTheStore()
{
    const ExpectedMessages &t = expectedMessages(Lang::English);
    TestApp app;
    QProcess holder;
    QVERIFY(startLockHolder(holder, app.storePath(), 1500));
    QElapsedTimer timer;
    timer.start();
    auto *w = app.open<MainWindow>(WindowKind::Main, Lang::English);
    QCoreApplication::processEvents(); // the store is looked at once the window is up
    // On failure, the message shows the elapsed milliseconds.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(app.desktop.messages.isEmpty()); // a held store is not a broken one

    // A save waits for the other program, under the busy pointer.
    auto *model = w->findChild<MainModel *>();
    QVERIFY(model);
    QList<int> pointers; // the pointer shape each time the store is taken or let go
    connect(model, &MainModel::storeBusy, [&] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        // -1 records that no override cursor was set. The expected sequence is therefore the wait
        // cursor when the store is taken, then no override once it is let go.
        pointers << (cursor ? int(cursor->shape()) : -1);
    });
    // The literal name is the one boxName gives for English.
    QTest::keyClicks(w->findChild<QLineEdit *>("txtaAdreca"), "abc");
    save(w, 4);
    QCOMPARE(pointers, (QList<int>{int(Qt::WaitCursor), -1}));
    QCOMPARE(app.desktop.messages, QStringList{t.saved});
    QVERIFY(holder.waitForFinished(10000));
}

// The store file is deleted before the window opens. Within QTRY's default timeout exactly one
// message must arrive; it starts with storeOpenFailed and names the user's data-folder store.
void TestSaving::missingStoreIsReportedOnceAndSavingWorksWhenItIsBack()
{
    const Lang twinLang = Lang::Spanish;
    const ExpectedMessages &t = expectedMessages(twinLang);
    TestApp app;
    const QString store = app.storePath();
    QVERIFY(QFile::remove(store));
    auto *w = app.open<MainWindow>(WindowKind::Main, Lang::Spanish);
    QTRY_COMPARE(app.desktop.messages.size(), 1);
    QVERIFY(app.desktop.messages.first().startsWith(t.storeOpenFailed));
    QVERIFY(app.desktop.messages.first().contains(app.dataFolders.userStore()));

    QTest::keyClicks(w->findChild<QLineEdit *>(boxName(twinLang)), "abc");
    save(w, 6);
    // Two messages now: the save failure is added, and the open failure is not repeated.
    QCOMPARE(app.desktop.messages.size(), 2);
    QVERIFY(app.desktop.messages.last().startsWith(t.saveFailed));
    QVERIFY(!QFile::exists(store)); // the program never makes the store

    // Once a fresh empty store is put back at the same path, the next Command6 save succeeds and
    // writes the tlx row.
    QVERIFY(createEmptyStore(store));
    save(w, 6);
    QCOMPARE(app.desktop.messages.last(), t.saved);
    QCOMPARE(storedRows(store), QStringList{"http://www.tessaron-abc-tlx.com|abc|t"});
}

// The holder keeps the store for 1000 ms, which is shorter than a save waits. The save therefore
// blocks, then succeeds with a single saved message and one row.
void TestSaving::waitsForAnotherCopyThatIsSaving()
{
    const Lang twinLang = Lang::Spanish;
    const ExpectedMessages &t = expectedMessages(twinLang);
    TestApp app;
    auto *w = app.open<MainWindow>(WindowKind::Main, Lang::Spanish);
    QTest::keyClicks(w->findChild<QLineEdit *>(boxName(twinLang)), "abc");
    QProcess holder;
    QVERIFY(startLockHolder(holder, app.storePath(), 1000));
    save(w, 4);
    QCOMPARE(app.desktop.messages, QStringList{t.saved});
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(storedRows(app.storePath()).size(), 1);
}

// Checks that, after the store is renamed and a new one is created at the original path, the next
// save goes to the new file at that path.
void TestSaving::savingRecoversWhenTheStoreIsReplaced()
{
    const Lang twinLang = Lang::English;
    const ExpectedMessages &t = expectedMessages(twinLang);
    TestApp app;
    auto *w = app.open<MainWindow>(WindowKind::Main, Lang::English);
    QTest::keyClicks(w->findChild<QLineEdit *>(boxName(twinLang)), "abc");
    save(w, 4);
    QCOMPARE(app.desktop.messages, QStringList{t.saved});
    // The store is moved away and a fresh one put in its place while the window is open.
    QVERIFY(QFile::rename(app.storePath(), app.storePath() + ".old"));
    QVERIFY(createEmptyStore(app.storePath()));
    save(w, 5);
    QCOMPARE(app.desktop.messages, (QStringList{t.saved, t.saved}));
    // Command5 gives the cto row, which must be the only row in the fresh store.
    QCOMPARE(storedRows(app.storePath()), QStringList{"http://www.tessaron-abc-cto.com|abc|c"});
    // Nothing went into the store that was moved away.
    QCOMPARE(storedRows(app.storePath() + ".old"),
             QStringList{"http://www.tessaron-abc-rmt.com|abc|r"});
}

// holdLockIfAsked runs before any Qt object is made. When it returns zero or more, the process
// exits with that value instead of running the tests. Otherwise a QApplication is created, because
// the tests build widgets, and qExec runs the slots.
int main(int argc, char **argv)
{
    if (const int held = holdLockIfAsked(argc, argv); held >= 0)
        return held;
    QApplication app(argc, argv);
    TestSaving test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saving.moc"
