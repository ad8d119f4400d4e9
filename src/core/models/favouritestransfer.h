#pragma once

#include "core/problem.h"
#include "core/transfer/favouritesexport.h"
#include "core/transfer/transferreport.h"
#include "core/wording/lang.h"

#include <QObject>
#include <QString>

namespace tessaron {

class Desktop;
class TransferJob;

// The favourites window's export and import: the file asked for in Qt's file
// dialog (or dropped on the window), the work run as `tessaron --favourites`
// and `tessaron --import` run it, away from the windows' thread, and its result
// told in a box of the window's language, every word. The window shows the
// progress it is told of and may stop the work, which then writes nothing.
// The window's own rows are not touched: the new ones show the next time a mode
// is entered, as after any change of the store.
class FavouritesTransfer : public QObject {
    Q_OBJECT
public:
    // Belongs to `window`, to which its boxes and dialogs are modal.
    FavouritesTransfer(Lang lang, Desktop &desktop, QString programDir, QObject *window);
    ~FavouritesTransfer() override;

    // A file dropped on the window: asked about, then imported.
    void offerDropped(const QString &path);
    // The menu's items: the file is asked for, then the work starts.
    void chooseAndImport();
    void chooseAndExport();
    void importFile(const QString &path);
    void exportFile(const QString &path, ExportFormat format);
    // Stops the work under way; what it began is undone.
    void stop();
    [[nodiscard]] bool running() const;

    // Where an export goes, and as what.
    struct ExportTarget {
        QString path;
        ExportFormat format;
    };
    // The file picked in the export's dialog, with the kind picked there (0 the
    // CSV, 1 the bookmarks): a name that says its kind (".csv", ".html",
    // ".htm", any letter case) is that kind, whatever kind was picked.
    [[nodiscard]] static ExportTarget exportTarget(const QString &path, int filter);
    // Where the export's dialog starts: the user's documents folder, or the
    // home folder when there is none.
    [[nodiscard]] static QString documentsFolder();
    // What the boxes say of an import from, or an export to, the file shown
    // as `file`, in `lang`.
    [[nodiscard]] static QString importResultText(Lang lang, const QString &file,
                                                  const Expected<ImportReport> &result);
    [[nodiscard]] static QString exportResultText(Lang lang, const QString &file,
                                                  const Expected<ExportReport> &result);

Q_SIGNALS:
    // The work began: what the progress says it does (`title`), and of which file
    // (`text`).
    void started(const QString &title, const QString &text);
    void progressed(int percent);
    // The work is over, before its result is told.
    void ended();

private:
    // Runs `work` on the job; `tell` gives the result's words once it is over,
    // or nothing when it was stopped.
    template <typename Result, typename Work, typename Tell>
    void run(const QString &title, const QString &text, Work work, Tell tell);

    Lang m_lang;
    Desktop &m_desktop;
    QString m_programDir;
    TransferJob *m_job;
    // What is done with the result of the work under way, once it has ended.
    QMetaObject::Connection m_finished;
};

} // namespace tessaron
