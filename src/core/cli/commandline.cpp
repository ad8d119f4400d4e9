/*
 * Turns the program's arguments into one CommandLineRequest in two passes. parseArguments drops
 * Qt's own options, splits off every word after --codes as a name, and lets QCommandLineParser
 * read the rest into a ParsedArguments. checkArguments then counts the actions given, refuses more
 * than one, checks each action's values and positional words, and fills the request. Every refusal
 * carries its reason followed by the usage line.
 */
#include "core/cli/commandline.h"

#include "core/coding/characters.h"
#include "core/coding/namecheck.h"
#include "core/text/printable.h"
#include "core/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace tessaron {

namespace {

// Qt's own options (-platform, -style, ...), which QApplication takes for itself.
QStringList withoutQtOptions(const QStringList &arguments)
{
    // Options that take a value are dropped together with the next word, unless the value follows
    // an '='. For example, "-platform offscreen" drops two words, while "--style=fusion" drops
    // one.
    static const QStringList withValue{
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("style"),
        QStringLiteral("stylesheet"),      QStringLiteral("session"),
        QStringLiteral("display"),         QStringLiteral("geometry"),
        QStringLiteral("title"),           QStringLiteral("name")};
    // Flags have no value and are dropped alone.
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("sync")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // From "--" or "--codes" onward nothing is dropped, so a name such as "-style" still
        // reaches the name check.
        if (arg == u"--" || arg == u"--codes") {
            kept << arguments.mid(i); // names follow, whatever they look like
            break;
        }
        // Index 0, the program name, is always kept, and so is any word without a leading hyphen.
        if (i == 0 || !arg.startsWith(u'-')) {
            kept << arg;
            continue;
        }
        // One or two leading hyphens are stripped, so -platform and --platform match the same
        // entry.
        QString name = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool inlineValue = equals >= 0;
        if (inlineValue)
            name.truncate(equals);
        if (withValue.contains(name)) {
            if (!inlineValue)
                ++i; // its value
        } else if (!flags.contains(name) && !name.startsWith(QStringLiteral("qmljsdebugger"))) {
            kept << arg;
        }
    }
    return kept;
}

const QString kUsage =
    QStringLiteral("Usage: tessaron [--codes NAME... | --codes - | --favourites csv|html | "
                   "--import FILE | --language english|spanish | --help | --version]");

// What the words say, before anything of it is checked.
struct ParsedArguments {
    QString error; // the parser's complaint; empty when the words could be read
    QString helpText;
    bool help = false;
    bool version = false;
    bool codes = false;
    bool language = false;
    QStringList languageValues;
    QStringList favouritesFormats;
    QStringList importFiles;
    QStringList positional;
};

ParsedArguments parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Codes internet names by geometric figure. Without options it starts the "
                       "desktop program. See tessaron(1) for more."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and exits."));
    const QCommandLineOption codes(
        QStringLiteral("codes"),
        QStringLiteral("Prints the four figure codes and figure addresses of each NAME, one line "
                       "per family: letter, tab, code, tab, address. With - (or no NAME and a "
                       "pipe), reads the names one a line from standard input and prints each "
                       "name's lines as it is read. Exit status 2 if a name is refused."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Sets the language the program starts in (english or spanish) and exits."),
        QStringLiteral("english|spanish"));
    const QCommandLineOption favourites(
        QStringLiteral("favourites"),
        QStringLiteral("Prints the saved favourites as CSV, or as a bookmarks file browsers "
                       "import (html), and exits."),
        QStringLiteral("csv|html"));
    const QCommandLineOption import(
        QStringLiteral("import"),
        QStringLiteral("Adds to the saved favourites those in FILE (- for standard input): this "
                       "program's CSV or a bookmarks file of any browser. Addresses already saved "
                       "and rows this program would not write are left out; all or nothing. Exit "
                       "status: 0 all "
                       "taken, 1 some left out, 2 nothing imported."),
        QStringLiteral("FILE"));
    parser.addOptions({help, version, codes, language, favourites, import});
    parser.addPositionalArgument(QStringLiteral("NAME"),
                                 QStringLiteral("A domain name, with --codes; - for names from "
                                                "standard input."),
                                 QStringLiteral("[NAME...]"));

    // Every word after --codes is a name, even one that begins with a hyphen or is
    // "--": the check, not the option parser, is what refuses "-abc".
    QStringList words = withoutQtOptions(arguments);
    QStringList names;
    // Index 0 is the program name, so only a real --codes option counts, and indexOf finds the
    // first one. --codes itself stays in `words` so that the parser sets it. For example,
    // "tessaron --codes -x --" leaves words [tessaron, --codes] and names [-x, --].
    const qsizetype codesAt = words.indexOf(QStringLiteral("--codes"));
    if (codesAt > 0) {
        names = words.mid(codesAt + 1);
        words.resize(codesAt + 1);
    }

    ParsedArguments parsed;
    // When parsing fails, only the error is kept and every other field keeps its default.
    if (!parser.parse(words)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    // The parser names the program only when a QCoreApplication exists; it does not yet.
    parsed.helpText = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                QString::fromLatin1(kProgramName));
    parsed.help = parser.isSet(help);
    parsed.version = parser.isSet(version);
    parsed.codes = parser.isSet(codes);
    parsed.language = parser.isSet(language);
    parsed.languageValues = parser.values(language);
    parsed.favouritesFormats = parser.values(favourites);
    parsed.importFiles = parser.values(import);
    // The parser's positional words come before the names taken after --codes.
    parsed.positional = parser.positionalArguments() + names;
    return parsed;
}

CommandLineRequest refused(const QString &why)
{
    CommandLineRequest request;
    request.action = CommandLineRequest::Action::Refused;
    // A refusal message is the reason, a line feed, then the usage line.
    request.message = why + u'\n' + kUsage;
    return request;
}

// Which request the words make, and whether they make sense together.
CommandLineRequest checkArguments(const ParsedArguments &parsed, bool inputIsTerminal)
{
    // The parser's error quotes the user's word, so it goes through printable with kPathEchoLimit.
    if (!parsed.error.isEmpty()) // it quotes the word it could not read
        return refused(printable(parsed.error, kPathEchoLimit));
    // Each action given adds one. For example, --help --version counts 2 and is refused. A
    // repeated --favourites or --import counts once here and is refused in its own branch.
    const int actions = int(parsed.help) + int(parsed.version) + int(parsed.codes) +
                        int(parsed.language) + int(!parsed.favouritesFormats.isEmpty()) +
                        int(!parsed.importFiles.isEmpty());
    if (actions > 1)
        return refused(QStringLiteral("Only one of --codes, --favourites, --import, --language, "
                                      "--help and --version may be given."));

    CommandLineRequest request;
    // Since at most one action is set at this point, at most one branch applies.
    if (parsed.help) {
        request.action = CommandLineRequest::Action::Help;
        request.message = parsed.helpText;
    } else if (parsed.version) {
        request.action = CommandLineRequest::Action::Version;
        request.message =
            QStringLiteral("tessaron ") + QCoreApplication::applicationVersion() + u'\n';
    } else if (parsed.codes) {
        // Names come from standard input when the only word is "-", or when there are no words and
        // standard input is not a terminal, such as a pipe. "--codes - foo" is not read from
        // input: "-" and "foo" are both names, and the check then refuses "-".
        const bool fromInput = parsed.positional == QStringList{QStringLiteral("-")} ||
                               (parsed.positional.isEmpty() && !inputIsTerminal);
        // Without names, an interactive terminal gives nothing to read, so the request is refused.
        if (parsed.positional.isEmpty() && !fromInput)
            return refused(QStringLiteral("--codes needs at least one NAME, or - to read names "
                                          "from standard input."));
        request.action = CommandLineRequest::Action::Codes;
        request.namesFromInput = fromInput;
        if (!fromInput)
            request.names = parsed.positional;
    } else if (parsed.language) {
        // A repeated option such as --language english --language spanish is refused.
        if (parsed.languageValues.size() > 1)
            return refused(QStringLiteral("--language may be given once."));
        const QString value = parsed.languageValues.value(0);
        // Matched without regard to case, so "English" is accepted and stored as "english".
        const bool english = value.compare(u"english", Qt::CaseInsensitive) == 0;
        const bool spanish = value.compare(u"spanish", Qt::CaseInsensitive) == 0;
        if ((!english && !spanish) || !parsed.positional.isEmpty())
            return refused(QStringLiteral("--language takes english or spanish."));
        request.action = CommandLineRequest::Action::SetLanguage;
        request.language = english ? QStringLiteral("english") : QStringLiteral("spanish");
    } else if (!parsed.favouritesFormats.isEmpty()) {
        // Lower-cased before the test, so "HTML" is accepted as "html".
        const QString format = parsed.favouritesFormats.first().toLower();
        if (parsed.favouritesFormats.size() > 1 || (format != u"csv" && format != u"html") ||
            !parsed.positional.isEmpty())
            return refused(QStringLiteral("--favourites takes csv or html, once."));
        request.action = CommandLineRequest::Action::ExportFavourites;
        request.format = format;
    } else if (!parsed.importFiles.isEmpty()) {
        if (parsed.importFiles.size() > 1 || !parsed.positional.isEmpty())
            return refused(QStringLiteral("--import takes one FILE, or - for standard input."));
        request.action = CommandLineRequest::Action::ImportFavourites;
        request.file = parsed.importFiles.first();
    } else if (!parsed.positional.isEmpty()) {
        return refused(QStringLiteral("Unexpected argument \"%1\"; names are coded with --codes.")
                           .arg(printable(parsed.positional.first())));
    }
    // With no action and no words, the request comes back as it was default-constructed.
    return request;
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList &arguments, bool inputIsTerminal)
{
    // Reads the words first, then judges them, with inputIsTerminal only used for --codes without
    // names.
    return checkArguments(parseArguments(arguments), inputIsTerminal);
}

} // namespace tessaron
