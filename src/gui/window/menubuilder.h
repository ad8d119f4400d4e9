#pragma once

#include <QList>
#include <QString>

#include <functional>

class QMainWindow;
class QMenu;
class QWidget;

namespace tessaron {

// One line of a window's menu table.
struct MenuItem {
    QString caption;               // "-" is a separator
    QString shortcut;              // in QKeySequence's portable text, e.g. "Ctrl+F"; empty for none
    QString name;                  // the object name, by which tests find the item
    std::function<void()> handler; // what choosing the item does; nothing when empty
};

// Builds a window's menus from its tables of items, so that every window's menu
// is made one way: each item is named, stands in the table's order, and is a
// child of the window, where findChild<QAction *> on the window finds it. The
// bar itself is named "menuBar".
class MenuBuilder {
public:
    explicit MenuBuilder(QMainWindow *window);

    // A menu of the bar, titled `caption` and named `name` (its title too), with
    // `items` in their order.
    QMenu *menu(const QString &caption, const QString &name, const QList<MenuItem> &items);
    // Items that stand in the bar itself, as a sheet's one command does.
    void barItems(const QList<MenuItem> &items);

private:
    void add(QWidget *menu, const QList<MenuItem> &items);

    QMainWindow *m_window;
};

} // namespace tessaron
