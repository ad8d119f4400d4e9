#pragma once

#include "core/problem.h"

#include <QString>

namespace tessaron {

class FavouritesCursor;
class FavouritesStore;

enum class Saved {
    New,     // a new row
    Already, // the store already holds this address
};

// Adds one favourite: the figure address, the name it was formed from and the
// family's letter. The cursor is opened afresh on the file that stands where
// `store` finds it now, so a save works as soon as a missing store is back, and
// goes into a store that was replaced while the window was open. Anything else
// than a new or a known row stores nothing, and the problem says why.
[[nodiscard]] Expected<Saved> saveFavourite(FavouritesCursor &cursor, FavouritesStore &store,
                                            const QString &address, const QString &name,
                                            const QString &familyLetter);

} // namespace tessaron
