/*
 * Reads and writes single values in a settings file through ProfileText, which keeps the file's
 * bytes and encoding. Each line is classified by parseLine as a section header, a key line or
 * anything else. A read walks to the first section of the asked name and stops at the next header.
 * A write finds the key in that section, or the section's last non-blank line, or neither. It then
 * replaces, inserts or appends a whole section, and writes the result through QSaveFile. Names and
 * values that would alter the file's line structure are refused before anything is read.
 */
#include "core/settings/ini.h"

#include "core/settings/profiletext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace tessaron {

namespace {

// Other covers blank lines, comments and lines with no usable '='; only Key lines carry a value.
struct IniLine {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    QString name; // section or key, trimmed
    QString value;
};

// An unclosed '[' still makes a section, named up to the line's end: "[abc" gives "abc". A line
// starting with ';', or whose '=' is missing or first, is Other.
IniLine parseLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    IniLine parsed;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        parsed.kind = IniLine::Kind::Section;
        // For "[ ab ]" close is 5, so mid(1, 4) gives " ab ", trimmed to "ab".
        parsed.name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return parsed;
    }
    if (trimmed.startsWith(u';'))
        return parsed;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals <= 0)
        return parsed;
    parsed.kind = IniLine::Kind::Key;
    parsed.name = trimmed.left(equals).trimmed();
    QString value = trimmed.mid(equals + 1).trimmed();
    // Quotes are dropped only when both ends hold the same kind: "'x'" gives x, while "\"x'" stays
    // as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    // The cut comes after unquoting, so a 300-character value reads back as its first 254.
    parsed.value = value.left(kMaxIniValueLength);
    return parsed;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line feed, carriage return or NUL would split or end the line when written back.
bool unsafe(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(u'\0'));
}

} // namespace

// Every read failure collapses into empty text, which looks the same as a missing key.
QString LlegirIni(const QString &section, const QString &key, const QString &file)
{
    const Expected<QString> value = readIniValue(section, key, file);
    return value ? *value : QString();
}

// Only a file that cannot be read is a problem; a missing section or key gives empty text.
Expected<QString> readIniValue(const QString &section, const QString &key, const QString &file)
{
    const Expected<ProfileText> text = ProfileText::read(file);
    if (!text)
        return text.error();
    bool inSection = false;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const IniLine parsed = parseLine(text->line(i));
        if (parsed.kind == IniLine::Kind::Section) {
            if (inSection)
                break; // the first section of that name is the one that counts
            // Here no matching section has been seen yet, so this header decides whether the
            // following keys are searched.
            inSection = sameName(parsed.name, section.trimmed());
        } else if (inSection && parsed.kind == IniLine::Kind::Key &&
                   sameName(parsed.name, key.trimmed())) {
            // The first matching key in the section wins; later duplicates are never seen.
            return parsed.value;
        }
    }
    return QString();
}

Expected<void> EscriureIni(const QString &section, const QString &key, const QString &value,
                           const QString &file)
{
    // Every problem from this write names the file it concerns.
    const auto fail = [&file](Cause cause, const QString &detail = {}) {
        return Problem{.cause = cause, .path = file, .detail = detail};
    };
    // Names are compared trimmed, as parseLine trims them on reading. A key starting with '[' or
    // ';' would read back as a section or a comment. A '=' in the key would move where the value
    // starts.
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    // A line break or a bracket would make the file say something else than asked.
    if (sectionName.isEmpty() || keyName.isEmpty() || unsafe(sectionName) || unsafe(keyName) ||
        unsafe(value) || sectionName.contains(u']') || keyName.contains(u'=') ||
        keyName.startsWith(u'[') || keyName.startsWith(u';'))
        return fail(Cause::WouldBreakLines);

    ProfileText text;
    const QFileInfo info(file);
    // A dangling link does not exist but is a link. It is still read, so ProfileText::read reports
    // it as a broken link. Otherwise the write would put a plain file in its place. With no file
    // at all, text stays an empty UTF-8 ProfileText.
    if (info.exists() || info.isSymLink()) {
        Expected<ProfileText> existing = ProfileText::read(file);
        if (!existing)
            return existing.error(); // never overwrite what could not be read
        text = std::move(*existing);
    }

    const QString newLine = keyName + u'=' + value;
    const QString sectionLine = u'[' + sectionName + u']';
    // In a Latin-1 file both lines must fit Latin-1, even when the section line will not be added;
    // otherwise nothing is written.
    if (!text.canHold(newLine) || !text.canHold(sectionLine))
        return fail(Cause::Latin1CannotHold);
    // sectionAt is the matching header and keyAt the matching key. lastOfSection is the section's
    // last non-blank line, where a new key goes.
    qsizetype sectionAt = -1;
    qsizetype lastOfSection = -1;
    qsizetype keyAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString line = text.line(i);
        const IniLine parsed = parseLine(line);
        if (parsed.kind == IniLine::Kind::Section) {
            // The next header ends the section found, so later sections of the same name are
            // ignored.
            if (sectionAt >= 0)
                break;
            if (sameName(parsed.name, sectionName))
                sectionAt = lastOfSection = i;
        } else if (sectionAt >= 0) {
            // Blank lines do not move lastOfSection. Take a header at 3, a key at 4, a blank at 5
            // and the next header at 6: the new key goes in at 5, and the blank line stays between
            // the sections.
            if (!line.trimmed().isEmpty())
                lastOfSection = i;
            if (parsed.kind == IniLine::Kind::Key && sameName(parsed.name, keyName)) {
                keyAt = i;
                break;
            }
        }
    }
    if (keyAt >= 0) {
        text.replace(keyAt, newLine);
    } else if (sectionAt >= 0) {
        text.insert(lastOfSection + 1, newLine);
    } else {
        // A blank line separates the new section from a non-blank last line; an empty file gets
        // none.
        if (text.size() > 0 && !text.line(text.size() - 1).trimmed().isEmpty())
            text.append(QString());
        text.append(sectionLine);
        text.append(newLine);
    }

    const QString folder = info.absolutePath();
    // mkpath succeeds for a folder that already exists.
    if (!QDir().mkpath(folder))
        return fail(Cause::FolderNotMade, folder);
    // A settings file that is a link to another (kept with the user's other
    // settings, say) stays a link: the file at the end of its links, which was
    // read above, is the one rewritten.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : file;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(Cause::SystemWords, out.errorString());
    // A failed write makes commit fail, and the old file then stays in place.
    out.write(text.bytes());
    if (!out.commit())
        return fail(Cause::SystemWords, out.errorString());
    return {};
}

QString settingsFilePath()
{
    // A relative XDG_CONFIG_HOME is ignored, as an unset one is.
    QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (dir.isEmpty() || QDir::isRelativePath(dir))
        dir = QDir::homePath() + QStringLiteral("/.config");
    return QDir(dir).filePath(QStringLiteral("tessaron.ini"));
}

} // namespace tessaron
