/*
 * Runs a favourites import or export for a window on a TransferJob, away from the window's thread,
 * and reports the outcome in a message box. The entry points get a path from a question or a file
 * dialog. importFile and exportFile then hand run a work lambda and a lambda that builds the
 * result text. run connects the job's finished signal once, emits started, and starts the job. The
 * work opens its own FavouritesStore and fills a shared result. When the job finishes, the handler
 * emits ended and shows the text unless the work was stopped. Every entry point does nothing while
 * a job is running.
 */
#include "core/models/favouritestransfer.h"

#include "core/desktop.h"
#include "core/store/favouritesstore.h"
#include "core/text/printable.h"
#include "core/transfer/favouritesimport.h"
#include "core/transfer/transferjob.h"
#include "core/wording/favouritestexts.h"
#include "core/wording/problemtexts.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <memory>
#include <optional>

namespace tessaron {

namespace {

// A file named in a box or a progress: its name alone, as plain text.
QString shownName(const QString &path)
{
    // Only the file-name part is kept, so the folder path is never shown; printable is given 200
    // as its limit.
    return printable(QFileInfo(path).fileName(), 200);
}

// The rows left out, each on a line of its own, after the line that says so.
QString leftOutText(Lang lang, const LeftOutRows &rows)
{
    // With no rows left out the text ends after the counts, with no blank lines.
    if (rows.count() == 0)
        return {};
    const FavouritesTexts &texts = favouritesTexts(lang);
    QString text = u"\n\n" + texts.importLeftOut;
    // Named rows are listed one per line, while unnamed ones are only counted. For example, 3
    // named and 5 unnamed give the heading, three row lines and one line built from 5.
    for (const LeftOutRow &row : rows.named())
        text += u'\n' + leftOutRowText(lang, row);
    if (rows.unnamed() > 0)
        text += u'\n' + texts.importMoreLeftOut.of(rows.unnamed());
    return text;
}

// Why nothing was done with a file: the file's own cause, or the store's, after
// `storeFailed` (that it could not be read, or written).
QString nothingText(Lang lang, const QString &opening, const QString &storeFailed,
                    const Problem &problem)
{
    QString text = opening + u'\n';
    // A cause outside the store gets only its cause text. A store cause gets `storeFailed`, the
    // problem's text and, when a template name is set, a line naming it.
    if (!isStoreCause(problem.cause))
        return text + causeText(lang, problem);
    text += storeFailed + u' ' + problemText(lang, problem);
    if (!problem.missingTemplate.isEmpty())
        text += u'\n' + storeTexts(lang).templateMissing.arg(problem.missingTemplate);
    return text;
}

} // namespace

// The object is parented to the window, so it goes with it, and the job is parented to this
// object.
FavouritesTransfer::FavouritesTransfer(Lang lang, Desktop &desktop, QString programDir,
                                       QObject *window)
    : QObject(window), m_lang(lang), m_desktop(desktop), m_programDir(std::move(programDir)),
      m_job(new TransferJob(this))
{
    // The job's percent is passed on unchanged as this object's own progressed signal.
    connect(m_job, &TransferJob::progressed, this, &FavouritesTransfer::progressed);
}

FavouritesTransfer::~FavouritesTransfer() = default;

QString FavouritesTransfer::importResultText(Lang lang, const QString &file,
                                             const Expected<ImportReport> &result)
{
    const FavouritesTexts &texts = favouritesTexts(lang);
    // An import writes to the store, so a store failure is worded with cannotWrite; an export
    // reads it and uses cannotRead.
    if (!result)
        return nothingText(lang, texts.importNothing.arg(file), storeTexts(lang).cannotWrite,
                           result.error());
    const ImportReport &report = *result;
    // The counts are joined with ", " in this order: added, already present, left out.
    QStringList counts{texts.added.of(report.added), texts.present.of(report.present),
                       texts.leftOut.of(report.leftOut.count())};
    // Only a bookmarks file holds links to other pages.
    if (report.format == ImportReport::Format::Bookmarks)
        counts << texts.otherLinks.of(report.otherLinks);
    // In one pass: a file name may hold "%2" itself.
    return texts.importDone.arg(file, counts.join(QStringLiteral(", "))) +
           leftOutText(lang, report.leftOut);
}

QString FavouritesTransfer::exportResultText(Lang lang, const QString &file,
                                             const Expected<ExportReport> &result)
{
    const FavouritesTexts &texts = favouritesTexts(lang);
    if (!result)
        return nothingText(lang, texts.exportNothing.arg(file), storeTexts(lang).cannotRead,
                           result.error());
    const QStringList counts{texts.written.of(result->written),
                             texts.leftOut.of(result->leftOut.count())};
    return texts.exportDone.arg(file, counts.join(QStringLiteral(", "))) +
           leftOutText(lang, result->leftOut);
}

// The file's suffix decides the format, compared without letter case. Only without a known suffix
// does the filter decide: 1 gives Html and any other value gives Csv. For example, "list.HTM" with
// filter 0 gives Html, "list.txt" with filter 1 gives Html, and "list" with filter 0 gives Csv.
FavouritesTransfer::ExportTarget FavouritesTransfer::exportTarget(const QString &path, int filter)
{
    const QString suffix = QFileInfo(path).suffix();
    const auto is = [&suffix](QStringView kind) {
        return suffix.compare(kind, Qt::CaseInsensitive) == 0;
    };
    if (is(u"csv"))
        return {path, ExportFormat::Csv};
    if (is(u"html") || is(u"htm"))
        return {path, ExportFormat::Html};
    return {path, filter == 1 ? ExportFormat::Html : ExportFormat::Csv};
}

QString FavouritesTransfer::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents location or it is not a directory.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool FavouritesTransfer::running() const
{
    return m_job->running();
}

void FavouritesTransfer::stop()
{
    m_job->stop();
}

void FavouritesTransfer::offerDropped(const QString &path)
{
    // A drop while a job runs is ignored, with no question asked.
    if (running())
        return;
    const FavouritesTexts &texts = favouritesTexts(m_lang);
    // The question runs an event loop, in which the window, and this with it, may go.
    const QPointer<FavouritesTransfer> alive(this);
    if (!m_desktop.question(parent(), texts.importQuestion.arg(shownName(path))) || !alive)
        return;
    importFile(path);
}

void FavouritesTransfer::chooseAndImport()
{
    if (running())
        return;
    const FavouritesTexts &texts = favouritesTexts(m_lang);
    const QPointer<FavouritesTransfer> alive(this);
    // The file dialog is modal as well, so `alive` is checked before anything is done with the
    // path; an empty path means the dialog was cancelled.
    const QString path = m_desktop.chooseFileToRead(parent(), texts.importTitle, documentsFolder(),
                                                    {texts.favouritesFilter, texts.allFilesFilter});
    // The file picked is the answer: no question follows.
    if (!path.isEmpty() && alive)
        importFile(path);
}

void FavouritesTransfer::chooseAndExport()
{
    if (running())
        return;
    const FavouritesTexts &texts = favouritesTexts(m_lang);
    const QPointer<FavouritesTransfer> alive(this);
    // The dialog's filters are listed CSV first and HTML second, which gives the 0 and 1 that
    // exportTarget reads from choice.filter.
    const FileChoice choice = m_desktop.chooseFileToWrite(
        parent(), texts.exportTitle,
        QDir(documentsFolder()).filePath(texts.exportFileName + QStringLiteral(".csv")),
        {{texts.csvFilter, QStringLiteral("csv")}, {texts.htmlFilter, QStringLiteral("html")}});
    if (choice.path.isEmpty() || !alive)
        return;
    const ExportTarget target = exportTarget(choice.path, choice.filter);
    exportFile(target.path, target.format);
}

// The result is shared between the job's lambda and the finished handler, so it outlives whichever
// of them ends last. An empty optional means the work never filled it.
template <typename Result, typename Work, typename Tell>
void FavouritesTransfer::run(const QString &title, const QString &text, Work work, Tell tell)
{
    // Filled on the job's thread, read here once it has ended.
    auto result = std::make_shared<std::optional<Expected<Result>>>();
    // Copied, so the job's lambda does not read this object from the job's thread.
    QString programDir = m_programDir;
    m_finished = connect(m_job, &TransferJob::finished, this, [this, result, tell] {
        // The handler disconnects itself at once, so a later run's connection is the only one left
        // on finished.
        disconnect(m_finished);
        Q_EMIT ended();
        // Stopped by the user, who knows, or by the program's end, which comes
        // next with no box to answer first.
        if (!*result || (!**result && (**result).error().cause == Cause::Stopped))
            return;
        m_desktop.message(parent(), tell(**result));
    });
    Q_EMIT started(title, text);
    m_job->start([result, work, programDir](TransferControl &control) {
        // A store is built for each run, on the job's thread, from the copied program directory.
        FavouritesStore store(programDir);
        result->emplace(work(store, control));
    });
}

void FavouritesTransfer::importFile(const QString &path)
{
    // importFile and exportFile are public and can be called directly, so they check running
    // again.
    if (running())
        return;
    const FavouritesTexts &texts = favouritesTexts(m_lang);
    const QString shown = shownName(path);
    // The language and shown name are captured by value for the text lambda, so later changes to
    // this object do not alter the text.
    const Lang lang = m_lang;
    run<ImportReport>(
        texts.importingTitle, texts.importingText.arg(shown),
        [path](FavouritesStore &store, TransferControl &control) {
            return importFavourites(path, -1, store, control);
        },
        [lang, shown](const Expected<ImportReport> &result) {
            return importResultText(lang, shown, result);
        });
}

void FavouritesTransfer::exportFile(const QString &path, ExportFormat format)
{
    if (running())
        return;
    const FavouritesTexts &texts = favouritesTexts(m_lang);
    const QString shown = shownName(path);
    const Lang lang = m_lang;
    run<ExportReport>(
        texts.exportingTitle, texts.exportingText.arg(shown),
        [path, format](FavouritesStore &store, TransferControl &control) {
            return exportToFile(format, store, path, control);
        },
        [lang, shown](const Expected<ExportReport> &result) {
            return exportResultText(lang, shown, result);
        });
}

} // namespace tessaron
