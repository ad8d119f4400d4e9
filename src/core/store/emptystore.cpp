/*
 * Builds a new store's table and index on a fresh, uniquely named SQLite connection. Any failure
 * to open or to run a statement becomes CannotWrite with the engine's words.
 */
#include "core/store/emptystore.h"

#include "core/store/favouritescursor.h"
#include "core/store/storesql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace tessaron {

Expected<void> createEmptyStore(const QString &path)
{
    const QString connection = nextConnectionName();
    bool ok = false;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // The index is created only when the table was.
            ok = query.exec(QString::fromLatin1(kCreateTable)) &&
                 query.exec(QString::fromLatin1(kCreateIndex));
            if (!ok)
                error = query.lastError().text();
            db.close();
        } else {
            error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok)
        return {};
    return Problem{.cause = Cause::CannotWrite, .path = path, .detail = error};
}

} // namespace tessaron
