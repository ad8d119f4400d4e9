/*
 * Turns item tables into actions that are parented to the window and added either to one menu of
 * the bar or to the bar itself. The shared add step gives each item its text or separator, its
 * name, its shortcut and its handler.
 */
#include "gui/window/menubuilder.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tessaron {

MenuBuilder::MenuBuilder(QMainWindow *window) : m_window(window)
{
    window->menuBar()->setObjectName(QStringLiteral("menuBar"));
}

QMenu *MenuBuilder::menu(const QString &caption, const QString &name, const QList<MenuItem> &items)
{
    QMenu *menu = m_window->menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    add(menu, items);
    return menu;
}

void MenuBuilder::barItems(const QList<MenuItem> &items)
{
    add(m_window->menuBar(), items);
}

void MenuBuilder::add(QWidget *menu, const QList<MenuItem> &items)
{
    for (const MenuItem &item : items) {
        // The action is parented to the window and not to the menu, so findChild on the window
        // finds every item.
        auto *action = new QAction(m_window);
        if (item.caption == u"-")
            action->setSeparator(true);
        else
            action->setText(item.caption);
        action->setObjectName(item.name);
        if (!item.shortcut.isEmpty())
            action->setShortcut(QKeySequence(item.shortcut));
        // With the window as the context object, the connection ends when the window is destroyed.
        if (item.handler)
            QObject::connect(action, &QAction::triggered, m_window,
                             [handler = item.handler] { handler(); });
        menu->addAction(action);
    }
}

} // namespace tessaron
