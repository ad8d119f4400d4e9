#pragma once

#include "core/problem.h"
#include "core/transfer/transferreport.h"

#include <QString>

namespace tessaron {

class FavouritesStore;
class TransferControl;

// Adds to `store` (found as the exports find it, and made from the installed
// empty one when missing) the favourites held in `file`, or in the
// file open on `input` when `file` is "-". The file is recognised by what it
// holds: this program's CSV (the header "address,name,family") or a bookmarks
// file ("<!DOCTYPE NETSCAPE-Bookmark-file-1>"), a UTF-8 byte order mark allowed
// before either. Only rows this program could have written enter; an address
// already stored is passed over. It is all or nothing: one transaction, undone
// on a file that turns out unreadable, a store that fails, or a stop asked by
// `control`. The file is read in blocks, never whole. The report says what the
// file held; the problem, why nothing was imported: the file's (with its path)
// or the store's (with the store's).
[[nodiscard]] Expected<ImportReport>
importFavourites(const QString &file, int input, FavouritesStore &store, TransferControl &control);

} // namespace tessaron
