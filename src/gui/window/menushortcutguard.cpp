/*
 * Each guard watches one line edit. On a ShortcutOverride whose keys exactly match a menu
 * shortcut, the guard leaves the event unaccepted so that the action gets the key. Shortcuts that
 * match editing keys are skipped. guardTextBoxes must run after the menus exist, because shortcuts
 * added later are never collected.
 */
#include "gui/window/menushortcutguard.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace tessaron {

namespace {

// Whether `pressed` is one of the keys a text box edits with on this platform.
bool isEditingKey(const QKeySequence &pressed)
{
    // A standard key can have several bindings on one platform, and a match on any of them counts.
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
          QKeySequence::Paste, QKeySequence::SelectAll}) {
        for (const QKeySequence &binding : QKeySequence::keyBindings(key)) {
            if (binding.matches(pressed) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

} // namespace

void MenuShortcutGuard::guardTextBoxes(QWidget *window)
{
    // The guard's parent is the box, so the guard goes when the box does.
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        new MenuShortcutGuard(box, window);
}

MenuShortcutGuard::MenuShortcutGuard(QWidget *box, QWidget *window) : QObject(box)
{
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty() && !isEditingKey(action->shortcut()))
            m_shortcuts << action->shortcut();
    }
    box->installEventFilter(this);
}

bool MenuShortcutGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The combination keeps the modifiers, so Ctrl+E and a plain E do not match each other.
    const QKeySequence pressed(key->keyCombination());
    for (const QKeySequence &shortcut : std::as_const(m_shortcuts)) {
        if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
            // Not accepted: the shortcut goes to the menu item instead of the box.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tessaron
