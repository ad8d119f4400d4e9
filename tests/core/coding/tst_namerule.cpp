// One table of names through every place that decides whether a name is kept: the
// window's name entry, `--codes NAME`, `--codes -` (its byte path and its text
// path), and the rule a stored row must follow. A place that held a looser copy of
// the rule (a leading hyphen let through, a capital stored) fails here.
#include "core/cli/codelines.h"
#include "core/cli/codestream.h"
#include "core/cli/commandline.h"
#include "core/cli/runcommand.h"
#include "core/cli/transferwords.h"
#include "core/coding/addresses.h"
#include "core/coding/figurecoding.h"
#include "core/coding/namecheck.h"
#include "core/models/nameentry.h"
#include "core/store/emptystore.h"
#include "core/store/favouriterow.h"
#include "core/store/favouritescursor.h"
#include "core/store/favouritesstore.h"
#include "core/transfer/favouritesimport.h"
#include "core/transfer/figurelink.h"
#include "core/transfer/outputsink.h"
#include "support/fakedesktop.h"
#include "support/storehelper.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

using namespace tessaron;

namespace {

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `command` with `input` on its standard input and files for its outputs.
template <typename Command> Outcome capture(const QByteArray &input, Command command)
{
    QTemporaryFile in;
    QTemporaryFile out;
    QTemporaryFile err;
    if (!in.open() || !out.open() || !err.open() || in.write(input) != input.size() ||
        !in.flush() || !in.seek(0))
        return {};
    Outcome outcome;
    outcome.status = command(::dup(in.handle()), ::dup(out.handle()), ::dup(err.handle()));
    outcome.out = out.seek(0) ? out.readAll() : QByteArray();
    outcome.err = err.seek(0) ? err.readAll() : QByteArray();
    return outcome;
}

// The four lines the command line prints for a kept name, in lower case.
QByteArray codeLines(const QString &lowerName)
{
    QByteArray lines;
    for (Family family : kFamilies) {
        const QString code = figureCode(family, lowerName);
        lines +=
            (familyLetter(family) + u'\t' + code + u'\t' + figureAddress(lowerName, code) + u'\n')
                .toUtf8();
    }
    return lines;
}

} // namespace

class TestNameRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPlaceKeepsTheSameNames_data();
    void everyPlaceKeepsTheSameNames();
    void theStreamsOwnCheckKeepsEveryByteAsTheRule();
    void everyBuildAndParseOfAFigureAddressAgrees_data();
    void everyBuildAndParseOfAFigureAddressAgrees();
};

void TestNameRule::everyPlaceKeepsTheSameNames_data()
{
    QTest::addColumn<QByteArray>("utf8"); // the name as bytes, as a file or a pipe holds it
    QTest::addColumn<bool>("kept");
    const auto row = [](const char *title, const QByteArray &name, bool kept) {
        QTest::newRow(title) << name << kept;
    };
    row("letters", "abc", true);
    row("one character", "a", true);
    row("digits first", "0abc", true);
    row("a hyphen inside", "a-b", true);
    row("two hyphens inside", "a--b", true);
    row("a hyphen last", "abc-", true);
    row("capitals, kept as small letters", "AbC", true);
    row("40 characters", QByteArray(40, 'a'), true);
    row("40 characters, capitals", QByteArray(40, 'Z'), true);
    row("empty", "", false);
    row("a hyphen first", "-abc", false);
    row("only a hyphen", "-", false);
    row("a hyphen first, then capitals", "-ABC", false);
    row("41 characters", QByteArray(41, 'a'), false);
    row("a space", "a b", false);
    row("an underscore", "a_b", false);
    row("a dot", "a.b", false);
    row("an accented letter", "caf\xc3\xa9", false);
    row("the Kelvin sign, which Unicode lowers to k", "\xe2\x84\xaa", false);
    row("a full-width letter", "\xef\xbd\x81", false);
    row("a letter beyond the first plane", "a\xf0\x9f\x98\x80", false);
    row("a NUL byte", QByteArray("a\0b", 3), false);
    row("an escape", "a\x1b[31m", false);
    row("a byte that is not UTF-8", "ab\xff", false);
    row("a tab", "a\tb", false);
}

void TestNameRule::everyPlaceKeepsTheSameNames()
{
    QFETCH(QByteArray, utf8);
    QFETCH(bool, kept);
    const QString name = QString::fromUtf8(utf8);
    const QString lower = asciiLowerText(name);

    // The rule itself, over its two views.
    QCOMPARE(
        isKeptName(std::string_view(utf8.constData(), std::size_t(utf8.size())), Capitals::Allowed),
        kept);
    QCOMPARE(isKeptName(name, Capitals::Allowed), kept);

    // The window's name entry: a kept name is taken as typed, without a message.
    FakeDesktop desktop;
    QObject window;
    NameEntry entry(Lang::English, CheckWindow::Main, desktop, &window);
    entry.check(name);
    QCOMPARE(desktop.messages.isEmpty() && !entry.name().isEmpty(), kept);
    if (kept)
        QCOMPARE(entry.name(), lower);

    // `--codes NAME`, as the command line parses and runs it ("-" alone there means
    // the names come from standard input).
    const Outcome given = capture({}, [&](int in, int out, int err) {
        return runCommand(parseCommandLine({"tessaron", "--codes", name}), QString(),
                          {in, out, err});
    });
    if (name != u"-") {
        QCOMPARE(given.status, kept ? 0 : 2);
        QCOMPARE(given.out, kept ? codeLines(lower) : QByteArray());
    }

    // `--codes -`: the name alone, and after a plain name so that it is read from
    // the middle of the buffer, with a line feed and with the Windows line end.
    for (const bool afterAName : {false, true}) {
        const QByteArray input = afterAName ? "abc\n" + utf8 + "\r\n" : utf8 + '\n';
        const Outcome streamed = capture(input, streamCodes);
        QCOMPARE(streamed.status, kept ? 0 : 2);
        const QByteArray before = afterAName ? codeLines("abc") : QByteArray();
        QCOMPARE(streamed.out, before + (kept ? codeLines(lower) : QByteArray()));
        QCOMPARE(streamed.err.isEmpty(), kept);
    }

    // A stored row: the lower-case name with its address is well formed; the name
    // as typed, capitals and all, is not.
    for (Family family : kFamilies) {
        const QString address = figureAddress(lower, figureCode(family, lower));
        QCOMPARE(rowFault(lower, familyLetter(family), address) == RowFault::None, kept);
        if (lower != name)
            QCOMPARE(rowFault(name, familyLetter(family), address), RowFault::Name);
    }

    // The import of the program's CSV: the row of the lower-case name enters the
    // store when the name is kept, and the name as typed, capitals and all, never.
    const QString address = figureAddress(lower, figureCode(Family::T, lower));
    const QByteArray lowerRow = (address + u',').toUtf8() + lower.toUtf8() + ",t\r\n";
    const QByteArray typedRow = (address + u',').toUtf8() + utf8 + ",t\r\n";
    for (const QByteArray &row : {lowerRow, typedRow}) {
        QTemporaryDir programDir;
        const QString storePath = programDir.filePath("TESSARON.MDB");
        QVERIFY(createEmptyStore(storePath));
        const Outcome imported =
            capture("address,name,family\r\n" + row, [&](int in, int out, int err) {
                FavouritesStore store(programDir.path());
                OutputSink errors(err, QStringLiteral("standard error"));
                const int status = importForTerminal(QStringLiteral("-"), in, store, errors).status;
                ::close(in);
                ::close(out);
                return errors.finish() ? status : -1;
            });
        const bool enters = kept && (row == lowerRow || lower == name);
        QCOMPARE(imported.status == 0, enters);
        QCOMPARE(storedRows(storePath),
                 enters ? QStringList{address + u'|' + lower + QStringLiteral("|t")}
                        : QStringList());
    }
}

// The stream of names checks each byte with a table of its own while it codes the
// name: every byte, first, inside and last, at the lengths around the bounds, is
// kept by it exactly when the rule keeps it, and coded as the rule's name.
void TestNameRule::theStreamsOwnCheckKeepsEveryByteAsTheRule()
{
    std::array<char, kCodeLinesRoom> room{};
    for (int byte = 0; byte < 256; ++byte) {
        for (const qsizetype length : {1, 2, 3, 39, 40, 41}) {
            for (const qsizetype at : {qsizetype(0), length / 2, length - 1}) {
                QByteArray name(length, 'k');
                name[at] = char(byte);
                const std::string_view bytes(name.constData(), std::size_t(name.size()));
                const bool kept = isKeptName(bytes, Capitals::Allowed);
                const char *const end = writeKeptNameLines(room.data(), bytes);
                QVERIFY2((end != nullptr) == kept,
                         qPrintable(
                             QStringLiteral("byte %1 at %2 of %3").arg(byte).arg(at).arg(length)));
                if (kept) {
                    const QByteArray lines(room.data(), end - room.data());
                    QCOMPARE(lines, codeLines(asciiLowerText(QString::fromLatin1(name))));
                }
            }
        }
    }
}

void TestNameRule::everyBuildAndParseOfAFigureAddressAgrees_data()
{
    QTest::addColumn<QByteArray>("href");
    QTest::addColumn<int>("kind");    // how the link is read
    QTest::addColumn<bool>("stored"); // the row it names is one this program writes
    const int figure = int(FigureLink::Kind::Figure);
    QTest::newRow("well formed") << QByteArray("http://www.tessaron-abc-rmt.com") << figure << true;
    QTest::newRow("a front page's slash")
        << QByteArray("http://www.tessaron-abc-rmt.com/") << figure << true;
    QTest::newRow("capitals") << QByteArray("HTTP://WWW.TESSARON-ABC-RMT.COM") << figure << true;
    QTest::newRow("https") << QByteArray("https://www.tessaron-abc-rmt.com/") << figure << true;
    QTest::newRow("a foreign family")
        << QByteArray("http://www.tessaron-abc-xmt.com") << figure << false;
    QTest::newRow("a wrong code") << QByteArray("http://www.tessaron-abc-rzz.com") << figure
                                  << false;
    QTest::newRow("not .com") << QByteArray("http://www.tessaron-abc-rmt.org") << figure << false;
    QTest::newRow("a path after .com") << QByteArray("http://www.tessaron-abc-rmt.com/?ref=1")
                                       << int(FigureLink::Kind::MoreAfter) << false;
    QTest::newRow("a port") << QByteArray("http://www.tessaron-abc-rmt.com:8080/")
                            << int(FigureLink::Kind::MoreAfter) << false;
    QTest::newRow("no www.") << QByteArray("http://tessaron-abc-rmt.com/")
                             << int(FigureLink::Kind::WithoutWww) << false;
    QTest::newRow("another site") << QByteArray("http://www.example.com/")
                                  << int(FigureLink::Kind::OtherPage) << false;
    QTest::newRow("another scheme") << QByteArray("ftp://www.tessaron-abc-rmt.com")
                                    << int(FigureLink::Kind::OtherPage) << false;
}

// The figure address is formed in one place and read in two (strictly for a
// stored row, leniently for a link): each form agrees with the others, and a
// link in any letter case or scheme names the row in the program's own form.
void TestNameRule::everyBuildAndParseOfAFigureAddressAgrees()
{
    QFETCH(QByteArray, href);
    QFETCH(int, kind);
    QFETCH(bool, stored);
    const FigureLink link = readFigureLink({href.constData(), std::size_t(href.size())});
    QCOMPARE(int(link.kind), kind);
    if (link.kind != FigureLink::Kind::Figure)
        return;
    const auto view = [](const QByteArray &bytes) {
        return std::string_view(bytes.constData(), std::size_t(bytes.size()));
    };
    QCOMPARE(rowFault(view(link.name), view(link.family), view(link.address)) == RowFault::None,
             stored);
    if (!stored)
        return;
    // What the link names is exactly what each builder forms for its name and code.
    const QString address = QString::fromLatin1(link.address);
    QCOMPARE(address, QStringLiteral("http://www.tessaron-abc-rmt.com"));
    QCOMPARE(figureAddress("abc", "rmt"), address);
    QCOMPARE(registerAddress("abc", "rmt"), address.sliced(7));
    QByteArray lines;
    appendCodeLines(lines, "abc");
    QVERIFY2(lines.startsWith("r\trmt\t" + address.toLatin1() + "\n"), lines.constData());
}

QTEST_GUILESS_MAIN(TestNameRule)
#include "tst_namerule.moc"
