/*
 * Runs the store open from a zero-delay single-shot timer whose context is the model. Only a
 * failed open has any effect.
 */
#include "core/models/storeopening.h"

#include "core/desktop.h"
#include "core/store/favouritesstore.h"
#include "core/wording/problemtexts.h"

#include <QObject>
#include <QTimer>

namespace tessaron {

void openStoreWhenUp(QObject *model, FavouritesStore &store, FavouritesCursor &cursor, Lang lang,
                     Desktop &desktop)
{
    // The desktop is captured by reference and must still exist when the timer fires.
    QTimer::singleShot(0, model, [model, &store, &cursor, lang, &desktop] {
        if (const Expected<void> opened = store.openForWindow(cursor); !opened)
            desktop.message(model->parent(), storeOpenText(lang, opened.error()));
    });
}

} // namespace tessaron
