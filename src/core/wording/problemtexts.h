#pragma once

#include "core/problem.h"
#include "core/store/favouriterow.h"
#include "core/wording/lang.h"

#include <QString>

namespace tessaron {

struct LeftOutRow;

// The head lines of a message about the favourites store, in one language.
struct StoreTexts {
    QString openFailed;      // the favourites store could not be opened
    QString templateMissing; // ... and the empty one installed with the program is missing (%1)
    // The same within a line, after the reason (the command line says it all in one).
    QString templateMissingInLine;
    QString cannotWrite; // the favourites could not be written by an import
    QString cannotRead;  // the favourites could not be read by an export
};

[[nodiscard]] const StoreTexts &storeTexts(Lang lang);

// Why, in a few words of `lang`, without the path: "it is not a database",
// "line 3 is longer than 4096 bytes". The common causes and system errors are
// told in the language; anything else keeps the system's own words.
[[nodiscard]] QString causeText(Lang lang, const Problem &problem);

// "path: why", the path shown as it is (the caller escapes it where it must).
[[nodiscard]] QString problemText(Lang lang, const Problem &problem);

// A store that could not be opened, as a window says it: a head line, "path:
// why", and the installed empty store's path when it is missing too.
[[nodiscard]] QString storeOpenText(Lang lang, const Problem &problem);

// What is wrong with a row this program would not write.
[[nodiscard]] QString rowFaultText(Lang lang, RowFault fault);

// A row left out by an import or an export, on one line, its fields escaped:
// "line 4, a row this program would not write (why): name "x", family "r",
// address "..."".
[[nodiscard]] QString leftOutRowText(Lang lang, const LeftOutRow &row);

} // namespace tessaron
