#include "gui/controls/transferprogress.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

namespace tessaron {

TransferProgress::TransferProgress(QWidget *window, const QString &title, const QString &text,
                                   const QString &cancel)
    : QProgressDialog(text, cancel, 0, 100, window)
{
    setObjectName(QStringLiteral("transferProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    // It closes when the work ends, not when the bar is full: the last rows
    // and the commit come after the last block is read.
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(kShowAfterMs);
    // Counts the time from now: Qt shows it once that has passed.
    setValue(0);
    qApp->installEventFilter(this);
    // Undoing what was begun takes a moment: the button, greyed, says it was heard.
    connect(this, &QProgressDialog::canceled, this, [this] {
        if (auto *button = findChild<QPushButton *>())
            button->setEnabled(false);
    });
}

TransferProgress::~TransferProgress()
{
    qApp->removeEventFilter(this);
}

bool TransferProgress::eventFilter(QObject *watched, QEvent *event)
{
    // Escape stops the work wherever the focus is: a window manager may leave
    // the keys with the window the work was started from, and that window takes
    // none meanwhile. QProgressDialog's own Escape shortcut would only hide the
    // dialog (its cancel() resets it without saying so), leaving the work to go
    // on unseen: the key is claimed before any shortcut sees it, and stops the
    // work once for each press (a key reaches a window, then a widget).
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        watched->isWidgetType() && isVisible()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (event->type() == QEvent::ShortcutOverride)
                event->accept(); // the press then comes as a key, not as a shortcut
            else
                reject();
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    // The dialog's own controls, and its window, take their input.
    if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->window() == this)
        return false;
    if (auto *window = qobject_cast<QWindow *>(watched); window && window == windowHandle())
        return false;
    return true;
}

void TransferProgress::reject()
{
    // QDialog would only hide it; the work would go on unseen.
    Q_EMIT canceled();
}

void TransferProgress::showEvent(QShowEvent *event)
{
    QProgressDialog::showEvent(event);
    // It takes the keys, which no other window takes meanwhile: Escape and
    // Space then reach it.
    activateWindow();
}

} // namespace tessaron
