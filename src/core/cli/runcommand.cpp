/*
 * Carries out a parsed command-line request by handing each action to its own routine. Standard
 * output and standard error are wrapped in OutputSinks that name those streams in failure
 * messages. The returned value is the exit status: it starts at kExitUsage, and StartDesktop
 * leaves it there.
 */
#include "core/cli/runcommand.h"

#include "core/cli/codelines.h"
#include "core/cli/codestream.h"
#include "core/cli/commandline.h"
#include "core/cli/failedoutput.h"
#include "core/cli/signallatch.h"
#include "core/cli/transferwords.h"
#include "core/settings/ini.h"
#include "core/settings/startup.h"
#include "core/store/favouritesstore.h"
#include "core/text/printable.h"
#include "core/transfer/outputsink.h"
#include "core/wording/problemtexts.h"

namespace tessaron {

namespace {

// Prints `text` and ends: 0, or the end of a failed write.
int printText(const QString &text, OutputSink &out)
{
    out << text;
    // finish() tells whether everything written reached the stream. A failed write ends through
    // endAfterFailedOutput, which for a closed pipe ends the program by SIGPIPE instead of
    // returning.
    return out.finish() ? 0 : endAfterFailedOutput(out);
}

int setLanguage(const CommandLineRequest &request, OutputSink &err)
{
    const QString path = settingsFilePath();
    // Anything other than "english" becomes Spanish, so this relies on the request holding one of
    // the two words.
    const Lang lang = request.language == u"english" ? Lang::English : Lang::Spanish;
    const Expected<void> written = writeStartLanguage(lang, path);
    if (written)
        return 0;
    err << QStringLiteral("tessaron: cannot write the settings file %1: %2\n")
               .arg(printable(path, kPathEchoLimit), causeText(Lang::English, written.error()));
    return 1;
}

} // namespace

int runCommand(const CommandLineRequest &request, const QString &programDir, CommandStreams streams)
{
    OutputSink out(streams.output, QStringLiteral("standard output"));
    OutputSink err(streams.errors, QStringLiteral("standard error"));
    int status = kExitUsage;
    switch (request.action) {
    case CommandLineRequest::Action::Codes:
        // Names read from input go to streamCodes with the bare streams. Names given as arguments
        // go through the sinks.
        status = request.namesFromInput ? streamCodes(streams.input, streams.output, streams.errors)
                                        : printCodes(request.names, out, err);
        break;
    case CommandLineRequest::Action::Help:
    case CommandLineRequest::Action::Version:
        status = printText(request.message, out);
        break;
    case CommandLineRequest::Action::Refused:
        err << QStringLiteral("tessaron: ") + request.message + u'\n';
        status = kExitUsage;
        break;
    case CommandLineRequest::Action::SetLanguage:
        status = setLanguage(request, err);
        break;
    case CommandLineRequest::Action::ExportFavourites: {
        FavouritesStore store(programDir);
        status = exportForTerminal(
            request.format == u"csv" ? ExportFormat::Csv : ExportFormat::Html, store, out, err);
        break;
    }
    case CommandLineRequest::Action::ImportFavourites: {
        FavouritesStore store(programDir);
        const ImportStatus outcome = importForTerminal(request.file, streams.input, store, err);
        // A nonzero signal means a caught signal stopped the import. Errors are flushed first
        // because endBySignal never returns.
        if (outcome.signal != 0) {
            // Nothing was added; the program then ends as the signal would have ended it.
            err.flush();
            endBySignal(outcome.signal);
        }
        status = outcome.status;
        break;
    }
    case CommandLineRequest::Action::StartDesktop:
        break;
    }
    // Flushed here so every message is written before the status goes back to the caller.
    err.flush();
    return status;
}

} // namespace tessaron
