/*
 * Stores a window's language in a Qt dynamic property, finds it again from any object under that
 * window, and maps a help file's name to its language.
 */
#include "gui/app/windowlanguage.h"

#include "core/wording/mainwindowtexts.h"

#include <QFileInfo>
#include <QObject>
#include <QVariant>

namespace tessaron {

void markLanguage(QObject *window, Lang lang)
{
    window->setProperty(kLanguageProperty, int(lang));
}

std::optional<Lang> windowLanguage(const QObject *object)
{
    // Walks up the parents, so the nearest marked ancestor decides; an unmarked chain gives none.
    for (const QObject *o = object; o; o = o->parent()) {
        const QVariant said = o->property(kLanguageProperty);
        if (said.isValid())
            return Lang(said.toInt());
    }
    return std::nullopt;
}

std::optional<Lang> helpFileLanguage(const QString &helpFile)
{
    const QString name = QFileInfo(helpFile).fileName();
    // Only the file name is compared, so a path in any folder matches; an unknown name gives none.
    for (const Lang lang : {Lang::Spanish, Lang::English}) {
        if (name == mainWindowTexts(lang).helpFile)
            return lang;
    }
    return std::nullopt;
}

} // namespace tessaron
