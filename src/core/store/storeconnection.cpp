/*
 * Opens the store file through SQLite directly and throws StoreError of the connection's chosen
 * kind when it fails. The file is checked before SQLite sees it, and requireTable probes for the
 * store's table. A busy handler polls in 10 ms steps until the windows' wait is used up or a
 * caller's stop function says to stop; undoUnfinishedWrite uses a throwaway read-write handle to
 * replay a journal left behind.
 */
#include "core/store/storeconnection.h"

#include "core/store/favouritescursor.h"
#include "core/store/storefile.h"
#include "core/store/storesql.h"

#include <QFile>

#include <sqlite3.h>
#include <unistd.h>

namespace tessaron {

namespace {

sqlite3 *openFile(const QString &path, int flags, int *result)
{
    sqlite3 *db = nullptr;
    *result = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    return db; // a failed open still leaves a handle to close
}

constexpr int kBusyStepMs = 10;

// SQLite's question while another program holds the store: wait a step more,
// up to the windows' wait, unless the caller's `stop` says to stop.
int waitWhileBusy(void *stop, int tries)
{
    const auto *stopWaiting = static_cast<const std::function<bool()> *>(stop);
    // A null pointer or an empty function means only the time limit counts; on the nth try n*10 ms
    // have passed. Returning 0 makes SQLite give up with SQLITE_BUSY, which causeOfEngineCode maps
    // to Locked.
    if ((stopWaiting && *stopWaiting && (*stopWaiting)()) || tries * kBusyStepMs >= kBusyTimeoutMs)
        return 0;
    ::usleep(kBusyStepMs * 1000);
    return 1;
}

} // namespace

StoreError noTableError(const QString &path)
{
    return StoreError(StoreError::Kind::CannotOpen, StoreError::Cause::NoTable, path,
                      QStringLiteral("it holds no table AdrecaFig"));
}

StoreConnection::StoreConnection(const QString &path, Access access, StoreError::Kind failureKind)
    : m_path(path), m_failureKind(failureKind)
{
    // Checked first so a missing path or a non-file fails with the store's own cause, not SQLite's
    // words.
    requireStoreFile(path);
    int opened = SQLITE_OK;
    // The handle is kept even when opening failed, so fail() reads its message and the deleter
    // closes it.
    m_db.reset(openFile(
        path, access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, &opened));
    if (opened != SQLITE_OK)
        fail(opened);
}

StoreConnection::~StoreConnection() = default;

void StoreConnection::Close::operator()(sqlite3 *db) const
{
    sqlite3_close(db);
}

void StoreConnection::requireTable() const
{
    sqlite3_stmt *statement = nullptr;
    int result = sqlite3_prepare_v2(m_db.get(), kFindStoreTable, -1, &statement, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    // DONE means the probe found no row, so no table; anything but ROW, a failed prepare included,
    // is thrown by fail().
    if (result == SQLITE_DONE)
        throw noTableError(m_path);
    if (result != SQLITE_ROW)
        fail(result);
}

void StoreConnection::fail(int code) const
{
    // With a handle, the connection's latest message; without one, only the generic text of the
    // code.
    const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db.get()))
                                : QString::fromUtf8(sqlite3_errstr(code));
    throw StoreError(m_failureKind, StoreError::causeOfEngineCode(code), m_path, reason);
}

void StoreConnection::waitForOtherCopies(const std::function<bool()> *stop)
{
    // SQLite keeps this pointer, so the function it points to must outlive every statement that
    // may wait.
    sqlite3_busy_handler(m_db.get(), waitWhileBusy,
                         const_cast<void *>(static_cast<const void *>(stop)));
}

void StoreConnection::undoUnfinishedWrite(const QString &path, const std::function<bool()> *stop)
{
    int opened = SQLITE_OK;
    sqlite3 *db = openFile(path, SQLITE_OPEN_READWRITE, &opened);
    if (opened == SQLITE_OK) {
        sqlite3_busy_handler(db, waitWhileBusy,
                             const_cast<void *>(static_cast<const void *>(stop)));
        // Any read of the schema makes SQLite play the journal back.
        sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

} // namespace tessaron
