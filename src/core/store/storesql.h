#pragma once

// Every statement the program runs on the store, each written once: the
// windows' cursor through Qt, and the exports and the import through SQLite
// itself, must agree on the table, its order and its rows.

// The pieces the statements share; only this file uses them.
#define TESSARON_SQL_ROWS "SELECT nom, figura, Adreca FROM AdrecaFig "
#define TESSARON_SQL_ORDER "nom, figura, Adreca"
#define TESSARON_SQL_INTO " INTO AdrecaFig (Adreca, nom, figura) VALUES (?, ?, ?)"

namespace tessaron {

// How long any way of opening the store waits for another copy of the program
// that holds it.
inline constexpr int kBusyTimeoutMs = 5000;

// The rows' three columns, for a statement to go on with WHERE or ORDER BY.
inline constexpr char kSelectRows[] = TESSARON_SQL_ROWS;
// The store's order (name, family, address), which the index serves.
inline constexpr char kStoreOrder[] = " ORDER BY " TESSARON_SQL_ORDER;
inline constexpr char kAllRowsInOrder[] = TESSARON_SQL_ROWS " ORDER BY " TESSARON_SQL_ORDER;
inline constexpr char kCountRows[] = "SELECT COUNT(*) FROM AdrecaFig";
// The page cache of a read from first row to last: the order's index covers the
// three columns, so each page is read once and a larger cache would only hold
// memory (the engine's default is 2 MB).
inline constexpr char kOnePassCache[] = "PRAGMA cache_size = -128";
// The page cache of an import: rows arrive in the file's order, so the pages an
// insert touches are spread over the whole store, and the system's file cache
// serves them as well as a larger cache would (at 10^6 rows, a 2 MB cache made
// the import no faster than this one, and held a megabyte more).
inline constexpr char kImportCache[] = "PRAGMA cache_size = -1024";
// The key of a row in the store's order, compared as one.
inline constexpr char kOrderKey[] = "(" TESSARON_SQL_ORDER ")";

inline constexpr char kInsertRow[] = "INSERT" TESSARON_SQL_INTO;
// An import passes over an address the store holds already.
inline constexpr char kInsertRowUnlessStored[] = "INSERT OR IGNORE" TESSARON_SQL_INTO;
inline constexpr char kDeleteRow[] = "DELETE FROM AdrecaFig WHERE Adreca = ?";

// The table and its index, for the empty store the build installs. nom compares
// without regard to letter case, so the index serves a search by name as well
// as the order.
inline constexpr char kCreateTable[] =
    "CREATE TABLE AdrecaFig (Adreca VARCHAR(100) NOT NULL UNIQUE, "
    "nom VARCHAR(40) NOT NULL COLLATE NOCASE, figura VARCHAR(1) NOT NULL)";
inline constexpr char kCreateIndex[] =
    "CREATE INDEX AdrecaFig_order ON AdrecaFig (" TESSARON_SQL_ORDER ")";

// The query that finds the store's table, whatever its letter case: every way
// of opening the store asks alike.
inline constexpr char kFindStoreTable[] = "SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name = 'AdrecaFig' COLLATE NOCASE";

} // namespace tessaron

#undef TESSARON_SQL_ROWS
#undef TESSARON_SQL_ORDER
#undef TESSARON_SQL_INTO
