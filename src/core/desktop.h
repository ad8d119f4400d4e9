#pragma once

#include "core/desktopvalues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace tessaron {

// Everything the program asks of the desktop. The real implementation talks to
// the system; tests hand the windows a fake that records what was asked. The
// `window` of a call is the window that asks (a box is modal to it); it is a
// QObject here, so that the rules that ask need no widget.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with the title "Tessaron", an OK button and no icon.
    virtual void message(QObject *window, const QString &text) = 0;
    // A modal Yes/No box with the title "Tessaron"; true for Yes.
    [[nodiscard]] virtual bool question(QObject *window, const QString &text) = 0;
    // Starts `program` with `address` as its one argument, without a shell and
    // without waiting. False when it could not be started.
    virtual bool startBrowser(const QString &program, const QString &address) = 0;
    // Opens the address with the desktop's default handler.
    virtual bool openAddress(const QString &address) = 0;
    // Opens the help viewer on `helpFile` (a path).
    virtual void help(QObject *window, const QString &helpFile, HelpCommand command, int data) = 0;
    // Keeps a window in front of the others, or releases it.
    virtual void keepInFront(QObject *window, bool inFront) = 0;
    // Prints one page, as a document of its own, on the default printer, with no
    // dialog; NoPrinter when there is no default printer, and the page is not sent
    // to a queue that is stopped or refuses jobs. A page that was sent is followed
    // for a few seconds, without waiting here: `onFault` is called later, once, if
    // the queue does not print it.
    virtual PrintOutcome printPage(QObject *window, const QString &documentName,
                                   const PageDrawer &draw, const JobFaultReport &onFault) = 0;
    // Asks where to keep the page as a PDF file, `suggestedName` offered first,
    // and writes it there.
    virtual PdfOutcome savePageAsPdf(QObject *window, const QString &suggestedName,
                                     const PageDrawer &draw) = 0;
    // Asks, in a file dialog that speaks the window's language, where to write
    // a file: `suggested` (a path) is offered first, as one of `filters`, the
    // first one, and a file that stands there already is asked about.
    [[nodiscard]] virtual FileChoice chooseFileToWrite(QObject *window, const QString &title,
                                                       const QString &suggested,
                                                       const QList<FileFilter> &filters) = 0;
    // Asks, in the same dialog, for a file to read, in `folder` first.
    [[nodiscard]] virtual QString chooseFileToRead(QObject *window, const QString &title,
                                                   const QString &folder,
                                                   const QStringList &filters) = 0;
};

} // namespace tessaron
