/*
 * Runs the favourites import and export for the command line and turns their outcomes into
 * one-line English messages on standard error. The import runs under a SignalLatch, and
 * SignalControl reads the latch between rows, so a caught signal makes importFavourites stop. The
 * caller then gets that signal back to end by. The export runs without a latch, names its left-out
 * rows, flushes the errors and only then finishes standard output. Store problems, a stop by
 * signal and every other cause each get their own wording.
 */
#include "core/cli/transferwords.h"

#include "core/cli/failedoutput.h"
#include "core/cli/signallatch.h"
#include "core/store/favouritesstore.h"
#include "core/text/printable.h"
#include "core/transfer/favouritesimport.h"
#include "core/transfer/outputsink.h"
#include "core/transfer/transfercontrol.h"
#include "core/wording/problemtexts.h"

#include <csignal>

namespace tessaron {

namespace {

// An import stops between rows once a signal is caught.
class SignalControl final : public TransferControl {
public:
    // Reads the latch's shared note, which is nonzero once any latched signal has arrived.
    [[nodiscard]] bool stopRequested() override { return SignalLatch::caught() != 0; }
};

void sayLeftOut(const LeftOutRows &rows, OutputSink &err)
{
    // Each named row gets its own line, and the rest are summed in one line, worded in the
    // singular for exactly one.
    for (const LeftOutRow &row : rows.named())
        err << QStringLiteral("tessaron: left out ") + leftOutRowText(Lang::English, row) + u'\n';
    if (rows.unnamed() > 0)
        err << (rows.unnamed() == 1
                    ? QStringLiteral("tessaron: 1 more row left out\n")
                    : QStringLiteral("tessaron: %1 more rows left out\n").arg(rows.unnamed()));
}

// A store's problem on one line, escaped: "path: why; nor is ...".
QString storeProblemLine(const Problem &problem)
{
    QString text = problemText(Lang::English, problem);
    // A missing template is added after a semicolon so that the whole problem stays on one line.
    if (!problem.missingTemplate.isEmpty())
        text += QStringLiteral("; ") +
                storeTexts(Lang::English).templateMissingInLine.arg(problem.missingTemplate);
    // The whole line is escaped and cut to kPathEchoLimit because it carries a path.
    return printable(text, kPathEchoLimit);
}

QString signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        // Signals other than the three latched ones are shown by number.
        return QStringLiteral("signal %1").arg(signal);
    }
}

} // namespace

ImportStatus importForTerminal(const QString &file, int input, FavouritesStore &store,
                               OutputSink &err)
{
    SignalLatch latch; // from here on, a signal undoes the import instead of cutting it
    SignalControl control;
    const Expected<ImportReport> imported = importFavourites(file, input, store, control);
    // "-" is reported as standard input, and any other name is escaped before it is echoed.
    const QString shown =
        file == u"-" ? QStringLiteral("standard input") : printable(file, kPathEchoLimit);
    if (!imported) {
        const Problem &problem = imported.error();
        if (problem.cause == Cause::Stopped) {
            // The latch is still alive here, so it holds the signal that caused the stop.
            const int signal = SignalLatch::caught();
            err << QStringLiteral("tessaron: %1: ended by %2; nothing was imported\n")
                       .arg(shown, signalName(signal));
            // Returning the signal lets runCommand end the program by it once the message is
            // flushed.
            return {.status = kNothingImported, .signal = signal};
        }
        if (isStoreCause(problem.cause)) {
            err << QStringLiteral("tessaron: the favourites cannot be written: %1; nothing was "
                                  "imported\n")
                       .arg(storeProblemLine(problem));
            return {.status = kNothingImported};
        }
        err << QStringLiteral("tessaron: %1: %2; nothing was imported\n")
                   .arg(shown, causeText(Lang::English, problem));
        return {.status = kNothingImported};
    }
    // Nothing went wrong with the store or the file, so the rows left out are said first and then
    // the summary.
    const ImportReport &report = *imported;
    sayLeftOut(report.leftOut, err);
    // In one pass: a file name may hold "%2" itself.
    QString summary =
        QStringLiteral("tessaron: imported %1: %2 added, %3 already there, %4 left out")
            .arg(shown, QString::number(report.added), QString::number(report.present),
                 QString::number(report.leftOut.count()));
    // Only a bookmarks file holds links to other pages.
    if (report.format == ImportReport::Format::Bookmarks)
        summary += report.otherLinks == 1
                       ? QStringLiteral(", 1 link not a figure address")
                       : QStringLiteral(", %1 links not figure addresses").arg(report.otherLinks);
    err << summary + u'\n';
    // The status is 0 when no row was left out and kSomeLeftOut otherwise. For example, 5 added, 2
    // already there and 1 left out gives kSomeLeftOut.
    return {.status = report.leftOut.count() == 0 ? 0 : kSomeLeftOut};
}

int exportForTerminal(ExportFormat format, FavouritesStore &store, OutputSink &out, OutputSink &err)
{
    // No SignalLatch is taken here, so signals keep whatever handling they had during an export.
    UnwatchedTransfer unwatched;
    const Expected<ExportReport> exported = exportFavourites(format, store, out, unwatched);
    if (!exported) {
        const Problem &problem = exported.error();
        // Store causes are reported with the store's problem line. Anything else is taken to be
        // the temporary file and shown by its detail.
        if (isStoreCause(problem.cause))
            err << QStringLiteral("tessaron: the favourites cannot be read: %1\n")
                       .arg(storeProblemLine(problem));
        else
            err << QStringLiteral("tessaron: cannot write a temporary file: %1\n")
                       .arg(problem.detail);
        return 1;
    }
    sayLeftOut(exported->leftOut, err);
    err.flush(); // the rows left out are said before anything about the output
    // A failed write to standard output decides the result ahead of any rows left out.
    if (!out.finish())
        return endAfterFailedOutput(out);
    // Left-out rows make an otherwise complete export end with status 1.
    return exported->leftOut.count() == 0 ? 0 : 1;
}

} // namespace tessaron
