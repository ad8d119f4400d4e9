#pragma once

#include "core/locations/filelocations.h"
#include "core/problem.h"
#include "core/store/favouritescursor.h"

#include <QString>

namespace tessaron {

// The favourites store as every window and the command line find it: the file
// beside the program when one stands there, otherwise the user's own, made from
// the installed empty store the first time anything needs it. One place also
// says what went wrong with it, as a fact, so the windows and the command line
// agree.
class FavouritesStore {
public:
    explicit FavouritesStore(QString programDir) : m_programDir(std::move(programDir)) {}

    // Where the store is; the user's own is made by copying the installed empty
    // store when neither it nor one beside the program stands there.
    const StoreLocation &locateOrMakeFromTemplate();
    // Opens `cursor` on the store; a failure is thrown as StoreError, which names
    // why the user's store could not be made when that is the cause.
    void open(FavouritesCursor &cursor,
              FavouritesCursor::Wait wait = FavouritesCursor::Wait::ForOtherCopies);
    // The same, unless the cursor is open on the file that stands there now (a
    // restore may have put another file in its place).
    void ensureOpen(FavouritesCursor &cursor);
    // Opens `cursor` without waiting: the problem that keeps a window from using
    // the store, or nothing when it opened or only another copy of the program
    // holds it (every later step waits for that copy).
    [[nodiscard]] Expected<void> openForWindow(FavouritesCursor &cursor);
    // A failure of the store as the services hand it on: a missing store that
    // could not be made is said to be that, and an installed empty store that
    // is missing too is named.
    [[nodiscard]] Problem problem(const StoreError &error) const;
    [[nodiscard]] Problem problem(Problem problem) const;

private:
    [[nodiscard]] StoreError explained(const StoreError &error) const;

    QString m_programDir;
    StoreLocation m_location;
};

} // namespace tessaron
