/*
 * Reads and writes the start-up language as one value in the settings file, through the INI
 * accessors, under a fixed section and key.
 */
#include "core/settings/startup.h"

#include "core/settings/ini.h"

#include <QFileInfo>

namespace tessaron {

namespace {

// Where the settings file keeps the start-up language.
const QString kSection = QStringLiteral("Idioma");
const QString kKey = QStringLiteral("Inici");

} // namespace

StartLanguage readStartLanguage(const QString &settingsFile)
{
    const Expected<QString> value = readIniValue(kSection, kKey, settingsFile);
    if (!value) {
        const QFileInfo entry(settingsFile);
        // A path with neither a file nor a link means the language was never set, so the default
        // is used. A dangling link is reported.
        if (!entry.exists() && !entry.isSymLink())
            return {};
        return {.problem = value.error()};
    }
    // The comparison is exact and case-sensitive: "angles" or " Angles" quoted gives Spanish.
    return {.lang = *value == u"Angles" ? Lang::English : Lang::Spanish};
}

Lang startLanguage(const QString &settingsFile)
{
    return readStartLanguage(settingsFile).lang;
}

Expected<void> writeStartLanguage(Lang lang, const QString &settingsFile)
{
    // Spanish is written as "Espanyol", though reading treats any other value as Spanish.
    const QString value =
        lang == Lang::English ? QStringLiteral("Angles") : QStringLiteral("Espanyol");
    return EscriureIni(kSection, kKey, value, settingsFile);
}

} // namespace tessaron
