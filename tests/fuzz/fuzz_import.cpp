// The whole import on any file, into a scratch store: it says it imported, or
// why not; every row stored is one this program writes; nothing is stored when
// it says nothing was imported; a second import of the same file adds nothing.
#include "core/store/emptystore.h"
#include "core/store/favouriterow.h"
#include "core/store/favouritesstore.h"
#include "core/transfer/favouritesimport.h"
#include "core/transfer/transfercontrol.h"
#include "memoryfile.h"
#include "require.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <sqlite3.h>
#include <string_view>

using namespace tessaron;

namespace {

struct StoredState {
    qint64 rows = 0;
    bool allWellFormed = true;
};

StoredState readStore(const QString &path)
{
    StoredState state;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        std::abort();
    }
    sqlite3_stmt *rows = nullptr;
    require(sqlite3_prepare_v2(db, "SELECT nom, figura, Adreca FROM AdrecaFig", -1, &rows,
                               nullptr) == SQLITE_OK);
    const auto text = [rows](int column) {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(rows, column));
        return std::string_view(bytes ? bytes : "",
                                std::size_t(sqlite3_column_bytes(rows, column)));
    };
    while (sqlite3_step(rows) == SQLITE_ROW) {
        ++state.rows;
        state.allWellFormed &= rowFault(text(0), text(1), text(2)) == RowFault::None;
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return state;
}

Expected<ImportReport> importInto(const QString &folder, const uint8_t *data, size_t size)
{
    const int fd = memoryFile(data, size);
    if (fd < 0)
        std::abort();
    FavouritesStore store(folder);
    UnwatchedTransfer control;
    Expected<ImportReport> result = importFavourites(QStringLiteral("-"), fd, store, control);
    ::close(fd);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir scratch;
    static const QString empty = scratch.filePath(QStringLiteral("empty.mdb"));
    static const bool made = createEmptyStore(empty).has_value();
    require(made);
    // A store of its own for each input, beside a "program" in its folder.
    const QString folder = scratch.filePath(QStringLiteral("program"));
    QDir(folder).removeRecursively();
    require(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("TESSARON.MDB"));
    require(QFile::copy(empty, path));

    const Expected<ImportReport> first = importInto(folder, data, size);
    const StoredState after = readStore(path);
    require(after.allWellFormed);
    if (!first) {
        require(after.rows == 0); // all or nothing
        return 0;
    }
    require(after.rows == first->added);
    const Expected<ImportReport> second = importInto(folder, data, size);
    require(second.has_value());
    require(second->added == 0 && second->present == first->added + first->present);
    require(readStore(path).rows == after.rows);
    return 0;
}
