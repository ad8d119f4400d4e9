#pragma once

#include "core/transfer/favouritesexport.h"

#include <QString>

namespace tessaron {

class FavouritesStore;
class OutputSink;

// An import's exit statuses beside 0, every row of the file taken (added, or
// there already): a script tells "some rows left out" from "nothing imported".
inline constexpr int kSomeLeftOut = 1;
// Whatever the cause: a file not readable or not favourites, a store that
// cannot be written, a signal.
inline constexpr int kNothingImported = 2;

// How an import from the command line ended.
struct ImportStatus {
    int status = 0; // 0, kSomeLeftOut or kNothingImported

    // The signal (TERM, INT or HUP) that ended the import with nothing added,
    // or 0: the program is to end by it.
    int signal = 0;
};

// Imports `file` (or `input` for "-") into `store`, undoing it on SIGTERM,
// SIGINT or SIGHUP, and says on `err` each row left out (the first
// kLeftOutNamed, then a count), then one line with the counts, or why nothing
// was imported.
[[nodiscard]] ImportStatus importForTerminal(const QString &file, int input, FavouritesStore &store,
                                             OutputSink &err);

// Exports `store` to `out` and names on `err` each row left out (the first
// kLeftOutNamed, then a count). The result: 0 when every row was written; 1
// when a row was left out, the store cannot be read or a write failed.
[[nodiscard]] int exportForTerminal(ExportFormat format, FavouritesStore &store, OutputSink &out,
                                    OutputSink &err);

} // namespace tessaron
