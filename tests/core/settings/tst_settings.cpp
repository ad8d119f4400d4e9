/*
 * Tests the settings file reader and writer and the install-location lookups. startLanguage and
 * readStartLanguage take the start language from key Inici of section Idioma, LlegirIni reads any
 * key, and EscriureIni and writeStartLanguage rewrite one key. Each test writes raw bytes into its
 * own QTemporaryDir, calls the code, then reads the bytes back, so a check can demand that
 * untouched lines, encodings, byte-order marks and links survive a write. The --language tests run
 * the program named by TESSARON_BINARY with XDG_CONFIG_HOME pointed at a temporary folder, and
 * judge it by exit code and standard error.
 */
#include "core/locations/filelocations.h"
#include "core/settings/ini.h"
#include "core/settings/startup.h"
#include "core/wording/problemtexts.h"
#include "support/datafolders.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace tessaron;

namespace {

// False when the file could not be written whole: the test that asked stops there.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Reports success only when open, a write of every byte and the flush all succeed, so a short
    // write of 10 of 20 bytes returns false.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A path that cannot be opened, such as a missing file or a directory, reads as an empty
    // array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt runs these slots in declaration order, each as a separate test function; a slot with a _data
// partner runs once per row of that table.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startLanguage_data();
    void startLanguage();
    void unreadableFilesMeanSpanish();
    void readerAndWriterRefuseAFileInTheSameWords_data();
    void readerAndWriterRefuseAFileInTheSameWords();
    void profileRules_data();
    void profileRules();
    void writeCreatesFileSectionAndKey();
    void writeKeepsEveryOtherLine();
    void whatIsWrittenIsReadBack_data();
    void whatIsWrittenIsReadBack();
    void writeFailsClearly();
    void writeKeepsTheFileEncoding_data();
    void writeKeepsTheFileEncoding();
    void writeKeepsRandomBytes();
    void languageOptionSaysWhyItCannotWrite_data();
    void languageOptionSaysWhyItCannotWrite();
    void settingsPathFollowsXdg();
    void storeAndHelpAreFound();
    void languageOption();
};

// Only the exact value Angles, under a section named Idioma and a key named Inici, gives English.
// Section and key names match in any case and with surrounding blanks, but the value must match
// letter for letter once blanks and enclosing double quotes are removed, so angles, ANGLES,
// English and Angles2 all fall back to Spanish.
void TestSettings::startLanguage_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("english");
    QTest::newRow("Angles") << QByteArray("[Idioma]\nInici=Angles\n") << true;
    QTest::newRow("CRLF, other sections first")
        << QByteArray("[Other]\r\nInici=Espanyol\r\n[Idioma]\r\nInici=Angles\r\n") << true;
    QTest::newRow("names in other case, blanks")
        << QByteArray("[ idioma ]\n  INICI =  Angles  \n") << true;
    QTest::newRow("quoted") << QByteArray("[Idioma]\nInici=\"Angles\"\n") << true;
    QTest::newRow("Espanyol") << QByteArray("[Idioma]\nInici=Espanyol\n") << false;
    QTest::newRow("angles") << QByteArray("[Idioma]\nInici=angles\n") << false;
    QTest::newRow("ANGLES") << QByteArray("[Idioma]\nInici=ANGLES\n") << false;
    QTest::newRow("empty value") << QByteArray("[Idioma]\nInici=\n") << false;
    QTest::newRow("other text") << QByteArray("[Idioma]\nInici=English\n") << false;
    QTest::newRow("Angles with more") << QByteArray("[Idioma]\nInici=Angles2\n") << false;
    QTest::newRow("missing key") << QByteArray("[Idioma]\nOther=Angles\n") << false;
    QTest::newRow("missing section") << QByteArray("Inici=Angles\n") << false;
    QTest::newRow("section and key swapped") << QByteArray("[Inici]\nIdioma=Angles\n") << false;
    QTest::newRow("commented out") << QByteArray("[Idioma]\n;Inici=Angles\n") << false;
    // The key must sit in the Idioma section itself; here the [Other] header comes first, so the
    // key belongs to Other and is not seen.
    QTest::newRow("key in a later section")
        << QByteArray("[Idioma]\n[Other]\nInici=Angles\n") << false;
    // An empty file has no section at all and so reads as Spanish.
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestSettings::startLanguage()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, english);
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaron.ini");
    QVERIFY(writeFile(path, contents));
    // Qualified because an unqualified startLanguage inside this member would find the slot
    // TestSettings::startLanguage before the namespace function.
    QCOMPARE(tessaron::startLanguage(path), english ? Lang::English : Lang::Spanish);
    QCOMPARE(readFile(path), contents); // reading never changes the file
}

void TestSettings::unreadableFilesMeanSpanish()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("tessaron.ini");
    QCOMPARE(tessaron::startLanguage(missing), Lang::Spanish);
    QVERIFY(!QFile::exists(missing)); // reading never creates it

    // The same path now holds a directory, and reading it still falls back to Spanish instead of
    // failing.
    QVERIFY(QDir(dir.path()).mkdir("tessaron.ini")); // a directory in its place
    QCOMPARE(tessaron::startLanguage(missing), Lang::Spanish);

    const QString garbage = dir.filePath("garbage.ini");
    QByteArray bytes;
    // A fixed 4096-byte pattern, the same on every run, wraps the valid lines on both sides; the
    // added newline makes [Idioma] start a line of its own.
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 131 + 7) % 256);
    QVERIFY(writeFile(garbage, bytes + "\n[Idioma]\nInici=Angles\n" + bytes));
    QCOMPARE(LlegirIni("Idioma", "Inici", garbage), QStringLiteral("Angles")); // lines still read

    const QString huge = dir.filePath("huge.ini");
    // The valid lines come first, yet the 8 MiB of padding makes the file too large to read, so
    // the language is Spanish, not English.
    QVERIFY(writeFile(huge, "[Idioma]\nInici=Angles\n" + QByteArray(8 * 1024 * 1024, 'x')));
    QCOMPARE(tessaron::startLanguage(huge), Lang::Spanish);
}

// Each row names what is put at the path and the start of the English cause text that both the
// reader and the writer must give.
void TestSettings::readerAndWriterRefuseAFileInTheSameWords_data()
{
    QTest::addColumn<QString>("stands"); // what stands at the settings file's path
    QTest::addColumn<QString>("reason"); // how the reason begins; empty: no problem
    QTest::newRow("nothing") << "nothing"
                             << "";
    QTest::newRow("a directory") << "directory"
                                 << "it is a directory";
    QTest::newRow("too large") << "large"
                               << "it is larger than";
    QTest::newRow("a loop of links") << "loop"
                                     << "it is a link that leads back to itself";
    QTest::newRow("a link to nothing") << "dangling"
                                       << "it is a link to ";
    QTest::newRow("UTF-16 without a byte-order mark")
        << "utf16"
        << "it looks like UTF-16 without a byte-order mark";
    QTest::newRow("big-endian UTF-16 without a byte-order mark")
        << "utf16be"
        << "it looks like UTF-16 without a byte-order mark";
}

// A file the reader cannot read is said to be so at start, and the writer refuses
// it in the same words, leaving it as it was: never a file in two encodings.
void TestSettings::readerAndWriterRefuseAFileInTheSameWords()
{
    QFETCH(QString, stands);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaron.ini");
    // The loop link's relative target is its own name, so it points at itself; the dangling link
    // points into a stick folder that is never made; the UTF-16 rows hold text bytes interleaved
    // with zero bytes and carry no byte-order mark.
    if (stands == "directory")
        QVERIFY(QDir(dir.path()).mkdir("tessaron.ini"));
    else if (stands == "large")
        QVERIFY(writeFile(path, "[Idioma]\nInici=Angles\n" + QByteArray(2 * 1024 * 1024, ';')));
    else if (stands == "loop")
        QVERIFY(QFile::link("tessaron.ini", path));
    else if (stands == "dangling")
        QVERIFY(QFile::link(dir.filePath("stick/tessaron.ini"), path));
    else if (stands == "utf16")
        QVERIFY(writeFile(path, QByteArray("[\0I\0d\0i\0o\0m\0a\0]\0\n\0I\0n\0i\0c\0i\0=\0A\0n\0"
                                           "g\0l\0e\0s\0\n\0",
                                           44)));
    else if (stands == "utf16be")
        QVERIFY(writeFile(path, QByteArray("\0[\0I\0d\0i\0o\0m\0a\0]\0\n", 18)));
    // Taken before any call, so a refused write can be shown to leave the bytes alone; for the
    // directory and both link cases, both reads give an empty array.
    const QByteArray before = readFile(path);

    // The reader never fails outright: it returns Spanish and, when the file could not be read, a
    // problem whose English text must begin with the row's reason.
    const StartLanguage start = readStartLanguage(path);
    QCOMPARE(start.lang, Lang::Spanish);
    const QString problem = start.problem ? causeText(Lang::English, *start.problem) : QString();
    QVERIFY2(reason.isEmpty() ? problem.isEmpty() : problem.startsWith(reason),
             qPrintable(problem));
    // The write must succeed exactly when the reader saw no problem, and a refusal must render to
    // the same text as the reader's problem.
    const Expected<void> written = EscriureIni("Idioma", "Inici", "Angles", path);
    QCOMPARE(written.has_value(), reason.isEmpty());
    if (reason.isEmpty()) {
        // With nothing at the path, the write creates the file, and the next read gives English.
        QCOMPARE(tessaron::startLanguage(path), Lang::English);
    } else {
        QCOMPARE(causeText(Lang::English, written.error()), problem);
        QCOMPARE(readFile(path), before);
    }
}

// Reads key K of section S through lowercase names, so every row also shows that the lookup
// ignores case. For example, a 300-character value comes back cut to its first 254 characters,
// single quotes are stripped, an unmatched double quote is kept, the first of two S sections wins,
// only the first equals sign splits key from value, and UTF-8 bytes are decoded.
void TestSettings::profileRules_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("value");
    QTest::newRow("value cut to 254") << "[S]\nK=" + QByteArray(300, 'v') + "\n"
                                      << QString(254, u'v');
    QTest::newRow("single quotes") << QByteArray("[S]\nK='a b'\n") << "a b";
    QTest::newRow("unmatched quote kept") << QByteArray("[S]\nK=\"a\n") << "\"a";
    QTest::newRow("first of two sections") << QByteArray("[S]\nK=1\n[S]\nK=2\n") << "1";
    QTest::newRow("equals in value") << QByteArray("[S]\nK=a=b\n") << "a=b";
    QTest::newRow("UTF-8 value") << QByteArray("[S]\nK=Espa\xc3\xb1ol\n") << "Español";
}

void TestSettings::profileRules()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, value);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("t.ini"), contents));
    QCOMPARE(LlegirIni("s", "k", dir.filePath("t.ini")), value);
}

// Shows where the writer puts things. It makes the missing folders sub/dir, replaces a changed
// value in place, adds a new key at the end of its section, and starts a new section after a blank
// line at the end of the file, giving the exact bytes compared below.
void TestSettings::writeCreatesFileSectionAndKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/dir/tessaron.ini");
    QVERIFY(EscriureIni("Idioma", "Inici", "Angles", path));
    QCOMPARE(readFile(path), QByteArray("[Idioma]\nInici=Angles\n"));
    QCOMPARE(tessaron::startLanguage(path), Lang::English);
    QVERIFY(EscriureIni("Idioma", "Inici", "Espanyol", path));
    QCOMPARE(readFile(path), QByteArray("[Idioma]\nInici=Espanyol\n"));
    QVERIFY(EscriureIni("Idioma", "Otra", "x", path));
    QVERIFY(EscriureIni("Nueva", "Clave", "y", path));
    QCOMPARE(readFile(path), QByteArray("[Idioma]\nInici=Espanyol\nOtra=x\n\n[Nueva]\nClave=y\n"));
    // Read back through lowercase names, to show that the written section and key are found
    // regardless of case.
    QCOMPARE(LlegirIni("nueva", "clave", path), QStringLiteral("y"));
}

void TestSettings::writeKeepsEveryOtherLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaron.ini");
    // CRLF endings, a comment inside the section, blanks around the key and the lowercase header
    // [idioma] must all survive; only the Inici line may change.
    const QByteArray before = "; my settings\r\n[Window]\r\nLeft=10\r\n\r\n[idioma]\r\n; why\r\n"
                              "  inici = Espanyol \r\nOther=keep\r\n\r\n[Tail]\r\nX=1\r\n";
    QVERIFY(writeFile(path, before));
    QVERIFY(EscriureIni("Idioma", "Inici", "Angles", path));
    QByteArray expected = before;
    // The whole old line, leading blanks and key case included, becomes Inici=Angles, while its
    // CRLF ending stays.
    expected.replace("  inici = Espanyol ", "Inici=Angles");
    QCOMPARE(readFile(path), expected);
    // Nothing but the new file remains: no temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tessaron.ini"});
}

// Every file the reader's table holds, written both ways, reads back as written: a
// key put where the reader does not look (a later section, a line of another case
// it skips) would be a language set but never used.
void TestSettings::whatIsWrittenIsReadBack_data()
{
    // Reuses every row of startLanguage_data, including files whose key the reader does not see,
    // such as one under a later section or one commented out.
    startLanguage_data();
}

void TestSettings::whatIsWrittenIsReadBack()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaron.ini");
    QVERIFY(writeFile(path, contents));
    // English, then Spanish, then English again, so every write after the first changes the value,
    // and a first write into a file that already says Angles must still succeed.
    for (const Lang lang : {Lang::English, Lang::Spanish, Lang::English}) {
        const Expected<void> written = writeStartLanguage(lang, path);
        QVERIFY2(written, qPrintable(written ? QString() : written.error().detail));
        QCOMPARE(tessaron::startLanguage(path), lang);
    }
    // Only the one line was written: every other line of the file is still there.
    const QByteArray after = readFile(path);
    // Lines whose trimmed, lowercased text starts with inici are skipped, since they may be the
    // one rewritten; the commented-out ;Inici line starts with a semicolon and so must still be
    // present.
    for (const QByteArray &line : contents.split('\n')) {
        if (!line.trimmed().toLower().startsWith("inici"))
            QVERIFY2(after.contains(line), line.constData());
    }
}

void TestSettings::writeFailsClearly()
{
    QTemporaryDir dir;
    // Root can write anywhere, so make failures that hold for root too.
    QVERIFY(QDir(dir.path()).mkdir("adir"));
    // The target path is an existing directory, so the write is refused.
    QVERIFY(!EscriureIni("Idioma", "Inici", "Angles", dir.filePath("adir")));
    QVERIFY(writeFile(dir.filePath("afile"), "not a directory"));
    // The parent afile is a regular file, so neither the folder nor the settings file can be made.
    QVERIFY(!EscriureIni("Idioma", "Inici", "Angles", dir.filePath("afile/tessaron.ini")));
    // A value that would add a line, or names that would change the file's shape.
    const QString path = dir.filePath("t.ini");
    // A newline in the value, a ] in the section name or an = in the key name is refused before
    // anything is written, so t.ini never appears.
    QVERIFY(!EscriureIni("Idioma", "Inici", "Angles\n[Idioma]", path));
    QVERIFY(!EscriureIni("Idi]oma", "Inici", "x", path));
    QVERIFY(!EscriureIni("Idioma", "In=ici", "x", path));
    QVERIFY(!QFile::exists(path));
    // A file too large to be read is never overwritten.
    const QString huge = dir.filePath("huge.ini");
    const QByteArray big(3 * 1024 * 1024, 'x');
    QVERIFY(writeFile(huge, big));
    // 3 MiB of x is past the size the reader accepts, and the refused write leaves every byte in
    // place.
    QVERIFY(!EscriureIni("Idioma", "Inici", "Angles", huge));
    QCOMPARE(readFile(huge).size(), big.size());
}

namespace {

// Builds UTF-16 bytes behind a byte-order mark, FF FE for little-endian and FE FF for big-endian,
// then writes each 16-bit unit low byte first or high byte first. For example, 'A' (0x0041) gives
// 41 00 little-endian and 00 41 big-endian. Units are copied as they stand, so a character outside
// the Basic Multilingual Plane would appear as its two surrogate units.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

} // namespace

// Each row pairs the bytes before a write of Inici=Angles with the exact bytes expected after it.
// A Latin-1 byte, a UTF-8 byte-order mark, UTF-16 in either byte order, a missing final line feed
// and a stray odd trailing byte must all stay as they were.
void TestSettings::writeKeepsTheFileEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // How the settings file stands: the file itself, or a link to one elsewhere
    // (kept with the user's other settings, say), or a link to such a link.
    QTest::addColumn<int>("links");
    QTest::newRow("Latin-1 comment")
        << QByteArray("; configuraci\xf3n\n[Idioma]\nInici=Espanyol\n")
        << QByteArray("; configuraci\xf3n\n[Idioma]\nInici=Angles\n") << 0;
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Idioma]\nInici=Espanyol\n; configuraci\xc3\xb3n\n")
        << QByteArray("\xEF\xBB\xBF[Idioma]\nInici=Angles\n; configuraci\xc3\xb3n\n") << 0;
    QTest::newRow("UTF-16 little-endian")
        << utf16("[Idioma]\r\nInici=Espanyol\r\n; configuración\r\n", true)
        << utf16("[Idioma]\r\nInici=Angles\r\n; configuración\r\n", true) << 0;
    QTest::newRow("UTF-16 big-endian, section added")
        << utf16("; configuración\r\n", false)
        << utf16("; configuración\r\n\r\n[Idioma]\r\nInici=Angles\r\n", false) << 0;
    QTest::newRow("no line feed at the end")
        << QByteArray("[Idioma]\nInici=Espanyol") << QByteArray("[Idioma]\nInici=Angles") << 0;
    // When the last line has no line feed, one is added before the blank line and the new section.
    QTest::newRow("section added after a last line without a line feed")
        << QByteArray("[Other]\nX=1") << QByteArray("[Other]\nX=1\n\n[Idioma]\nInici=Angles\n")
        << 0;
    // A single byte after whole UTF-16 units is carried through untouched.
    QTest::newRow("UTF-16 little-endian, odd length")
        << utf16("[Idioma]\r\nInici=Espanyol\r\n", true) + '\x7f'
        << utf16("[Idioma]\r\nInici=Angles\r\n", true) + '\x7f' << 0;
    QTest::newRow("UTF-16 big-endian, odd length, section added")
        << utf16("; configuración\r\n", false) + '\0'
        << utf16("; configuración\r\n\r\n[Idioma]\r\nInici=Angles\r\n", false) + '\0' << 0;
    QTest::newRow("a link to the file")
        << QByteArray("[Idioma]\nInici=Espanyol\n") << QByteArray("[Idioma]\nInici=Angles\n") << 1;
    QTest::newRow("a link to a link to a UTF-16 file")
        << utf16("[Idioma]\r\nInici=Espanyol\r\n", true)
        << utf16("[Idioma]\r\nInici=Angles\r\n", true) << 2;
}

void TestSettings::writeKeepsTheFileEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, links);
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaron.ini");
    // The file itself stands in a folder of its own; each link names the next by a
    // relative path.
    QVERIFY(QDir(dir.path()).mkdir("kept"));
    // With no links the file sits at path itself; otherwise it lives in kept, and path is the
    // first link.
    const QString file = links == 0 ? path : dir.filePath("kept/tessaron.ini");
    QVERIFY(writeFile(file, before));
    QStringList chain{path};
    // With links at 2, chain is tessaron.ini and link1.ini: tessaron.ini links to link1.ini, and
    // link1.ini links to kept/tessaron.ini. With links at 1, tessaron.ini links straight to
    // kept/tessaron.ini. The targets are relative and resolve from dir, where each link sits.
    for (int i = 1; i < links; ++i)
        chain << dir.filePath(QStringLiteral("link%1.ini").arg(i));
    for (int i = 0; i < links; ++i) {
        const QString next = i + 1 < links ? QFileInfo(chain[i + 1]).fileName()
                                           : QStringLiteral("kept/tessaron.ini");
        QVERIFY(QFile::link(next, chain[i]));
    }
    // Checked before the write, so the test starts from a file the reader sees as Spanish through
    // every link.
    QCOMPARE(tessaron::startLanguage(path), Lang::Spanish);
    QVERIFY(EscriureIni("Idioma", "Inici", "Angles", path));
    // The bytes are checked at the real file, showing that the write went through the links rather
    // than putting a plain file at path.
    QCOMPARE(readFile(file), after);
    // Every link is still a link, and leads where it led.
    for (int i = 0; i < links; ++i)
        QVERIFY2(QFileInfo(chain[i]).isSymLink(), qPrintable(chain[i]));
    if (links > 0)
        QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    QCOMPARE(readFile(path), after);
    QCOMPARE(tessaron::startLanguage(path), Lang::English);
}

void TestSettings::writeKeepsRandomBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaron.ini");
    // A fixed seed gives the same 4600 random bytes on every run.
    QRandomGenerator random(4600);
    QByteArray before(4600, '\0');
    for (char &c : before)
        c = char(random.bounded(256));
    QVERIFY(writeFile(path, before));
    QVERIFY(EscriureIni("Idioma", "Inici", "Angles", path));
    const QByteArray after = readFile(path);
    // The old bytes are an exact prefix of the new file, so the writer only appended the Idioma
    // section, which must take no more than 30 bytes.
    QVERIFY(after.startsWith(before));
    QVERIFY2(after.size() - before.size() <= 30, qPrintable(QString::number(after.size())));
    QCOMPARE(LlegirIni("Idioma", "Inici", path), QStringLiteral("Angles"));

    // A character Latin-1 cannot hold is refused rather than written in another encoding.
    const Expected<void> written = EscriureIni("Idioma", "Otra", "\u0107", path);
    QVERIFY(!written);
    // The refusal carries the Latin1CannotHold cause, its English text names Latin-1, and the file
    // keeps the bytes of the first write.
    QCOMPARE(written.error().cause, Cause::Latin1CannotHold);
    QVERIFY(causeText(Lang::English, written.error()).contains("Latin-1"));
    QCOMPARE(readFile(path), after);
}

// Each row spoils the settings location in a different way and names a phrase the program must
// print. In the folder row the config folder would lie under a regular file, so it cannot be made.
void TestSettings::languageOptionSaysWhyItCannotWrite_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a directory") << "directory"
                                 << "it is a directory";
    QTest::newRow("too large") << "large"
                               << "larger than";
    QTest::newRow("its folder is a file") << "folder"
                                          << "cannot be made";
}

void TestSettings::languageOptionSaysWhyItCannotWrite()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString config = dir.path();
    if (fault == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("tessaron.ini"));
    } else if (fault == "large") {
        QVERIFY(writeFile(dir.filePath("tessaron.ini"), QByteArray(2 * 1024 * 1024, ';')));
    } else {
        QVERIFY(writeFile(dir.filePath("plain"), "a file"));
        config = dir.filePath("plain/config");
    }
    // The program runs with XDG_CONFIG_HOME set to config, so its settings file is
    // config/tessaron.ini; it must exit with code 1 and name both that path and the reason on
    // standard error.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("TESSARON_BINARY"), {"--language", "english"});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(QDir(config).filePath("tessaron.ini")), qPrintable(err));
    QVERIFY2(err.contains(reason), qPrintable(err));
}

void TestSettings::storeAndHelpAreFound()
{
    // An installation: prefix/bin with the program, prefix/share/tessaron with the
    // help files and the empty store.
    PrivateDataFolders data;
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    const QString share = prefix.filePath("share/tessaron");
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(share));
    QVERIFY(writeFile(share + "/TESSARON.MDB", "the empty store"));
    QVERIFY(writeFile(share + "/help.hlp", "help"));

    // The first time, the user's store is made from the template...
    const StoreLocation first = findOrMakeStoreFromTemplate(bin);
    QCOMPARE(first.path, data.userStore());
    QVERIFY(first.missingTemplate.isEmpty());
    QCOMPARE(readFile(first.path), QByteArray("the empty store"));
    // ... and never again: what the user saved stays.
    QVERIFY(writeFile(first.path, "the user's favourites"));
    QVERIFY(writeFile(share + "/TESSARON.MDB", "a newer empty store"));
    // With the user's store present, the changed template is not copied again.
    QCOMPARE(findOrMakeStoreFromTemplate(bin).path, data.userStore());
    QCOMPARE(readFile(data.userStore()), QByteArray("the user's favourites"));
    // A store beside the program is the one used.
    QVERIFY(writeFile(bin + "/TESSARON.MDB", "a copy run from one folder"));
    // A TESSARON.MDB in bin is preferred over the user's store.
    QCOMPARE(findOrMakeStoreFromTemplate(bin).path, bin + "/TESSARON.MDB");

    // Help beside the program first, then the installed one.
    QCOMPARE(locateHelpFile(bin, "help.hlp"), QDir::cleanPath(share + "/help.hlp"));
    QVERIFY(writeFile(bin + "/help.hlp", "beside"));
    QCOMPARE(locateHelpFile(bin, "help.hlp"), bin + "/help.hlp");

    // Nothing anywhere: the user's path, and the template's for the message.
    PrivateDataFolders empty;
    QTemporaryDir bare;
    // Looked up from a bare folder, the call gives the user's store path of the new data folders,
    // fills missingTemplate with a path ending in share/tessaron/TESSARON.MDB, and creates no
    // file.
    const StoreLocation none = findOrMakeStoreFromTemplate(bare.path());
    QCOMPARE(none.path, empty.userStore());
    QVERIFY(none.missingTemplate.endsWith("share/tessaron/TESSARON.MDB"));
    QVERIFY(!QFile::exists(empty.userStore()));
    // Asked only where it is (an export), the user's store is not made.
    QVERIFY(QFile::remove(bin + "/TESSARON.MDB"));
    // findStore only locates: with the copy in bin gone, it returns the user's path and does not
    // create the store there.
    QCOMPARE(findStore(bin).path, empty.userStore());
    QVERIFY(!QFile::exists(empty.userStore()));
}

void TestSettings::settingsPathFollowsXdg()
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QCOMPARE(settingsFilePath(), dir.filePath("tessaron.ini"));
    // An empty XDG_CONFIG_HOME counts as unset, so the path falls back to .config under the home
    // folder; the variable stays empty for the rest of this process.
    qputenv("XDG_CONFIG_HOME", "");
    QCOMPARE(settingsFilePath(), QDir::homePath() + "/.config/tessaron.ini");
}

void TestSettings::languageOption()
{
    QTemporaryDir dir;
    // Runs the program with its settings folder set to dir. It returns the exit code, or -1 when
    // the program does not finish within 20 seconds or does not exit normally, so that any
    // comparison with it then fails.
    auto run = [&](const QStringList &args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.path());
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("TESSARON_BINARY"), args);
        if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        return p.exitCode();
    };
    const QString path = dir.filePath("tessaron.ini");
    // english and spanish are accepted and stored as Angles and Espanyol; exit code 2 marks an
    // unknown value or a missing one, and neither changes the stored value.
    QCOMPARE(run({"--language", "english"}), 0);
    QCOMPARE(tessaron::startLanguage(path), Lang::English);
    QCOMPARE(run({"--language", "spanish"}), 0);
    QCOMPARE(LlegirIni("Idioma", "Inici", path), QStringLiteral("Espanyol"));
    QCOMPARE(run({"--language", "Angles"}), 2);
    QCOMPARE(run({"--language"}), 2);
    QCOMPARE(LlegirIni("Idioma", "Inici", path), QStringLiteral("Espanyol"));
}

// Supplies main with a QCoreApplication, with no GUI, and runs the test functions above.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
