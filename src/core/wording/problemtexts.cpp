/*
 * Turns a Problem, a LeftOutRow or a RowFault into a sentence in a twin's language. A Problem's
 * cause is looked up in a table of paired patterns. Its %1 is filled with the system's words, %2
 * with its line and %3 with its limit. The system's words are a Spanish rendering of a known
 * errno, or else the problem's detail. problemText puts the path in front, and storeOpenText adds
 * the store's heading above that. Left-out rows are worded from their source and their fault, and
 * storeTexts keeps the store's headings in two statics.
 */
#include "core/wording/problemtexts.h"

#include "core/text/printable.h"
#include "core/transfer/transferreport.h"

#include <array>
#include <cerrno>

namespace tessaron {

namespace {

// One row of the cause table: the cause and its two UTF-8 patterns, decoded through fromUtf8 once
// one is picked.
struct CauseText {
    Cause cause;
    const char *spanish;
    const char *english;
};

// %1 in a text stands for the system's own words, %2 for a line, %3 for a limit.
constexpr std::array<CauseText, 29> kCauses{{
    {Cause::Missing, "el archivo no existe", "the file does not exist"},
    {Cause::NotAFile, "no es un archivo", "it is not a file"},
    {Cause::NotADatabase, "no es una base de datos", "it is not a database"},
    {Cause::NoTable, "no contiene la tabla AdrecaFig", "it holds no table AdrecaFig"},
    {Cause::ReadOnly, "es de solo lectura", "it is read-only"},
    {Cause::Locked, "otro programa la tiene bloqueada", "another program has locked it"},
    {Cause::DiskFull, "el disco está lleno", "the disk is full"},
    {Cause::NotMade, "no se ha podido crear (%1)", "it could not be made (%1)"},
    {Cause::BrokenLink, "es un enlace a %1, que no existe",
     "it is a link to %1, which does not exist"},
    {Cause::LinkLoop, "es un enlace que vuelve sobre sí mismo",
     "it is a link that leads back to itself"},
    {Cause::StoreOther, "%1", "%1"},
    {Cause::CannotRead, "no se puede leer: %1", "it cannot be read: %1"},
    {Cause::Empty, "está vacío", "it is empty"},
    {Cause::NotFavourites,
     "no es un archivo de favoritos: no empieza ni por la línea address,name,family (o "
     "address;name;family) ni por <!DOCTYPE NETSCAPE-Bookmark-file-1>, en UTF-8 o en UTF-16 con "
     "su marca de orden de bytes",
     "it is not a file of favourites: it begins neither with the line address,name,family (or "
     "address;name;family) nor with <!DOCTYPE NETSCAPE-Bookmark-file-1>, in UTF-8, or in UTF-16 "
     "with its byte-order mark"},
    {Cause::LineTooLong, "la línea %2 tiene más de %3 bytes", "line %2 is longer than %3 bytes"},
    {Cause::QuoteUnclosed, "el campo entre comillas que empieza en la línea %2 no se cierra nunca",
     "the quoted field begun on line %2 is never closed"},
    {Cause::TagTooLong, "la etiqueta que empieza en la línea %2 tiene más de %3 bytes",
     "the tag begun on line %2 is longer than %3 bytes"},
    {Cause::ChangedWhileRead,
     "ha cambiado mientras se leía (otro programa lo estaba escribiendo o recortando)",
     "it changed while it was read (another program was writing or cutting it)"},
    {Cause::NotAHelpFile, "tiene más de %3 bytes: no es un archivo de ayuda",
     "it is larger than %3 bytes: it is not a help file"},
    {Cause::IsFolder, "es una carpeta", "it is a directory"},
    {Cause::NotRegular, "no es un archivo normal", "it is not a regular file"},
    {Cause::TooLarge, "tiene más de %3 bytes, más de lo que contiene un archivo de configuración",
     "it is larger than %3 bytes, more than a settings file holds"},
    {Cause::Utf16WithoutMark,
     "parece UTF-16 sin marca de orden de bytes, que no se lee (un archivo UTF-16 empieza con "
     "una)",
     "it looks like UTF-16 without a byte-order mark, which is not read (a UTF-16 file begins "
     "with one)"},
    {Cause::WouldBreakLines, "la sección, la clave o el valor cambiarían las líneas del archivo",
     "the section, key or value would change the file's lines"},
    {Cause::Latin1CannotHold, "el archivo está en Latin-1, que no puede contener la línea nueva",
     "the file is in Latin-1, which cannot hold the new line"},
    {Cause::FolderNotMade, "no se puede crear su carpeta %1", "its folder %1 cannot be made"},
    {Cause::CannotWrite, "no se puede escribir: %1", "it cannot be written: %1"},
    {Cause::SystemWords, "%1", "%1"},
    {Cause::Stopped, "se ha interrumpido", "it was stopped"},
}};

// An errno value and its Spanish words; only systemWords reads these, and only for the Spanish
// twin.
struct ErrorText {
    int error;
    const char *spanish;
};

// The system errors a person meets reading or writing a file, in Spanish; the
// English twin keeps the system's own words, which are English already.
constexpr std::array<ErrorText, 9> kErrors{{
    {ENOENT, "el archivo no existe"},
    {EACCES, "no tiene permiso"},
    {EPERM, "no tiene permiso"},
    {EISDIR, "es una carpeta"},
    {ENOTDIR, "una parte de la ruta no es una carpeta"},
    {ENOSPC, "el disco está lleno"},
    {EROFS, "el sistema de archivos es de solo lectura"},
    {EIO, "error de entrada/salida"},
    {ENAMETOOLONG, "el nombre es demasiado largo"},
}};

// For the Spanish twin, scans kErrors for problem.error and returns the first match, so EACCES and
// EPERM both read "no tiene permiso". An English twin, or an errno that is not listed, gets
// problem.detail unchanged.
QString systemWords(Lang lang, const Problem &problem)
{
    if (lang == Lang::Spanish) {
        for (const ErrorText &text : kErrors) {
            if (text.error == problem.error)
                return QString::fromUtf8(text.spanish);
        }
    }
    return problem.detail;
}

// `pattern` with %1, %2 and %3 filled in one pass: the system's words may hold
// a "%2" of their own.
QString filled(const QString &pattern, const QString &words, qint64 line, qint64 limit)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // At the last character next is a null QChar, which is below '1', so a trailing % is
        // copied as it is; so are %0 and %4.
        const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
        if (c != u'%' || next < u'1' || next > u'3') {
            text += c;
            continue;
        }
        text += next == u'1' ? words : QString::number(next == u'2' ? line : limit);
        // Skips the digit just used so that it is not copied as text.
        ++i;
    }
    return text;
}

// Row-fault wordings, Spanish then English. rowFaultText finds a row by the fault's value minus
// one, so it relies on the RowFault values after None being 1, 2 and 3 in this row order.
const char *const kRowFaults[3][2] = {
    {"el nombre no es de 1 a 40 letras minúsculas, cifras y guiones",
     "the name is not one of 1 to 40 small letters, digits and hyphens"},
    {"la familia no es r, c, t ni p", "the family is not r, c, t or p"},
    {"la dirección no es la que se forma con el nombre y la familia",
     "the address is not the one formed from the name and the family"},
};

// Picks the pattern for the language and decodes it as UTF-8, which the Spanish accented letters
// need.
QString fromUtf8(Lang lang, const char *spanish, const char *english)
{
    return QString::fromUtf8(lang == Lang::Spanish ? spanish : english);
}

} // namespace

QString causeText(Lang lang, const Problem &problem)
{
    for (const CauseText &text : kCauses) {
        if (text.cause == problem.cause)
            return filled(fromUtf8(lang, text.spanish, text.english), systemWords(lang, problem),
                          problem.line, problem.limit);
    }
    return problem.detail;
}

// The path, a colon and a space, then the cause; a Missing problem for favs.csv reads "favs.csv:
// the file does not exist" in English.
QString problemText(Lang lang, const Problem &problem)
{
    return problem.path + QStringLiteral(": ") + causeText(lang, problem);
}

// The store's failure heading on its own line, then the path and cause. A third line naming the
// template store is added only when problem.missingTemplate is not empty.
QString storeOpenText(Lang lang, const Problem &problem)
{
    const StoreTexts &texts = storeTexts(lang);
    QString text = texts.openFailed + u'\n' + problemText(lang, problem);
    if (!problem.missingTemplate.isEmpty())
        text += u'\n' + texts.templateMissing.arg(problem.missingTemplate);
    return text;
}

QString rowFaultText(Lang lang, RowFault fault)
{
    // RowFault::None has no wording and yields an empty string, which also keeps the index below
    // from reaching -1.
    if (fault == RowFault::None)
        return {};
    const auto &words = kRowFaults[int(fault) - 1];
    return fromUtf8(lang, words[0], words[1]);
}

QString leftOutRowText(Lang lang, const LeftOutRow &row)
{
    const bool es = lang == Lang::Spanish;
    if (row.from == LeftOutRow::From::CsvLine && row.fields != 3) {
        return (es ? QStringLiteral("línea %1, que tiene %2 campos, no los 3 de "
                                    "address,name,family")
                   : QStringLiteral("line %1, which has %2 fields, not the 3 of "
                                    "address,name,family"))
            .arg(row.line)
            .arg(row.fields);
    }
    // The line is turned into a string first so that the multi-argument arg fills %1 and %2 in one
    // pass, and text in the quoted address cannot be taken for a marker.
    if (row.link == LeftOutRow::LinkFault::WithoutWww)
        return (es ? QStringLiteral("el enlace de la línea %1, una dirección de figura sin "
                                    "\"www.\": %2")
                   : QStringLiteral("the link on line %1, a figure address without \"www.\": %2"))
            .arg(QString::number(row.line), quotedBytes(row.address));
    // The same one-pass fill with three arguments: the line, what follows the figure address, then
    // the address.
    if (row.link == LeftOutRow::LinkFault::MoreAfter)
        return (es ? QStringLiteral("el enlace de la línea %1, una dirección de figura con algo "
                                    "más detrás, %2: %3")
                   : QStringLiteral("the link on line %1, a figure address with more after it, "
                                    "%2: %3"))
            .arg(QString::number(row.line), quotedBytes(row.more), quotedBytes(row.address));
    QString what;
    // The source picks the opening phrase; only the CSV and bookmark openings carry a line number.
    switch (row.from) {
    case LeftOutRow::From::Store:
        what = es ? QStringLiteral("una fila que este programa no escribió")
                  : QStringLiteral("a row this program did not write");
        break;
    case LeftOutRow::From::CsvLine:
        what = (es ? QStringLiteral("línea %1, una fila que este programa no escribiría")
                   : QStringLiteral("line %1, a row this program would not write"))
                   .arg(row.line);
        break;
    case LeftOutRow::From::Bookmark:
        what = (es ? QStringLiteral("el enlace de la línea %1, una dirección de figura que este "
                                    "programa no escribiría")
                   : QStringLiteral("the link on line %1, a figure address this program would "
                                    "not write"))
                   .arg(row.line);
        break;
    }
    // In one pass: a field may hold "%2" itself.
    return (es ? QStringLiteral("%1 (%2): nombre %3, familia %4, dirección %5")
               : QStringLiteral("%1 (%2): name %3, family %4, address %5"))
        .arg(what, rowFaultText(lang, row.fault), quotedBytes(row.name), quotedBytes(row.family),
             quotedBytes(row.address));
}

// The store's headings in each language, braced in StoreTexts's field order; storeOpenText reads
// openFailed and templateMissing from here.
const StoreTexts &storeTexts(Lang lang)
{
    static const StoreTexts spanish{
        QStringLiteral("No se ha podido abrir la base de datos de favoritos."),
        QStringLiteral(
            "Tampoco se encuentra la base de datos vacía que se instala con el programa: %1"),
        QStringLiteral("tampoco está la base de datos vacía de la que se crea: %1"),
        QStringLiteral("No se han podido escribir los favoritos:"),
        QStringLiteral("No se han podido leer los favoritos:")};
    static const StoreTexts english{
        QStringLiteral("The favorites database could not be opened."),
        QStringLiteral("Nor can the empty database installed with the program be found: %1"),
        QStringLiteral("nor is the empty store it is made from there: %1"),
        QStringLiteral("The favorites could not be written:"),
        QStringLiteral("The favorites could not be read:")};
    return lang == Lang::Spanish ? spanish : english;
}

} // namespace tessaron
