#include "core/coding/modtessaron.h"
#include "core/store/emptystore.h"
#include "core/store/favouritescursor.h"
#include "core/store/favouritesstore.h"
#include "core/transfer/favouritesexport.h"
#include "core/transfer/outputsink.h"
#include "core/transfer/transfercontrol.h"
#include "support/datafolders.h"
#include "support/exportrun.h"
#include "support/hostilerows.h"
#include "support/programcopy.h"
#include "support/spelledaddress.h"
#include "support/storehelper.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace tessaron;

namespace {

// The bookmarks read back as a browser reads them: folders and their links.
QStringList bookmarks(const QByteArray &html)
{
    static const QRegularExpression item(R"re(<H3>([^<]*)</H3>|<A HREF="([^"]*)">([^<]*)</A>)re");
    QStringList read;
    for (const QRegularExpressionMatch &m : item.globalMatch(QString::fromUtf8(html)))
        read << (m.captured(1).isEmpty() ? m.captured(2) + " | " + m.captured(3)
                                         : "folder " + m.captured(1));
    return read;
}

const QByteArray kCsv = "address,name,family\r\n"
                        "http://www.tessaron-abc-rmt.com,abc,r\r\n"
                        "http://www.tessaron-abc-tlx.com,abc,t\r\n"
                        "http://www.tessaron-zz-pys.com,zz,p\r\n";

const QStringList kBookmarks{"folder Tessaron: four sides",
                             "http://www.tessaron-abc-rmt.com | abc (four sides)",
                             "folder Tessaron: three sides",
                             "http://www.tessaron-abc-tlx.com | abc (three sides)",
                             "folder Tessaron: more than four sides",
                             "http://www.tessaron-zz-pys.com | zz (more than four sides)"};

// Rows as the save buttons write them: `names` names in every family.
QList<StoredRowText> savedRows(int names)
{
    QList<StoredRowText> rows;
    for (int i = 0; i < names; ++i) {
        const QString name = QStringLiteral("n%1").arg(i, 5, 10, QLatin1Char('0'));
        for (Family family : kFamilies)
            rows.append({name, name, QString(familyLetter(family)), spelledAddress(family, name)});
    }
    return rows;
}

// Stops the work when it has been told of `stopAfter` blocks, and keeps what it
// was told.
class CountingControl final : public TransferControl {
public:
    explicit CountingControl(int stopAfter = -1) : m_stopAfter(stopAfter) {}
    bool stopRequested() override { return m_stopAfter >= 0 && int(told.size()) >= m_stopAfter; }
    void progress(qint64 done, qint64 total) override { told.append({done, total}); }
    bool showsProgress() const override { return true; }
    QList<std::pair<qint64, qint64>> told;

private:
    int m_stopAfter;
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestFavouritesExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wellFormedStoresExportWhole_data();
    void wellFormedStoresExportWhole();
    void eachFamilyHasItsFolder_data();
    void eachFamilyHasItsFolder();
    void manyRowsComeOutInFolderOrder();
    void hostileRowsAreLeftOutAndNamed_data();
    void hostileRowsAreLeftOutAndNamed();
    void anUnreadableStoreIsSaid();
    void aNewInstallationExportsAtOnce();
    void aFileExportWritesTheCommandLinesBytes_data();
    void aFileExportWritesTheCommandLinesBytes();
    void aFileExportThatFailsLeavesTheOldFileAlone_data();
    void aFileExportThatFailsLeavesTheOldFileAlone();
};

void TestFavouritesExport::wellFormedStoresExportWhole_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("csv") << int(ExportFormat::Csv);
    QTest::newRow("html") << int(ExportFormat::Html);
}

void TestFavouritesExport::wellFormedStoresExportWhole()
{
    QFETCH(int, format);
    Store store(wellFormedRows());
    const Exported e = exported(ExportFormat(format), store.path);
    QCOMPARE(e.status, 0);
    QCOMPARE(e.err, QByteArray());
    if (ExportFormat(format) == ExportFormat::Csv) {
        QCOMPARE(e.out, kCsv);
    } else {
        QVERIFY(e.out.startsWith("<!DOCTYPE NETSCAPE-Bookmark-file-1>"));
        QCOMPARE(bookmarks(e.out), kBookmarks);
        QCOMPARE(e.out.count("<DL><p>"), e.out.count("</DL><p>"));
    }
}

void TestFavouritesExport::eachFamilyHasItsFolder_data()
{
    // The families a store holds ("abc" saved in each of `families`), and the
    // bookmarks a browser reads back: a folder for each family there is, in the
    // order four sides, circle or ellipse, three sides, more than four sides.
    QTest::addColumn<QString>("families");
    QTest::addColumn<QStringList>("expected");
    const QString r = "folder Tessaron: four sides";
    const QString rAbc = "http://www.tessaron-abc-rmt.com | abc (four sides)";
    const QString c = "folder Tessaron: circle or ellipse";
    const QString cAbc = "http://www.tessaron-abc-cto.com | abc (circle or ellipse)";
    const QString t = "folder Tessaron: three sides";
    const QString tAbc = "http://www.tessaron-abc-tlx.com | abc (three sides)";
    const QString p = "folder Tessaron: more than four sides";
    const QString pAbc = "http://www.tessaron-abc-piq.com | abc (more than four sides)";
    QTest::newRow("none") << "" << QStringList{};
    QTest::newRow("four sides") << "r" << QStringList{r, rAbc};
    QTest::newRow("circle or ellipse") << "c" << QStringList{c, cAbc};
    QTest::newRow("three sides") << "t" << QStringList{t, tAbc};
    QTest::newRow("more than four sides") << "p" << QStringList{p, pAbc};
    QTest::newRow("all but the first") << "ctp" << QStringList{c, cAbc, t, tAbc, p, pAbc};
    QTest::newRow("first and last") << "rp" << QStringList{r, rAbc, p, pAbc};
    QTest::newRow("all four") << "pctr" << QStringList{r, rAbc, c, cAbc, t, tAbc, p, pAbc};
}

void TestFavouritesExport::eachFamilyHasItsFolder()
{
    QFETCH(QString, families);
    QFETCH(QStringList, expected);
    const QHash<QChar, QString> addresses{{u'r', "http://www.tessaron-abc-rmt.com"},
                                          {u'c', "http://www.tessaron-abc-cto.com"},
                                          {u't', "http://www.tessaron-abc-tlx.com"},
                                          {u'p', "http://www.tessaron-abc-piq.com"}};
    QList<StoredRowText> rows;
    for (QChar letter : families)
        rows.append({letter, "abc", letter, addresses.value(letter)});
    Store store(rows);
    const Exported e = exported(ExportFormat::Html, store.path);
    QCOMPARE(e.status, 0);
    QCOMPARE(e.err, QByteArray());
    QCOMPARE(bookmarks(e.out), expected);
    QCOMPARE(e.out.count("<DL><p>"), 1 + expected.size() / 2);
    QCOMPARE(e.out.count("</DL><p>"), 1 + expected.size() / 2);
}

void TestFavouritesExport::manyRowsComeOutInFolderOrder()
{
    // Enough rows that the later folders, kept aside while the store is read in
    // name order, pass through their files in several blocks.
    const int names = 3000;
    Store store(savedRows(names));
    const Exported e = exported(ExportFormat::Html, store.path);
    QCOMPARE(e.status, 0);
    QVERIFY(e.out.size() > 4 * 64 * 1024);
    const QStringList read = bookmarks(e.out);
    QCOMPARE(read.size(), 4 * (names + 1));
    const QStringList titles{"four sides", "circle or ellipse", "three sides",
                             "more than four sides"};
    for (int f = 0; f < 4; ++f) {
        const int at = f * (names + 1);
        QCOMPARE(read[at], "folder Tessaron: " + titles[f]);
        for (int i : {0, 1, names / 2, names - 1}) {
            const QString name = QStringLiteral("n%1").arg(i, 5, 10, QLatin1Char('0'));
            QVERIFY2(read[at + 1 + i].endsWith(" | " + name + " (" + titles[f] + ")"),
                     qPrintable(read[at + 1 + i]));
        }
    }
}

void TestFavouritesExport::hostileRowsAreLeftOutAndNamed_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("csv") << int(ExportFormat::Csv);
    QTest::newRow("html") << int(ExportFormat::Html);
}

void TestFavouritesExport::hostileRowsAreLeftOutAndNamed()
{
    QFETCH(int, format);
    const QList<StoredRowText> hostile = hostileRows();
    Store store(wellFormedRows() + hostile);
    const Exported e = exported(ExportFormat(format), store.path);
    QCOMPARE(e.status, 1);
    // Exactly the rows the program writes, as a store of them alone exports.
    if (ExportFormat(format) == ExportFormat::Csv)
        QCOMPARE(e.out, kCsv);
    else
        QCOMPARE(bookmarks(e.out), kBookmarks);
    for (const char *raw : {"\x1b", "<img", "<h1", "javascript:", "=HYPERLINK", "evil"})
        QVERIFY2(!e.out.contains(raw), raw);
    QVERIFY(!e.out.contains('\0'));

    // The first ten left out are named, escaped, and the rest counted.
    const QList<QByteArray> lines = e.err.split('\n');
    QCOMPARE(lines.size(), kLeftOutNamed + 2); // and the empty piece after the last line end
    for (qsizetype i = 0; i < kLeftOutNamed; ++i)
        QVERIFY2(lines[i].startsWith("tessaron: left out a row this program did not write ("),
                 lines[i].constData());
    QCOMPARE(lines[kLeftOutNamed], QByteArray("tessaron: 2 more rows left out"));
    QVERIFY(!e.err.contains('\x1b'));
    QVERIFY(!e.err.contains('\0'));
    QVERIFY(e.err.contains("name \"a\\x00b\\x1b[31m\""));
    QVERIFY(e.err.contains("name \"@evil.example/x\", family \"r\""));
    QVERIFY(e.err.contains("(the family is not r, c, t or p): name \"abc\", family \"R\""));
    QVERIFY(e.err.contains("(the address is not the one formed from the name and the family): "
                           "name \"abc\", family \"c\", address \"javascript:alert(1)\""));
}

void TestFavouritesExport::anUnreadableStoreIsSaid()
{
    PrivateDataFolders data;
    QTemporaryDir dir;
    const Exported e = exported(ExportFormat::Csv, dir.filePath("TESSARON.MDB"));
    QCOMPARE(e.status, 1);
    QVERIFY2(e.err.contains(data.userStore().toUtf8() + ": the file does not exist; nor is the "
                                                        "empty store it is made from there: "),
             e.err.constData());
    QCOMPARE(e.out, QByteArray());
}

void TestFavouritesExport::aNewInstallationExportsAtOnce()
{
    // An installation that has never run: prefix/bin and prefix/share/tessaron.
    PrivateDataFolders data;
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath("bin")) &&
            QDir().mkpath(prefix.filePath("share/tessaron")));
    const QString program = prefix.filePath("bin/tessaron");
    QVERIFY(copyProgramTo(program));
    const auto run = [&program] {
        QProcess process;
        process.start(program, {"--favourites", "csv"});
        process.waitForFinished(20000);
        return std::tuple{process.exitCode(), process.readAllStandardOutput(),
                          process.readAllStandardError()};
    };

    // No template either: both places are named, and no store is made.
    const auto [noTemplate, noOut, noErr] = run();
    QCOMPARE(noTemplate, 1);
    QCOMPARE(noOut, QByteArray());
    QVERIFY2(noErr.contains(data.userStore().toUtf8()), noErr.constData());
    QVERIFY2(
        noErr.contains(QDir::cleanPath(prefix.filePath("share/tessaron/TESSARON.MDB")).toUtf8()),
        noErr.constData());
    QVERIFY(!QFile::exists(data.userStore()));

    // With the template the user's store is made, as the windows make it.
    QVERIFY(createEmptyStore(prefix.filePath("share/tessaron/TESSARON.MDB")));
    const auto [made, madeOut, madeErr] = run();
    QCOMPARE(made, 0);
    QCOMPARE(madeOut, QByteArray("address,name,family\r\n"));
    QCOMPARE(madeErr, QByteArray());
    QVERIFY(QFile::exists(data.userStore()));

    // A data folder that cannot be made is said as that, not as a missing file.
    QVERIFY(QFile::remove(data.userStore()));
    QFile blocker(data.home.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8() + "/share");
    const auto [blocked, blockedOut, blockedErr] = run();
    QCOMPARE(blocked, 1);
    QVERIFY2(blockedErr.contains("could not be made (") && blockedErr.contains("Not a directory"),
             blockedErr.constData());
}

void TestFavouritesExport::aFileExportWritesTheCommandLinesBytes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("replacing");
    QTest::newRow("csv, a new file") << int(ExportFormat::Csv) << false;
    QTest::newRow("html, over a file") << int(ExportFormat::Html) << true;
}

// The window's export into a file writes what `--favourites` writes, in the
// file's place in one step, with the permissions such a file has; it tells how
// far it is, by rows, as it goes.
void TestFavouritesExport::aFileExportWritesTheCommandLinesBytes()
{
    QFETCH(int, format);
    QFETCH(bool, replacing);
    Store store(savedRows(3000));
    const Exported expected = exported(ExportFormat(format), store.path);
    QCOMPARE(expected.status, 0);
    QTemporaryDir out;
    const QString path = out.filePath("favorites.out");
    if (replacing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    FavouritesStore favourites(QFileInfo(store.path).path());
    CountingControl control;
    const Expected<ExportReport> report =
        exportToFile(ExportFormat(format), favourites, path, control);
    QVERIFY(report);
    QCOMPARE(report->written, 12000);
    QCOMPARE(contentOf(path), expected.out);
    QCOMPARE(filesIn(out.path()), QStringList{"favorites.out"});
    const QFile::Permissions mode = QFileInfo(path).permissions();
    if (replacing) {
        QCOMPARE(mode & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    } else {
        QVERIFY(mode & QFile::ReadOwner);
        QVERIFY(mode & QFile::WriteOwner);
    }
    // A block told every 4096 rows, each of the 12,000, going up.
    QCOMPARE(control.told.size(), 2);
    QCOMPARE(control.told.front(), std::make_pair(qint64(4096), qint64(12000)));
    QCOMPARE(control.told.back(), std::make_pair(qint64(8192), qint64(12000)));
}

void TestFavouritesExport::aFileExportThatFailsLeavesTheOldFileAlone_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("how");
    QTest::newRow("csv stopped") << int(ExportFormat::Csv) << "stopped";
    QTest::newRow("html stopped") << int(ExportFormat::Html) << "stopped";
    QTest::newRow("csv, the disk full") << int(ExportFormat::Csv) << "full";
    QTest::newRow("html, the disk full") << int(ExportFormat::Html) << "full";
    QTest::newRow("no such folder") << int(ExportFormat::Csv) << "folder";
}

// A stopped export, one whose writes fail (a full disk, seen here as a file
// size limit) and one into a folder that is not there leave the file that
// stood there as it was, and nothing beside it.
void TestFavouritesExport::aFileExportThatFailsLeavesTheOldFileAlone()
{
    QFETCH(int, format);
    QFETCH(QString, how);
    Store store(savedRows(3000));
    QTemporaryDir out;
    const QString path =
        how == "folder" ? out.filePath("gone/favorites.out") : out.filePath("favorites.out");
    if (how != "folder") {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    FavouritesStore favourites(QFileInfo(store.path).path());
    CountingControl control(how == "stopped" ? 1 : -1);
    rlimit before = {};
    if (how == "full") {
        // Writes beyond the limit fail with EFBIG, as writes on a full disk fail.
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 100 * 1024;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    const Expected<ExportReport> report =
        exportToFile(ExportFormat(format), favourites, path, control);
    if (how == "full")
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &before) == 0);
    QVERIFY(!report);
    if (how == "stopped") {
        QCOMPARE(report.error().cause, Cause::Stopped);
    } else {
        QCOMPARE(report.error().cause, Cause::CannotWrite);
        QVERIFY(report.error().error != 0);
        // The bookmarks keep three families aside in files of their own, which
        // fill first: those have no path to show.
        if (!(how == "full" && ExportFormat(format) == ExportFormat::Html))
            QCOMPARE(report.error().path, path);
    }
    if (how == "folder") {
        QVERIFY(filesIn(out.path()).isEmpty());
    } else {
        QCOMPARE(filesIn(out.path()), QStringList{"favorites.out"});
        QCOMPARE(contentOf(path), QByteArray("old"));
    }
}

QTEST_GUILESS_MAIN(TestFavouritesExport)
#include "tst_favouritesexport.moc"
