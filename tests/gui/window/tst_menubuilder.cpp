/*
 * Tests `MenuBuilder`, which fills a `QMainWindow`'s menu bar from tables of entries. Each entry
 * gives text, shortcut, object name and handler. Text `"-"` makes a separator, and an entry
 * without a handler makes an item that runs nothing. The `Built` fixture makes two menus whose
 * handlers append to `chosen`. The tests then read back titles, names, shortcuts and order with
 * `described`, check that each item's parent is the window, and trigger items by call or by key.
 * `barItems` puts items straight on the bar without a menu.
 */
#include "gui/window/menubuilder.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace tessaron;

class TestMenuBuilder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemsStandAsTheTableWritesThem();
    void everyItemIsAChildOfTheWindow();
    void choosingAnItemRunsItsHandler();
    void aShortcutChoosesItsItem();
    void barItemsStandInTheBarItself();
};

namespace {

// Each item as "name|text|shortcut", a separator as "name|-".
QStringList described(const QList<QAction *> &actions)
{
    // Lines follow the actions' order, so comparing the lists checks the order of the items as
    // well.
    QStringList lines;
    for (const QAction *action : actions) {
        // A separator's text is left out. A missing shortcut becomes an empty last field, which
        // gives entries such as "mnusymbology|Symbology|".
        lines << (action->isSeparator()
                      ? action->objectName() + "|-"
                      : QStringList{action->objectName(), action->text(),
                                    action->shortcut().toString(QKeySequence::PortableText)}
                            .join('|'));
    }
    return lines;
}

// A window with two menus built from tables; `chosen` counts what was run.
struct Built {
    QMainWindow window;
    QStringList chosen;
    QMenu *options = nullptr;
    QMenu *help = nullptr;

    // The handlers capture `this`, so a `Built` must stay at one address while its items can be
    // triggered. The tests only ever use it as a local.
    Built()
    {
        // The builder is local to the constructor, yet the tests later find every menu and item on
        // the window. What it builds therefore outlives it.
        MenuBuilder menus(&window);
        options = menus.menu(
            QStringLiteral("&Options"), QStringLiteral("mnuoptions"),
            {{QStringLiteral("Symbology"),
              {},
              QStringLiteral("mnusymbology"),
              [this] { chosen << QStringLiteral("symbology"); }},
             {QStringLiteral("-"), {}, QStringLiteral("mnulin1"), {}},
             {QStringLiteral("Favorites"), QStringLiteral("Ctrl+F"), QStringLiteral("mnufavorite"),
              [this] { chosen << QStringLiteral("favourites"); }},
             {QStringLiteral("Exit"), QStringLiteral("Ctrl+E"), QStringLiteral("mnuexit"),
              [this] { chosen << QStringLiteral("exit"); }}});
        help =
            menus.menu(QStringLiteral("&Help"), QStringLiteral("mnuhelp"),
                       {{QStringLiteral("Help"), QStringLiteral("F1"), QStringLiteral("mnuhelpe"),
                         [this] { chosen << QStringLiteral("help"); }},
                        {QStringLiteral("Nothing yet"), {}, QStringLiteral("mnunothing"), {}}});
    }
};

} // namespace

void TestMenuBuilder::itemsStandAsTheTableWritesThem()
{
    Built built;
    QCOMPARE(built.window.menuBar()->objectName(), QStringLiteral("menuBar"));
    // The menus stand on the bar in the order they were built, Options before Help.
    QCOMPARE(built.window.menuBar()->actions(),
             (QList<QAction *>{built.options->menuAction(), built.help->menuAction()}));
    QCOMPARE(built.options->title(), QStringLiteral("&Options"));
    QCOMPARE(built.options->objectName(), QStringLiteral("mnuoptions"));
    // The menu and the action that shows it on the bar carry the same object name.
    QCOMPARE(built.options->menuAction()->objectName(), QStringLiteral("mnuoptions"));
    QCOMPARE(described(built.options->actions()),
             (QStringList{"mnusymbology|Symbology|", "mnulin1|-", "mnufavorite|Favorites|Ctrl+F",
                          "mnuexit|Exit|Ctrl+E"}));
    QCOMPARE(built.help->title(), QStringLiteral("&Help"));
    QCOMPARE(built.help->objectName(), QStringLiteral("mnuhelp"));
    QCOMPARE(described(built.help->actions()),
             (QStringList{"mnuhelpe|Help|F1", "mnunothing|Nothing yet|"}));
}

void TestMenuBuilder::everyItemIsAChildOfTheWindow()
{
    Built built;
    for (const char *name :
         {"mnusymbology", "mnulin1", "mnufavorite", "mnuexit", "mnuhelpe", "mnunothing"}) {
        // Searching direct children only means an item parented to its menu instead of the window
        // would not be found here.
        auto *action = built.window.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(action, name);
        QCOMPARE(action->parent(), &built.window);
    }
}

void TestMenuBuilder::choosingAnItemRunsItsHandler()
{
    Built built;
    // All six actions are triggered, but only the four with handlers record anything, in table
    // order.
    for (QAction *action : built.options->actions() + built.help->actions())
        action->trigger(); // the separator and the item without a handler run nothing
    QCOMPARE(built.chosen, (QStringList{"symbology", "favourites", "exit", "help"}));
}

void TestMenuBuilder::aShortcutChoosesItsItem()
{
    Built built;
    // The window is shown and made active because shortcuts only reach the active window.
    built.window.resize(300, 200);
    built.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&built.window));
    QTest::keyClick(&built.window, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&built.window, Qt::Key_F1);
    // Ctrl+E is never sent, so "exit" must not appear. This shows that keys reach only the items
    // bound to them.
    QCOMPARE(built.chosen, (QStringList{"favourites", "help"}));
}

void TestMenuBuilder::barItemsStandInTheBarItself()
{
    QMainWindow window;
    int printed = 0;
    // Here the builder is a temporary, and the item must survive it as a child of the window.
    MenuBuilder(&window).barItems(
        {{QStringLiteral("&Print the window."), {}, QStringLiteral("mnuPrint"), [&] {
              ++printed;
          }}});
    QCOMPARE(window.menuBar()->objectName(), QStringLiteral("menuBar"));
    QCOMPARE(described(window.menuBar()->actions()), QStringList{"mnuPrint|&Print the window.|"});
    QAction *print = window.menuBar()->actions().constFirst();
    // A bar item carries no menu of its own: triggering it runs its handler directly.
    QVERIFY(!print->menu());
    QCOMPARE(print->parent(), &window);
    print->trigger();
    QCOMPARE(printed, 1);
}

QTEST_MAIN(TestMenuBuilder)
#include "tst_menubuilder.moc"
