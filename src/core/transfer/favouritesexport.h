#pragma once

#include "core/problem.h"
#include "core/transfer/transferreport.h"

namespace tessaron {

class FavouritesStore;
class OutputSink;

enum class ExportFormat { Csv, Html };

// Writes the favourites of `store` (the user's own made first when it is
// missing, as the windows make it), in store order, to `out`: as CSV (header
// "address,name,family", RFC 4180 quoting and line ends) or as a bookmarks file
// in the Netscape format that browsers import, with a folder for each figure
// family. Only rows this program could have written are exported; the report
// names the others. The store is read once and never held in memory. `out` is
// left for the caller to finish, whose last write may still fail.
[[nodiscard]] Expected<ExportReport> exportFavourites(ExportFormat format, FavouritesStore &store,
                                                      OutputSink &out);

} // namespace tessaron
