#pragma once

#include <QString>

#include <functional>

namespace tessaron {

// The values the program and the desktop hand each other: what a help call asks,
// what became of a printed page or a saved file, and what a file dialog offers
// and gives back. Each desktop system answers with the same values.

// What a page is drawn with. The core only hands it on, from the desktop that
// prints to the window that draws; the windows' library says what it is.
class PagePainter;

// The help viewer's commands, numbered as the help calls of the windows number them.
enum class HelpCommand {
    Topic = 1,     // show the topic whose number is the data
    Contents = 3,  // show the contents
    Index = 0x105, // the keyword index, searched by a partial word
};

// Draws one page. The painter's origin is the top left of the printable area (of
// the paper's corner in a PDF file), and `dotsPerInch` the device's resolution.
using PageDrawer = std::function<void(PagePainter &painter, double dotsPerInch)>;

// What became of a page before it reached the queue. A stopped queue, or one
// that refuses jobs, would only keep the page waiting or lose it: it is not sent.
enum class PrintResult { Printed, NoPrinter, PrinterStopped, PrinterRejecting, Failed };
struct PrintOutcome {
    PrintResult result = PrintResult::Printed;
    QString printer; // the default queue's name, when there is one
};

// What a queue did with a page it took, seen while the job is followed.
enum class JobFault {
    Stopped,        // the queue stopped the job
    Aborted,        // the queue gave the job up
    Cancelled,      // someone cancelled it
    PrinterStopped, // the queue itself stopped, the job still in it
};
using JobFaultReport = std::function<void(JobFault fault, const QString &printer)>;

enum class SaveResult { Saved, Cancelled, Failed };
// Why a file could not be written.
enum class FileFault { None, AccessDenied, NoSuchFolder, ReadOnly, DiskFull, IsAFolder, Other };
struct PdfOutcome {
    SaveResult result = SaveResult::Saved;
    QString path; // the file chosen, when one was
    FileFault fault = FileFault::None;
    QString systemReason; // the system's own words, for a fault named Other
};

// A kind of file offered in a file dialog: its words, as "CSV (*.csv)", and the
// suffix a name typed without one is given.
struct FileFilter {
    QString text;
    QString suffix;
};
// The file picked in a file dialog, and which of the offered kinds was picked
// then; an empty path when the user cancelled.
struct FileChoice {
    QString path;
    int filter = 0;
};

} // namespace tessaron
