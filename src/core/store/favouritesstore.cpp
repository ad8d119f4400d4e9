/*
 * Finds the store, making it from the installed empty store when needed, and keeps that location
 * so later failures can be explained against it. Opening a cursor goes through the location just
 * found, and a StoreError from the cursor is rewritten: a missing store that could not be made
 * reports NotMade with the making problem, and a missing template is flagged. openForWindow treats
 * only a Locked store as success; ensureOpen reopens when the cursor is closed or its file was
 * replaced.
 */
#include "core/store/favouritesstore.h"

namespace tessaron {

const StoreLocation &FavouritesStore::locateOrMakeFromTemplate()
{
    // Searched afresh on each call and stored, so problem() then speaks of the latest attempt.
    m_location = findOrMakeStoreFromTemplate(m_programDir);
    return m_location;
}

void FavouritesStore::open(FavouritesCursor &cursor, FavouritesCursor::Wait wait)
{
    try {
        cursor.open(locateOrMakeFromTemplate().path, wait);
    } catch (const StoreError &error) {
        throw explained(error);
    }
}

StoreError FavouritesStore::explained(const StoreError &error) const
{
    const Problem explained = problem(error.problem());
    // Kind and path are kept; only cause and detail come from the rewritten problem.
    if (explained.cause == error.cause())
        return error;
    return StoreError(error.kind(), explained.cause, error.path(), explained.detail);
}

Problem FavouritesStore::problem(const StoreError &error) const
{
    return problem(error.problem());
}

Problem FavouritesStore::problem(Problem problem) const
{
    // "Does not exist" would hide why: the store could not be made.
    if (problem.cause == Cause::Missing && !m_location.makeProblem.isEmpty()) {
        problem.cause = Cause::NotMade;
        problem.detail = m_location.makeProblem;
    }
    // Set whatever the cause, so every problem carries the template's state.
    problem.missingTemplate = m_location.missingTemplate;
    return problem;
}

void FavouritesStore::ensureOpen(FavouritesCursor &cursor)
{
    if (!cursor.isOpen() || cursor.replacedOnDisk())
        open(cursor);
}

Expected<void> FavouritesStore::openForWindow(FavouritesCursor &cursor)
{
    try {
        open(cursor, FavouritesCursor::Wait::No);
    } catch (const StoreError &error) {
        // Any cause but Locked is handed back as a Problem; Locked alone returns success.
        if (error.cause() != StoreError::Cause::Locked)
            return problem(error);
    }
    return {};
}

} // namespace tessaron
