#include "core/store/savefavourite.h"

#include "core/store/favouritescursor.h"
#include "core/store/favouritesstore.h"

namespace tessaron {

Expected<Saved> saveFavourite(FavouritesCursor &cursor, FavouritesStore &store,
                              const QString &address, const QString &name,
                              const QString &familyLetter)
{
    try {
        cursor.open(store.locateOrMakeFromTemplate().path);
        cursor.add(address, name, familyLetter);
    } catch (const StoreError &error) {
        if (error.kind() == StoreError::Kind::Duplicate)
            return Saved::Already;
        cursor.close();
        return store.problem(error);
    }
    try {
        (void)cursor.moveFirst();
    } catch (const StoreError &) {
        // The row is stored; where the cursor stands afterwards matters to no one here.
    }
    return Saved::New;
}

} // namespace tessaron
