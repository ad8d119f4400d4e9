#pragma once

#include "core/problem.h"
#include "core/transfer/transferreport.h"

#include <QString>

namespace tessaron {

class FavouritesStore;
class OutputSink;
class TransferControl;

enum class ExportFormat { Csv, Html };

// Writes the favourites of `store` (the user's own made first when it is
// missing, as the windows make it), in store order, to `out`: as CSV (header
// "address,name,family", RFC 4180 quoting and line ends) or as a bookmarks file
// in the Netscape format that browsers import, with a folder for each figure
// family. Only rows this program could have written are exported; the report
// names the others. The store is read once and never held in memory. `out` is
// left for the caller to finish, whose last write may still fail. `control` may
// stop the export, which then fails as Stopped.
[[nodiscard]] Expected<ExportReport> exportFavourites(ExportFormat format, FavouritesStore &store,
                                                      OutputSink &out, TransferControl &control);

// The same, into the file `path`: written whole into a temporary file beside
// it, which then takes its place in one step, so that a failed or stopped
// export leaves no partial file and the file that stood there untouched. A
// file replaced keeps its permissions; a new one gets the usual ones.
[[nodiscard]] Expected<ExportReport> exportToFile(ExportFormat format, FavouritesStore &store,
                                                  const QString &path, TransferControl &control);

} // namespace tessaron
