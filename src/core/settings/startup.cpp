#include "core/settings/startup.h"

#include "core/settings/ini.h"

#include <QFileInfo>

namespace tessaron {

namespace {

// Where the settings file keeps the start-up language.
const QString kSection = QStringLiteral("Idioma");
const QString kKey = QStringLiteral("Inici");

} // namespace

Lang startLanguage(const QString &settingsFile, QString *problem)
{
    QString why;
    const QString value = LlegirIni(kSection, kKey, settingsFile, &why);
    if (problem) {
        const QFileInfo entry(settingsFile);
        *problem = entry.exists() || entry.isSymLink() ? why : QString();
    }
    return value == u"Angles" ? Lang::English : Lang::Spanish;
}

bool writeStartLanguage(Lang lang, const QString &settingsFile, QString *why)
{
    const QString value =
        lang == Lang::English ? QStringLiteral("Angles") : QStringLiteral("Espanyol");
    return EscriureIni(kSection, kKey, value, settingsFile, why);
}

} // namespace tessaron
