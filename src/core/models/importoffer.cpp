#include "core/models/importoffer.h"

#include "core/desktop.h"
#include "core/store/favouritesstore.h"
#include "core/text/printable.h"
#include "core/texts/favouritestexts.h"
#include "core/texts/problemtexts.h"
#include "core/transfer/favouritesimport.h"

#include <QFileInfo>
#include <QPointer>

namespace tessaron {

QString ImportOffer::resultText(Lang lang, const QString &file,
                                const Expected<ImportReport> &result)
{
    const FavouritesTexts &texts = favouritesTexts(lang);
    if (!result) {
        const Problem &problem = result.error();
        QString text = texts.importNothing.arg(file) + u'\n';
        if (!isStoreCause(problem.cause))
            return text + causeText(lang, problem);
        text += storeTexts(lang).cannotWrite + u' ' + problemText(lang, problem);
        if (!problem.missingTemplate.isEmpty())
            text += u'\n' + storeTexts(lang).templateMissing.arg(problem.missingTemplate);
        return text;
    }
    const ImportReport &report = *result;
    // In one pass: a file name may hold "%2" itself.
    QString text = texts.importDone.arg(
        file, QString::number(report.added), QString::number(report.present),
        QString::number(report.leftOut.count()), QString::number(report.otherLinks));
    if (report.leftOut.count() == 0)
        return text;
    text += u"\n\n" + texts.importLeftOut;
    for (const LeftOutRow &row : report.leftOut.named())
        text += u'\n' + leftOutRowText(lang, row);
    if (report.leftOut.unnamed() > 0)
        text += u'\n' + texts.importMoreLeftOut.arg(report.leftOut.unnamed());
    return text;
}

void ImportOffer::offer(const QString &path, TransferControl &control)
{
    const FavouritesTexts &texts = favouritesTexts(m_lang);
    const QString shown = printable(QFileInfo(path).fileName(), 200);
    // The question runs an event loop, in which the window, and this with it, may go.
    const QPointer<ImportOffer> alive(this);
    if (!m_desktop.question(parent(), texts.importQuestion.arg(shown)) || !alive)
        return;
    FavouritesStore store(m_programDir);
    const Expected<ImportReport> result = importFavourites(path, -1, store, control);
    // Stopped: by the program's end, which comes next with no box to answer
    // first, or by the user, who knows.
    if (!result && result.error().cause == Cause::Stopped)
        return;
    m_desktop.message(parent(), resultText(m_lang, shown, result));
}

} // namespace tessaron
