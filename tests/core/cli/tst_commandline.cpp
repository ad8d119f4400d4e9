/*
 * Tests of the command-line side of tessaron, most of which start the built program named by
 * TESSARON_BINARY as a child process (through runTessaron, a QProcess of their own, or a shell)
 * and compare its exit status, standard output and standard error. The others call
 * parseCommandLine, printable with decodeBytes, or runCommand inside the test process. Expected
 * code lines are formed with figureCodes and spelledAddress, so the tests follow the same rule as
 * the program instead of copying its output. The statuses checked are 0 for success, 2 for refused
 * names or arguments, and 1 for a failed write, a settings file that cannot be written or a
 * display that cannot be opened. initTestCase must pass first, and commandsRunInProcess sets
 * XDG_CONFIG_HOME for its own run and unsets it at its end.
 */
#include "core/cli/commandline.h"
#include "core/cli/runcommand.h"
#include "core/coding/addresses.h"
#include "core/coding/figurecoding.h"
#include "core/coding/modtessaron.h"
#include "core/store/emptystore.h"
#include "core/store/favouritescursor.h"
#include "core/text/printable.h"
#include "support/programcopy.h"
#include "support/spelledaddress.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

using namespace tessaron;

namespace {

// What one run of the program left behind; exitCode stays -1 whenever the program did not start,
// did not finish or did not exit normally.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with `input` on its standard input, then its end.
Run runTessaron(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    // The program's path is read from the environment for every run, and an unset or wrong path
    // makes waitForStarted fail, giving a Run with -1.
    process.start(qEnvironmentVariable("TESSARON_BINARY"), arguments);
    // A program that does not start or end fails the test that ran it, with -1
    // for its exit code and the reason in place of its standard error.
    if (!process.waitForStarted(20000))
        return {-1, {}, QStringLiteral("tessaron did not start: ") + process.errorString()};
    // All of the input is written before the channel is closed, so the program sees end of file
    // right after it; with the default empty input it sees end of file at once.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000)) {
        // The child is killed and waited for, so that the QProcess is not destroyed while the
        // child still runs.
        process.kill();
        process.waitForFinished(5000);
        return {-1, {}, QStringLiteral("tessaron did not finish in 20 s")};
    }
    // A crash counts as -1, so a test expecting 0, 1 or 2 fails on it, and both outputs are
    // decoded as UTF-8.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// Each private slot is one test; every slot ending in _data fills the rows that QFETCH reads in
// the slot of the same name without that ending.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void codesOfOneName();
    void codesOfSeveralNamesAndCapitals();
    void streamedCodesFollowTheRuleAtEveryLength();
    void streamedCodesGoOnFromAnyLine_data();
    void streamedCodesGoOnFromAnyLine();
    void refusedNames_data();
    void refusedNames();
    void refusedArguments_data();
    void refusedArguments();
    void helpAndVersion();
    void refusedNamesAreShownSafely_data();
    void refusedNamesAreShownSafely();
    void everyWordAfterCodesIsAName();
    void namesFromStandardInput();
    void namesStreamAsTheyAreRead();
    void codesWithoutANameAtATerminal();
    void languageOption_data();
    void languageOption();
    void deadDisplayIsSaidInOneLine_data();
    void deadDisplayIsSaidInOneLine();
    void terminalText_data();
    void terminalText();
    void qtOwnOptionsStartTheDesktop_data();
    void qtOwnOptionsStartTheDesktop();
    void commandsRunInProcess();
    void aFailedWriteIsSaid_data();
    void aFailedWriteIsSaid();
    void aClosedPipeEndsQuietly_data();
    void aClosedPipeEndsQuietly();
};

// Runs before every other test, so a missing program fails the whole run with one clear message
// instead of one timeout for each test.
void TestCommandLine::initTestCase()
{
    QVERIFY2(QFile::exists(qEnvironmentVariable("TESSARON_BINARY")),
             "TESSARON_BINARY must name the built program");
}

// Each name gives four lines, one for each code, and each line holds the code's first letter, the
// code and its address, separated by tabs.
void TestCommandLine::codesOfOneName()
{
    const Run run = runTessaron({"--codes", "abc"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("r\trmt\thttp://www.tessaron-abc-rmt.com\n"
                                     "c\tcto\thttp://www.tessaron-abc-cto.com\n"
                                     "t\ttlx\thttp://www.tessaron-abc-tlx.com\n"
                                     "p\tpiq\thttp://www.tessaron-abc-piq.com\n"));
}

void TestCommandLine::codesOfSeveralNamesAndCapitals()
{
    // Capitals are kept by the check and coded as small letters.
    const Run run = runTessaron({"--codes", "a", "AB"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QStringLiteral("r\trku\thttp://www.tessaron-a-rku.com"));
    QCOMPARE(lines.at(3), QStringLiteral("p\tpnh\thttp://www.tessaron-a-pnh.com"));
    QCOMPARE(lines.at(4), QStringLiteral("r\trlk\thttp://www.tessaron-ab-rlk.com"));
    QCOMPARE(lines.at(7), QStringLiteral("p\tpnq\thttp://www.tessaron-ab-pnq.com"));
}

// The stream writes its lines in fixed blocks, past each line's end: at every
// name length, and with a capital at each end, its lines are those the rule
// forms one by one.
void TestCommandLine::streamedCodesFollowTheRuleAtEveryLength()
{
    QByteArray input;
    QString expected;
    // Lengths run from 1 to 40, the longest name accepted; refusedNames shows 41 refused.
    for (int length = 1; length <= 40; ++length) {
        QString name;
        for (int i = 0; i < length; ++i)
            name += QChar(u"z9-ya0"[i % 6]);
        // A name that would end in a hyphen ends in 'q' instead, so length 3 gives "z9q" and no
        // name ends with a hyphen.
        if (name.endsWith(u'-'))
            name.back() = u'q';
        // The first character becomes 'K' and the last 'Z': "z9-y" is typed as "K9-Z", length 2 as
        // "KZ", and length 1 as "K" alone, since mid(1, -1) of a one-character name is empty.
        const QString typed = QStringLiteral("K") + name.mid(1, length - 2) +
                              (length > 1 ? QStringLiteral("Z") : QString());
        input += typed.toLatin1() + "\n";
        // Codes and addresses are formed from the small-letter form, as the program codes
        // capitals.
        const QString named = typed.toLower();
        const std::array<CodeChars, 4> codes = figureCodes(named);
        for (const CodeChars &chars : codes) {
            const QString code = QString::fromLatin1(chars.data(), 3);
            expected += code.front() + u'\t' + code + u'\t' + spelledAddress(named, code) + u'\n';
        }
    }
    // "-" makes the program read its names from standard input, and the whole output is compared,
    // so the order of lines and the lack of any extra line are checked too.
    const Run run = runTessaron({"--codes", "-"}, input);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
}

// Plain names are coded by the launcher, which hands the rest to the commands'
// module at the first other line: wherever that line stands (after blocks of
// output, across the end of a read, at the very end), the output and the line
// numbers are those of one pass over the input.
void TestCommandLine::streamedCodesGoOnFromAnyLine_data()
{
    // The refused line starts at this byte offset of the input, so each row places it against the
    // blocks and reads of the program.
    QTest::addColumn<qsizetype>("before"); // bytes of plain names before the line
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("reason");
    const QByteArray names = "abc\nxyz\n";
    // With reads of 65536 bytes, "across a read" starts its line at 65534, so "-xyz\n" spans bytes
    // 65534 to 65538 and the read boundary falls inside it.
    const qsizetype read = 64 * 1024; // one read of the input file
    QTest::newRow("first line") << qsizetype(0) << QByteArray("-x\n") << names << "hyphen";
    QTest::newRow("after many blocks")
        << qsizetype(300000) << QByteArray("a.b\n") << names << "character 2 ('.')";
    QTest::newRow("across a read") << read - 2 << QByteArray("-xyz\n") << names << "hyphen";
    // A 100-character line starts 20 bytes before the read boundary and ends past it; it is
    // refused for its length.
    QTest::newRow("a long line across a read") << read - 20 << QByteArray(100, 'a') + '\n'
                                               << names << "at most 40";
    // 70000 bytes are longer than both 4096 and one read, so the line cannot fit in one read.
    QTest::newRow("too long for a line") << qsizetype(5000) << QByteArray(70000, 'b') + '\n'
                                         << names << "longer than 4096";
    // The line is the input's last bytes and has no line feed; after is empty, so nothing follows
    // it.
    QTest::newRow("last, without its line feed")
        << read + 7 << QByteArray("-x") << QByteArray() << "hyphen";
    // The carriage return is trimmed from the line, which leaves an empty name.
    QTest::newRow("a carriage return alone")
        << qsizetype(100) << QByteArray("\r\n") << names << "the name is empty";
}

void TestCommandLine::streamedCodesGoOnFromAnyLine()
{
    QFETCH(qsizetype, before);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, after);
    QFETCH(QString, reason);
    // Names of 2 to 9 characters, capitals and carriage returns among them.
    QByteArray input;
    QString expected;
    int lines = 0;
    // Adds the expected output for every non-empty line of text, trimmed of its carriage return
    // and put in small letters, as the program codes it.
    const auto add = [&](const QByteArray &text) {
        for (const QByteArray &name : text.split('\n')) {
            if (name.isEmpty())
                continue;
            const QString named = QString::fromLatin1(name).trimmed().toLower();
            for (const CodeChars &chars : figureCodes(named)) {
                const QString code = QString::fromLatin1(chars.data(), 3);
                expected +=
                    code.front() + u'\t' + code + u'\t' + spelledAddress(named, code) + u'\n';
            }
        }
    };
    // Fills exactly `before` bytes with names made of "n" and the line number in base 36, for
    // instance "n0", "n1" and so on to "nz", then "n10".
    while (input.size() < before) {
        QByteArray name =
            "n" + QByteArray::number(lines, 36).left(qsizetype(before - input.size()));
        if (lines % 7 == 0)
            name = name.toUpper();
        name += lines % 5 == 0 ? "\r\n" : "\n";
        // A name that would run past `before` is replaced by 'q's and a line feed filling the room
        // that is left: with 3 bytes left, "qq\n".
        if (input.size() + name.size() > before) // a last name that fills the room exactly
            name = QByteArray(before - input.size() - 1, 'q') + '\n';
        input += name;
        add(name);
        ++lines;
    }
    // The refused line must start at exactly `before`, or the row would not test the place it
    // names.
    QCOMPARE(input.size(), before);
    input += line + after;
    // The names after the refused line are expected in the output too: the program goes on coding
    // past it.
    add(after);

    // The input comes from a regular file, so the program reads it in its own read sizes and not
    // in the pieces a pipe written by the test would give.
    QTemporaryFile file;
    QVERIFY(file.open() && file.write(input) == input.size() && file.flush());
    QProcess process;
    process.setStandardInputFile(file.fileName());
    process.start(qEnvironmentVariable("TESSARON_BINARY"), {"--codes", "-"});
    QVERIFY(process.waitForFinished(20000));
    // Status 2 for the single refused line, although every other line was coded.
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromLatin1(process.readAllStandardOutput()), expected);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.startsWith(QStringLiteral("tessaron: line %1: ").arg(lines + 1)) &&
                 err.contains(reason),
             qPrintable(err));
}

// Each row gives arguments after --codes and a part of the one-line refusal expected for them.
void TestCommandLine::refusedNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("reason");
    QTest::newRow("leading hyphen") << QStringList{"-abc"} << "begin with a hyphen";
    QTest::newRow("space") << QStringList{"a b"} << "character 2 (U+0020) is not allowed";
    QTest::newRow("bang") << QStringList{"ab!"} << "character 3 ('!') is not allowed";
    QTest::newRow("accented") << QStringList{"caf\u00e9"} << "character 4 (U+00E9)";
    // 41 is one more than the longest name accepted.
    QTest::newRow("41 characters") << QStringList{QString(41, u'a')} << "at most 40 characters";
    QTest::newRow("empty") << QStringList{""} << "empty";
    // The bad name is quoted in the refusal, and the output check below shows that the good names
    // around it are not coded either.
    QTest::newRow("one bad among good ones") << QStringList{"abc", "x.y", "def"} << "\"x.y\"";
}

void TestCommandLine::refusedNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, reason);
    const Run run = runTessaron(QStringList{"--codes"} + names);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
}

// Each row is an argument list refused with status 2 and a usage text, without any output.
void TestCommandLine::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{"--colour"};
    QTest::newRow("name without --codes") << QStringList{"abc"};
    QTest::newRow("two actions") << QStringList{"--version", "--codes", "abc"};
    QTest::newRow("import without a file") << QStringList{"--import"};
    QTest::newRow("import of two files") << QStringList{"--import", "a.csv", "--import", "b.csv"};
    QTest::newRow("import and a word") << QStringList{"--import", "a.csv", "b.csv"};
    QTest::newRow("import and export") << QStringList{"--import", "a.csv", "--favourites", "csv"};
    // An option made of terminal escapes; the refusal must not carry its escape or bell bytes back
    // out.
    QTest::newRow("an option of terminal escapes") << QStringList{"--\x1b]0;x\a\x1b[2J"};
}

void TestCommandLine::refusedArguments()
{
    QFETCH(QStringList, arguments);
    const Run run = runTessaron(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains("Usage: tessaron"), qPrintable(run.err));
    // No escape (0x1b) or bell (0x07) character reaches standard error, whatever the refused
    // option held.
    QVERIFY(!run.err.contains(QChar(0x1b)) && !run.err.contains(QChar(0x07)));
}

void TestCommandLine::helpAndVersion()
{
    const Run help = runTessaron({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith("Usage: tessaron "), qPrintable(help.out));
    // Every form the program takes is named, names from standard input too.
    for (const char *form :
         {"-h, --help", "-v, --version", "--codes", "With - (or no", "--language <english|spanish>",
          "--favourites <csv|html>", "--import <FILE>", "- for names from", "tessaron(1)"})
        QVERIFY2(help.out.contains(QString::fromLatin1(form)), form);
    const Run version = runTessaron({"--version"});
    QCOMPARE(version.exitCode, 0);
    // The version line is compared whole, line feed included.
    QCOMPARE(version.out, QStringLiteral("tessaron 1.1\n"));
}

void TestCommandLine::refusedNamesAreShownSafely_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    // Each row is a name given as raw bytes and the way the refusal must show it, quoted and
    // escaped.
    QTest::newRow("line break") << QByteArray("a\nb") << R"("a\nb" refused)";
    QTest::newRow("terminal escapes")
        << QByteArray("\x1b]0;x\a\x1b[2J") << R"("\x1b]0;x\x07\x1b[2J" refused)";
    QTest::newRow("invalid byte") << QByteArray("ab\xff")
                                  << R"("ab\xff" refused: character 3 (byte \xff))";
    QTest::newRow("backslash") << QByteArray("a\\n") << R"("a\\n" refused)";
    QTest::newRow("right-to-left override")
        << QByteArray("a\xe2\x80\xae") << R"("a\u{202e}" refused)";
    // A 5000-character name is shown as its first 60 characters, then "..." and the closing quote.
    QTest::newRow("a long name is cut") << QByteArray(5000, 'x') << QString(60, u'x') + "...\"";
}

void TestCommandLine::refusedNamesAreShownSafely()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    // The name goes in as bytes: QProcess would pass a text as UTF-8, and an invalid
    // byte has to reach the program as it is. The shell reads it from a file.
    QTemporaryDir dir;
    QFile file(dir.filePath("name"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(name);
    file.close();
    QProcess process;
    // In the shell, $0 is the program and $1 the file, and the command substitution hands the
    // file's bytes to the program unchanged as one argument.
    process.start("/bin/sh", {"-c", R"sh(exec "$0" --codes "$(cat "$1")")sh",
                              qEnvironmentVariable("TESSARON_BINARY"), file.fileName()});
    QVERIFY(process.waitForFinished(20000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 2);
    QVERIFY2(err.contains(shown), qPrintable(err));
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY(!err.contains(QChar(0x1b)));
    // The bound of 300 characters also proves that a long name is cut when it is shown.
    QVERIFY(err.size() < 300);
}

void TestCommandLine::everyWordAfterCodesIsAName()
{
    // After --codes, "-x" and "--" are taken as names and both refused, one error line each, and
    // neither counts as an unknown option.
    const Run run = runTessaron({"--codes", "-x", "--", "abc"});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count(u'\n'), 2);
    QVERIFY2(run.err.contains(R"("-x" refused: a name cannot begin with a hyphen)"),
             qPrintable(run.err));
    QVERIFY(run.err.contains(R"("--" refused)"));
    QVERIFY(!run.err.contains("Unknown option"));
}

void TestCommandLine::namesFromStandardInput()
{
    const QByteArray input = "abc\r\nA!b\n\n" + QByteArray(10000, 'a') + "\nABC\nxyz";
    // A bare --codes reads names from standard input too when that input is not a terminal.
    for (const QStringList &arguments : {QStringList{"--codes", "-"}, QStringList{"--codes"}}) {
        const Run run = runTessaron(arguments, input);
        QCOMPARE(run.exitCode, 2);
        const QString abc = "r\trmt\thttp://www.tessaron-abc-rmt.com\n"
                            "c\tcto\thttp://www.tessaron-abc-cto.com\n"
                            "t\ttlx\thttp://www.tessaron-abc-tlx.com\n"
                            "p\tpiq\thttp://www.tessaron-abc-piq.com\n";
        QCOMPARE(run.out.count(u'\n'), 12);
        QVERIFY(run.out.startsWith(abc + abc));
        QVERIFY(run.out.endsWith("p\tpzp\thttp://www.tessaron-xyz-pzp.com\n"));
        const QStringList errors = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(errors.size(), 3);
        QVERIFY2(errors[0].startsWith(R"(tessaron: line 2: "A!b" refused: character 2)"),
                 qPrintable(errors[0]));
        QVERIFY2(errors[1].startsWith(R"(tessaron: line 3: "" refused: the name is empty)"),
                 qPrintable(errors[1]));
        QVERIFY2(errors[2].startsWith("tessaron: line 4: ") && errors[2].contains("longer than"),
                 qPrintable(errors[2]));
    }
    // Input without a refused line ends with status 0 and an empty standard error, so the 2 above
    // comes from the refusals.
    const Run clean = runTessaron({"--codes", "-"}, "abc\n");
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.err, QString());
}

void TestCommandLine::namesStreamAsTheyAreRead()
{
    // A script that hands over one name and waits for its codes before the next.
    QProcess process;
    process.start(qEnvironmentVariable("TESSARON_BINARY"), {"--codes", "-"});
    QVERIFY(process.waitForStarted(20000));
    for (const char *name : {"abc", "xyz"}) {
        process.write(QByteArray(name) + '\n');
        QByteArray got;
        // Stops at four lines or once 10 s pass with nothing to read; a wait that times out leaves
        // fewer lines for the check below.
        while (got.count('\n') < 4 && process.waitForReadyRead(10000))
            got += process.readAllStandardOutput();
        QCOMPARE(got.count('\n'), 4);
        // The address of each code holds the name between hyphens, as in "tessaron-abc-rmt".
        QVERIFY(got.contains(QByteArray("-") + name + "-"));
    }
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

void TestCommandLine::codesWithoutANameAtATerminal()
{
    // script(1) gives the program a terminal as its standard input.
    QProcess process;
    // script -q runs the command quietly on a terminal, -e passes on its exit status, and the
    // program's messages come back through script's own standard output.
    process.start("script",
                  {"-qec", qEnvironmentVariable("TESSARON_BINARY") + " --codes", "/dev/null"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().contains("needs at least one NAME"));
}

void TestCommandLine::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("language");
    using A = CommandLineRequest::Action;
    // The value is matched without regard to case and is kept in small letters; the "=" form works
    // as well; a second --language or an unknown value is refused and leaves the language empty.
    QTest::newRow("english") << QStringList{"--language", "english"} << int(A::SetLanguage)
                             << "english";
    QTest::newRow("English") << QStringList{"--language", "English"} << int(A::SetLanguage)
                             << "english";
    QTest::newRow("SPANISH") << QStringList{"--language=SPANISH"} << int(A::SetLanguage)
                             << "spanish";
    QTest::newRow("given twice") << QStringList{"--language", "english", "--language", "english"}
                                 << int(A::Refused) << "";
    QTest::newRow("Angles") << QStringList{"--language", "Angles"} << int(A::Refused) << "";
}

void TestCommandLine::languageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, language);
    // parseCommandLine takes the whole argument list, the program's name first, as main receives
    // it.
    const CommandLineRequest request = parseCommandLine(QStringList{"tessaron"} + arguments);
    QCOMPARE(int(request.action), action);
    QCOMPARE(request.language, language);
}

void TestCommandLine::deadDisplayIsSaidInOneLine_data()
{
    // The environment's displays ("-" for unset), and what the program says.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("said");
    // The messages expected for the two dead displays, each one line with the value as set.
    const QString x11 =
        QStringLiteral("tessaron: the display named in DISPLAY (\":12345\") cannot be opened.\n");
    const QString wl = QStringLiteral("tessaron: the Wayland display named in WAYLAND_DISPLAY "
                                      "(\"tessaron-nobody-listens\") cannot be opened.\n");
    QTest::newRow("X11") << ":12345"
                         << "-"
                         << "-" << x11;
    // A Wayland session with no X server: Wayland is used, and named.
    QTest::newRow("Wayland alone") << "-"
                                   << "tessaron-nobody-listens"
                                   << "-" << wl;
    // With both displays set, QT_QPA_PLATFORM decides which one is tried and then named.
    QTest::newRow("Wayland asked for") << ":12345"
                                       << "tessaron-nobody-listens"
                                       << "wayland" << wl;
    QTest::newRow("X11 asked for") << ":12345"
                                   << "tessaron-nobody-listens"
                                   << "xcb" << x11;
    // An escape in WAYLAND_DISPLAY is shown as \x1b, never sent to the terminal.
    QTest::newRow("escaped") << "-"
                             << "a\x1b[2Jb"
                             << "-"
                             << "tessaron: the Wayland display named in WAYLAND_DISPLAY "
                                "(\"a\\x1b[2Jb\") cannot be opened.\n";
}

void TestCommandLine::deadDisplayIsSaidInOneLine()
{
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(QString, said);
    // Holds no socket, so the display named in WAYLAND_DISPLAY cannot be reached there.
    QTemporaryDir runtime; // where Wayland sockets are looked for: an empty one
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // "-" removes the variable from the child's environment; any other value is set.
    const auto set = [&env](const QString &name, const QString &value) {
        if (value == u"-")
            env.remove(name);
        else
            env.insert(name, value);
    };
    set("DISPLAY", display); // no X server answers at :12345
    set("WAYLAND_DISPLAY", wayland);
    set("QT_QPA_PLATFORM", platform);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    // The child gets no XDG_SESSION_TYPE, whatever session the test itself runs in.
    env.remove("XDG_SESSION_TYPE");
    process.setProcessEnvironment(env);
    // No arguments, so the program starts its desktop.
    process.start(qEnvironmentVariable("TESSARON_BINARY"), {});
    QVERIFY(process.waitForFinished(20000));
    // A normal exit with status 1, not an abort, and standard error compared whole: nothing but
    // the expected lines.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), said);
}

void TestCommandLine::terminalText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("abc") << "abc";
    QTest::newRow("accented, valid UTF-8") << QByteArray("caf\xc3\xa9") << "café";
    QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x98\x80") << "😀";
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9") << R"(caf\xe9)";
    QTest::newRow("sequence cut short") << QByteArray("\xe2\x82") << R"(\xe2\x82)";
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << R"(\xc0\xaf)";
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << R"(\xed\xa0\x80)";
    QTest::newRow("controls") << QByteArray("\t\r\n\x7f\x01") << R"(\t\r\n\x7f\x01)";
    QTest::newRow("C1 control") << QByteArray("\xc2\x9b") << R"(\u{009b})";
    QTest::newRow("cut after 60") << QByteArray(61, 'a') << QString(60, u'a') + "...";
    QTest::newRow("60 kept whole") << QByteArray(60, 'a') << QString(60, u'a');
}

void TestCommandLine::terminalText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // The bytes are decoded first, so invalid UTF-8 reaches printable as decodeBytes leaves it.
    QCOMPARE(printable(decodeBytes(bytes)), shown);
}

void TestCommandLine::qtOwnOptionsStartTheDesktop_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    using A = CommandLineRequest::Action;
    // Options such as -platform and -style start the desktop and are not refused.
    QTest::newRow("-platform offscreen")
        << QStringList{"-platform", "offscreen"} << int(A::StartDesktop);
    QTest::newRow("-style=fusion -reverse")
        << QStringList{"-style=fusion", "-reverse"} << int(A::StartDesktop);
    // With --codes given, --platform and its value are still taken as options, and the names hold
    // only "abc".
    QTest::newRow("--platform with codes")
        << QStringList{"--platform", "offscreen", "--codes", "abc"} << int(A::Codes);
    QTest::newRow("names after --codes are names")
        << QStringList{"--codes", "-name"} << int(A::Codes);
    // An option close to one of those is refused all the same.
    QTest::newRow("a typo is still refused") << QStringList{"--platfrom", "x"} << int(A::Refused);
}

void TestCommandLine::qtOwnOptionsStartTheDesktop()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    const CommandLineRequest request = parseCommandLine(QStringList{"tessaron"} + arguments);
    QCOMPARE(int(request.action), action);
    // Only rows that code names are checked for names, which must be just the last argument.
    if (request.action == CommandLineRequest::Action::Codes)
        QCOMPARE(request.names, QStringList{arguments.last()});
}

void TestCommandLine::commandsRunInProcess()
{
    QTemporaryDir config;
    // The settings file is then written in the temporary folder, where the test looks for
    // tessaron.ini.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const auto run = [](const QStringList &arguments, QByteArray *out, QByteArray *err) {
        QTemporaryFile outFile;
        QTemporaryFile errFile;
        if (!outFile.open() || !errFile.open())
            return -1;
        // -1 stands in for standard input, and the other two are duplicates, so the temporary
        // files keep their own descriptors open to be read back.
        const int status = runCommand(parseCommandLine(QStringList{"tessaron"} + arguments),
                                      QCoreApplication::applicationDirPath(),
                                      {-1, ::dup(outFile.handle()), ::dup(errFile.handle())});
        // The descriptors were duplicated: the files' offsets moved with them.
        *out = outFile.seek(0) ? outFile.readAll() : QByteArray();
        *err = errFile.seek(0) ? errFile.readAll() : QByteArray();
        return status;
    };
    QByteArray out;
    QByteArray err;
    QCOMPARE(run({"--codes", "abc"}, &out, &err), 0);
    QVERIFY(out.startsWith("r\trmt\thttp://www.tessaron-abc-rmt.com\nc\tcto\t"));
    // A refused name writes nothing to the output, only its one-line refusal, and returns 2.
    QCOMPARE(run({"--codes", "a b"}, &out, &err), 2);
    QCOMPARE(out, QByteArray());
    QVERIFY(err.startsWith("tessaron: \"a b\" refused: character 2 (U+0020) is not allowed"));

    QCOMPARE(run({"--language", "english"}, &out, &err), 0);
    QFile written(config.filePath("tessaron.ini"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file written by --language holds the entry for the language that was chosen.
    QVERIFY(written.readAll().contains("Inici=Angles"));
    // A settings file that cannot be read back is never overwritten, and it is said.
    QVERIFY(written.remove());
    // A folder in place of the settings file makes the write fail: status 1 and a message naming
    // the path.
    QVERIFY(QDir(config.path()).mkdir("tessaron.ini"));
    QCOMPARE(run({"--language", "spanish"}, &out, &err), 1);
    QVERIFY2(err.startsWith("tessaron: cannot write the settings file " +
                            config.filePath("tessaron.ini").toUtf8() + ": "),
             err.constData());
    // Unset at the end, so the tests after this one see the usual environment.
    qunsetenv("XDG_CONFIG_HOME");
}

void TestCommandLine::aFailedWriteIsSaid_data()
{
    // Each row is a command whose output is sent to /dev/full, with the input it reads.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("codes") << "--codes abc" << QByteArray();
    QTest::newRow("codes from input") << "--codes -" << QByteArray("abc\nxyz\n");
    QTest::newRow("help") << "--help" << QByteArray();
    QTest::newRow("version") << "--version" << QByteArray();
    // The build's own store stands beside the program: an empty one still has a head.
    QTest::newRow("csv") << "--favourites csv" << QByteArray();
    QTest::newRow("html") << "--favourites html" << QByteArray();
}

void TestCommandLine::aFailedWriteIsSaid()
{
    QFETCH(QString, arguments);
    QFETCH(QByteArray, input);
    QProcess process;
    // Every write to /dev/full fails with ENOSPC, which the program must report on one line with
    // status 1.
    process.start("sh", {"-c", "exec \"$0\" " + arguments + " > /dev/full",
                         qEnvironmentVariable("TESSARON_BINARY")});
    QVERIFY(process.waitForStarted(20000));
    // The names for the row that reads its input; the other rows get an empty input that is closed
    // at once.
    process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("tessaron: cannot write standard output: No space left on device\n"));
}

void TestCommandLine::aClosedPipeEndsQuietly_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::newRow("codes from input") << "--codes -";
    QTest::newRow("csv") << "--favourites csv";
    QTest::newRow("html") << "--favourites html";
}

void TestCommandLine::aClosedPipeEndsQuietly()
{
    QFETCH(QString, arguments);
    // A copy of the program beside a store with more rows than a pipe holds.
    QTemporaryDir programDir;
    const QString program = programDir.filePath("tessaron");
    // The program is copied so that it sits beside a store of its own.
    QVERIFY(copyProgramTo(program));
    const QString store = programDir.filePath("TESSARON.MDB");
    QVERIFY(createEmptyStore(store));
    {
        // The writer is destroyed at the end of this block, before the program is started.
        FavouritesCursor writer;
        writer.open(store);
        // 2000 rows make more output than a pipe holds, so the program is still writing when the
        // reader goes.
        for (int i = 0; i < 2000; ++i) {
            const QString name = QStringLiteral("name%1").arg(i);
            writer.add(spelledAddress(Family::R, name), name, "r");
        }
    }
    // The reader takes one line and goes; the program must end with SIGPIPE's
    // status and say nothing.
    QProcess process;
    // The program reads up to 100000 lines of "abc", its errors go to a file beside it, and head
    // takes one line and exits; PIPESTATUS[2] is the program's own status.
    process.start("bash", {"-c",
                           "yes abc | head -n 100000 | \"$0\" " + arguments +
                               " 2>\"$0.err\" | head -n 1 > /dev/null; echo ${PIPESTATUS[2]}",
                           program});
    QVERIFY(process.waitForFinished(20000));
    // 141 is 128 plus 13, the number of SIGPIPE: the program was ended by the signal.
    QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("141"));
    QFile err(program + ".err");
    QVERIFY(err.open(QIODevice::ReadOnly));
    // Nothing was written on standard error, not even about the closed pipe.
    QCOMPARE(err.readAll(), QByteArray());
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
