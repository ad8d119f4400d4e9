/*
 * Builds and caches the SQLite stores the benchmarks read. Each size is made only once, in one
 * temporary folder for the whole process, filled in a single transaction through a named Qt
 * connection, and its path is reused by later calls.
 */
#pragma once

// Stores of many rows for the benchmarks: rows/4 names, each in all four families.
#include "core/store/emptystore.h"
#include "core/store/favouritescursor.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <map>

namespace tessaron {

inline QTemporaryDir &scratch()
{
    // A function-local static, so there is one folder for every store of the process.
    static QTemporaryDir dir;
    return dir;
}

inline QString nameOf(qint64 i)
{
    // Zero-padded to eight digits, so text order matches number order: 7 gives "name00000007".
    return QStringLiteral("name%1").arg(i, 8, 10, QLatin1Char('0'));
}

// A store with `rows` rows: rows/4 names in all four families. Made once per size.
inline QString storeWith(qint64 rows)
{
    static std::map<qint64, QString> made;
    if (auto it = made.find(rows); it != made.end())
        return it->second;
    const QString path = scratch().filePath(QStringLiteral("store%1.mdb").arg(rows));
    (void)createEmptyStore(path);
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // Turning off synchronous writes and using one transaction keep a million-row fill fast.
        q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO AdrecaFig (Adreca, nom, figura) VALUES (?, ?, ?)"));
        const char *families[] = {"r", "c", "t", "p"};
        // Row i gets name i/4 and family i%4, so rows 0 to 3 are name00000000 in r, c, t and p.
        for (qint64 i = 0; i < rows; ++i) {
            const QString name = nameOf(i / 4);
            const QString family = QString::fromLatin1(families[i % 4]);
            q.addBindValue(QStringLiteral("http://www.tessaron-%1-%2xx.com").arg(name, family));
            q.addBindValue(name);
            q.addBindValue(family);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    made[rows] = path;
    return path;
}

} // namespace tessaron
