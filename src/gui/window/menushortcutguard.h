#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

namespace tessaron {

// Lets a window's menu shortcuts win over a text box's own key bindings, so that
// every shortcut the menus show works wherever the focus is. On X11 a line edit
// takes Ctrl+E (end of line) for itself, which would keep Ctrl+E from leaving a
// window while its text box has the focus. The keys a person edits text with
// (undo, redo, cut, copy, paste, select all) stay the box's: in a text box,
// Ctrl+Z undoes the typing there, as in any other program.
class MenuShortcutGuard : public QObject {
    Q_OBJECT
public:
    // Guards every text box of `window`, with the shortcuts its actions have now:
    // called once its controls and menus are built.
    static void guardTextBoxes(QWidget *window);

    // Guards `box`; the shortcuts are those the actions inside `window` have now.
    MenuShortcutGuard(QWidget *box, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Read once: the check then runs on every key press without walking the window.
    QList<QKeySequence> m_shortcuts;
};

} // namespace tessaron
