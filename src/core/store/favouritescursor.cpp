/*
 * Walks the favourites store in store order without holding a result open. It keeps only the
 * current row's key and a position. Each move runs a cached, prepared one-row query relative to
 * that key and then finishes the query. open checks the file and its table, records the file's
 * device and inode, and stands on the first row. Errors reach callers as thrown StoreError values.
 * Each cursor owns its own uniquely named connection; its statements are cleared before that
 * connection is removed.
 */
#include "core/store/favouritescursor.h"

#include "core/store/storeconnection.h"
#include "core/store/storefile.h"
#include "core/store/storesql.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cerrno>
#include <sys/stat.h>

namespace tessaron {

namespace {

// The SELECT that every read extends with a WHERE clause, an order and a limit.
const QString kColumns = QString::fromLatin1(kSelectRows);
// Store order, for reads of many rows.
const QString kOrder = QString::fromLatin1(kStoreOrder);
// One-row reads in each direction, so a move fetches just one key.
const QString kAscending = kOrder + QStringLiteral(" LIMIT 1");
const QString kDescending = QStringLiteral(" ORDER BY nom DESC, figura DESC, Adreca DESC LIMIT 1");
// A row-value comparison with the current key's three columns. It finds rows strictly beyond the
// key even when many rows share a name.
const QString kAfterKey = QStringLiteral("WHERE %1 > (?, ?, ?)").arg(QLatin1StringView(kOrderKey));
const QString kBeforeKey = QStringLiteral("WHERE %1 < (?, ?, ?)").arg(QLatin1StringView(kOrderKey));

// The device and inode of the file at `path`; zeros when there is none.
std::pair<quint64, quint64> fileIdOf(const QString &path)
{
    // stat follows links, so the id is that of the file at the end of them. Failure gives zeros.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {0, 0};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

bool isDuplicate(const QSqlError &error)
{
    // SQLITE_CONSTRAINT and its UNIQUE / PRIMARY KEY extended codes.
    const QString code = error.nativeErrorCode();
    return code == u"19" || code == u"2067" || code == u"1555";
}

// The engine's code arrives as text; toInt gives 0 for text that is not a number.
StoreError::Cause causeOf(const QSqlError &error)
{
    return StoreError::causeOfEngineCode(error.nativeErrorCode().toInt());
}

// Why the open database cannot serve as the store at `path`; nothing when it can.
std::optional<StoreError> tableProblem(const QSqlDatabase &db, const QString &path)
{
    // A failing lookup means the database cannot be used; an empty result means it lacks the
    // store's table.
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(kFindStoreTable)))
        return StoreError(StoreError::Kind::CannotOpen, causeOf(query.lastError()), path,
                          query.lastError().text());
    if (!query.next())
        return noTableError(path);
    return std::nullopt;
}

} // namespace

QString nextConnectionName()
{
    // The atomic counter gives every connection a distinct name, even across threads, so no two
    // cursors share one.
    static QAtomicInt counter;
    return QStringLiteral("tessaron-favourites-%1").arg(counter.fetchAndAddRelaxed(1));
}

FavouritesCursor::FavouritesCursor() : m_connection(nextConnectionName()) {}

FavouritesCursor::~FavouritesCursor()
{
    close();
}

void FavouritesCursor::close()
{
    m_statements.clear(); // before the connection goes
    // The guard lets close run on a cursor that was never opened. The temporary handle is gone
    // before removeDatabase.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
    // After closing, a reopen starts before the first row.
    m_position = Position::BeforeFirst;
}

// Always throws. requireOpen and the other callers rely on it never returning.
void FavouritesCursor::fail(StoreError::Kind kind, const QString &reason,
                            StoreError::Cause cause) const
{
    throw StoreError(kind, cause, m_path, reason);
}

void FavouritesCursor::fail(StoreError::Kind kind, const QSqlError &error) const
{
    fail(kind, error.text(), causeOf(error));
}

// Any earlier store is closed first. A file, connection or table problem, or a failing first read,
// closes the cursor and throws CannotOpen.
void FavouritesCursor::open(const QString &path, Wait wait)
{
    close();
    m_path = path;
    requireStoreFile(path);

    std::optional<StoreError> problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        // With ForOtherCopies, a lock held by another copy is waited on for kBusyTimeoutMs;
        // otherwise a locked store fails at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(wait == Wait::ForOtherCopies ? kBusyTimeoutMs : 0));
        if (db.open())
            problem = tableProblem(db, path);
        else
            problem = StoreError(StoreError::Kind::CannotOpen, causeOf(db.lastError()), path,
                                 db.lastError().text());
    }
    if (problem) {
        close();
        throw *problem;
    }
    // m_open is set before moveFirst because every read requires it.
    m_open = true;
    m_fileId = fileIdOf(path);
    try {
        (void)moveFirst();
    } catch (const StoreError &error) {
        close();
        // An error in the first read is reported as CannotOpen, keeping its reason and cause.
        fail(StoreError::Kind::CannotOpen, error.reason(), error.cause());
    }
}

void FavouritesCursor::requireOpen() const
{
    if (!m_open)
        fail(StoreError::Kind::CannotOpen, QStringLiteral("the store is not open"));
}

// Statements are cached by SQL text and prepared once. A failed prepare throws Engine and caches
// nothing. Forward-only queries are not buffered for going back.
QSqlQuery &FavouritesCursor::prepared(const QString &sql) const
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(StoreError::Kind::Engine, query.lastError());
        it = m_statements.insert(sql, query);
    }
    return *it;
}

// Values bind by position and must match the placeholders in number and order.
bool FavouritesCursor::run(QSqlQuery &query, const QVariantList &values) const
{
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(static_cast<int>(i), values.at(i));
    return query.exec();
}

QSqlQuery &FavouritesCursor::read(const QString &sql, const QVariantList &values) const
{
    requireOpen();
    QSqlQuery &query = prepared(sql);
    if (!run(query, values)) {
        const QSqlError error = query.lastError();
        // The failed query is finished before throwing, so it holds nothing.
        query.finish();
        fail(StoreError::Kind::Engine, error);
    }
    return query;
}

std::optional<FavouritesCursor::Key> FavouritesCursor::fetchKey(const QString &sql,
                                                                const QVariantList &values) const
{
    QSqlQuery &query = read(sql, values);
    std::optional<Key> key;
    if (query.next())
        key = Key{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    // Ends the read at once, so another copy of the program can write.
    query.finish();
    return key;
}

// Returns the error instead of throwing, so that add can tell a duplicate from other engine
// errors.
QSqlError FavouritesCursor::change(const QString &sql, const QVariantList &values) const
{
    requireOpen();
    QSqlQuery &query = prepared(sql);
    const QSqlError error = run(query, values) ? QSqlError() : query.lastError();
    query.finish();
    return error;
}

// With no key, the key and position stay as they were, and the caller decides what follows.
bool FavouritesCursor::standOn(const std::optional<Key> &key)
{
    if (!key)
        return false;
    m_key = *key;
    m_position = Position::OnRow;
    return true;
}

std::optional<FavouritesCursor::Key> FavouritesCursor::moveToEnd(const QString &order)
{
    const std::optional<Key> key = fetchKey(kColumns + order, {});
    if (!standOn(key))
        m_position = Position::Empty;
    return key;
}

std::optional<StoredRow> FavouritesCursor::moveFirst()
{
    return moveToEnd(kAscending);
}

std::optional<StoredRow> FavouritesCursor::moveLast()
{
    return moveToEnd(kDescending);
}

std::optional<FavouritesCursor::Key> FavouritesCursor::step(bool forward)
{
    requireOpen();
    // Already past that end, nothing is queried and the cursor stays put.
    if (forward ? atEnd() : atBegin())
        return std::nullopt;
    const QString &order = forward ? kAscending : kDescending;
    // From the far end a step lands on the nearest end row; otherwise it is the
    // next key after the current one (or after the row just deleted).
    const bool fromFarEnd = m_position == (forward ? Position::BeforeFirst : Position::AfterLast);
    const QString &beyond = forward ? kAfterKey : kBeforeKey;
    const std::optional<Key> key =
        fromFarEnd ? fetchKey(kColumns + order, {})
                   : fetchKey(kColumns + beyond + order, {m_key.nom, m_key.figura, m_key.adreca});
    // Running off an end leaves the cursor beyond it. After a forward step from the last row, the
    // position is AfterLast, and the next movePrevious fetches the last row again.
    if (!standOn(key))
        m_position = forward ? Position::AfterLast : Position::BeforeFirst;
    return key;
}

std::optional<StoredRow> FavouritesCursor::moveNext()
{
    return step(true);
}

std::optional<StoredRow> FavouritesCursor::movePrevious()
{
    return step(false);
}

std::optional<StoredRow> FavouritesCursor::current() const
{
    // Empty while closed, and also after deleteCurrent, whose position is Deleted.
    if (!m_open || m_position != Position::OnRow)
        return std::nullopt;
    return m_key;
}

const FavouritesCursor::Key &FavouritesCursor::currentKey() const
{
    requireOpen();
    // Unlike current(), this throws NoRow when no row stands under the cursor.
    if (m_position != Position::OnRow)
        fail(StoreError::Kind::NoRow, QStringLiteral("no current row"));
    return m_key;
}

QString FavouritesCursor::currentName() const
{
    return currentKey().nom;
}

QString FavouritesCursor::currentFamily() const
{
    return currentKey().figura;
}

bool FavouritesCursor::findFirst(const QString &name)
{
    // The name matches without letter case, so "Abc" finds "abc". Without a match the cursor does
    // not move.
    return standOn(
        fetchKey(kColumns + QStringLiteral("WHERE nom = ? COLLATE NOCASE") + kAscending, {name}));
}

bool FavouritesCursor::findLast(const QString &name)
{
    return standOn(
        fetchKey(kColumns + QStringLiteral("WHERE nom = ? COLLATE NOCASE") + kDescending, {name}));
}

QList<StoredRow> FavouritesCursor::rows(const QString &sql, const QVariantList &values)
{
    QList<StoredRow> found;
    QSqlQuery &query = read(sql, values);
    // Only once next() returns false can an error in mid-read be told from the end of the rows.
    while (query.next())
        found.append(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        fail(StoreError::Kind::Engine, error);
    return found;
}

QList<StoredRow> FavouritesCursor::rowsNamed(const QString &name)
{
    // The first test uses the index (nom compares without letter case), the second
    // keeps only the exact name.
    return rows(kColumns + QStringLiteral("WHERE nom = ? AND nom = ? COLLATE BINARY") + kOrder,
                {name, name});
}

namespace {

// "WHERE figura = ?", and after a given row when there is one; the values bound.
QString familyAfter(const QString &family, const std::optional<StoredRow> &after,
                    QVariantList &values)
{
    // values is reset, so each call starts from the family alone.
    values = {family};
    if (!after)
        return QStringLiteral("WHERE figura = ? ");
    // The key values follow the family, in placeholder order.
    values << after->nom << after->figura << after->adreca;
    return QStringLiteral("WHERE figura = ? AND (nom, figura, Adreca) > (?, ?, ?) ");
}

} // namespace

// A page reader: passing the last row of one page as `after` gives the next page. The limit is
// bound last, after the key values.
QList<StoredRow> FavouritesCursor::rowsOfFamily(const QString &family,
                                                const std::optional<StoredRow> &after, int limit)
{
    // The index is walked in store order from the last row read, keeping one family.
    QVariantList values;
    const QString where = familyAfter(family, after, values);
    return rows(kColumns + where + kOrder + QStringLiteral(" LIMIT ?"), values << limit);
}

// The rows after `after`, up to and including `last`, with no limit.
QList<StoredRow> FavouritesCursor::rowsOfFamilyThrough(const QString &family,
                                                       const std::optional<StoredRow> &after,
                                                       const StoredRow &last)
{
    QVariantList values;
    const QString where = familyAfter(family, after, values);
    return rows(kColumns + where +
                    QStringLiteral("AND %1 <= (?, ?, ?)").arg(QLatin1StringView(kOrderKey)) +
                    kOrder,
                values << last.nom << last.figura << last.adreca);
}

std::optional<StoredRow> FavouritesCursor::firstOfFamilyFrom(const QString &family,
                                                             const std::optional<StoredRow> &after,
                                                             const QString &name)
{
    QVariantList values;
    const QString where = familyAfter(family, after, values);
    // Returns the first row of the family from that name on without moving the cursor.
    return fetchKey(kColumns + where + QStringLiteral("AND nom >= ?") + kAscending, values << name);
}

bool FavouritesCursor::findExact(const QString &name, const QString &family)
{
    // The exact name and family, compared case-sensitively, and the first such row in store order.
    return standOn(fetchKey(kColumns +
                                QStringLiteral("WHERE nom = ? AND nom = ? COLLATE BINARY "
                                               "AND figura = ?") +
                                kAscending,
                            {name, name, family}));
}

bool FavouritesCursor::replacedOnDisk() const
{
    // True when the path now names another file, or none at all; a closed cursor never reports a
    // replacement.
    return m_open && fileIdOf(m_path) != m_fileId;
}

void FavouritesCursor::add(const QString &address, const QString &name, const QString &family)
{
    // The values follow kInsertRow's placeholders: address, name, family.
    const QSqlError error = change(QString::fromLatin1(kInsertRow), {address, name, family});
    if (error.isValid())
        fail(isDuplicate(error) ? StoreError::Kind::Duplicate : StoreError::Kind::Engine, error);
}

void FavouritesCursor::addUnlessStored(const QString &address, const QString &name,
                                       const QString &family)
{
    const QSqlError error =
        change(QString::fromLatin1(kInsertRowUnlessStored), {address, name, family});
    // Every engine error throws Engine; no duplicate is reported here.
    if (error.isValid())
        fail(StoreError::Kind::Engine, error);
}

void FavouritesCursor::deleteCurrent()
{
    // Deletes by the current row's address; with no current row, currentKey throws NoRow first.
    const QSqlError error = change(QString::fromLatin1(kDeleteRow), {currentKey().adreca});
    if (error.isValid())
        fail(StoreError::Kind::Engine, error);
    // The key stays, so the next move continues from where the row stood.
    m_position = Position::Deleted;
}

} // namespace tessaron
