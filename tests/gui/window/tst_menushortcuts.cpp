#include "gui/favourites/favouriteswindow.h"
#include "gui/main/mainwindow.h"
#include "support/apphelper.h"
#include "support/savednames.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tessaron;

namespace {

// A window of the program opened as a user reaches it, with the text box that
// is to hold the focus shown.
struct Case {
    WindowKind kind;
    Lang lang;
    const char *box;
};

QWidget *openWithBoxShown(TestApp &app, const Case &c)
{
    if (c.kind == WindowKind::Main)
        return app.open<MainWindow>(WindowKind::Main, c.lang);
    // The search box shows in name mode, which a store with rows offers.
    saveSomeNames(app, c.lang);
    auto *w = app.open<FavouritesWindow>(WindowKind::Favourites, c.lang);
    if (QWidget *link = w->findChild<QWidget *>("Label2"))
        QTest::mouseClick(link, Qt::LeftButton);
    return w;
}

// The window's own menu items that have a shortcut, by object name.
QList<std::pair<QString, QKeySequence>> shortcutsOf(const Case &c)
{
    TestApp app;
    QWidget *w = openWithBoxShown(app, c);
    QList<std::pair<QString, QKeySequence>> found;
    for (const QAction *action : w->findChildren<QAction *>()) {
        if (!action->objectName().isEmpty() && !action->shortcut().isEmpty())
            found.append({action->objectName(), action->shortcut()});
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(WindowKind)

class TestMenuShortcuts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyShortcutWorksFromEveryTextBox_data();
    void everyShortcutWorksFromEveryTextBox();
};

void TestMenuShortcuts::everyShortcutWorksFromEveryTextBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("box");
    // The shortcuts each window is expected to show: a menu item that loses its
    // shortcut, or a window that gains a text box, shows here.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("main es, name box") << int(WindowKind::Main) << int(Lang::Spanish) << "txtAdreca"
                                       << QStringList{"mnufavoritos Ctrl+F", "mnuformred Ctrl+R",
                                                      "mnusalir Ctrl+S", "mnuuayuda F1"};
    QTest::newRow("main en, name box")
        << int(WindowKind::Main) << int(Lang::English) << "txtaAdreca"
        << QStringList{"mnufavorite Ctrl+F", "mnureduced Ctrl+R", "mnuexit Ctrl+E", "mnuhelpe F1"};
    QTest::newRow("favourites es, search box")
        << int(WindowKind::Favourites) << int(Lang::Spanish) << "txtnom"
        << QStringList{"mnusalir Ctrl+S", "undoDeleteItem Ctrl+Z"};
    QTest::newRow("favourites en, search box")
        << int(WindowKind::Favourites) << int(Lang::English) << "txtnom"
        << QStringList{"mnuexit Ctrl+E", "undoDeleteItem Ctrl+Z"};
}

void TestMenuShortcuts::everyShortcutWorksFromEveryTextBox()
{
    QFETCH(int, kind);
    QFETCH(int, lang);
    QFETCH(QString, box);
    QFETCH(QStringList, expected);
    expected.sort();
    const Case c{WindowKind(kind), Lang(lang), qPrintable(box)};
    const QList<std::pair<QString, QKeySequence>> shortcuts = shortcutsOf(c);
    QStringList seen;
    for (const auto &[name, key] : shortcuts)
        seen << name + u' ' + key.toString();
    seen.sort();
    QCOMPARE(seen, expected);

    for (const auto &[name, key] : shortcuts) {
        // A fresh program for each key: some leave the window or end the program.
        TestApp app;
        QWidget *w = openWithBoxShown(app, c);
        auto *edit = w->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        QVERIFY2(edit->isVisible(), qPrintable(box));
        // Shortcuts go to the active window; without a window manager nothing activates it.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        edit->setFocus();
        QTest::keyClicks(edit, "ab");
        edit->setCursorPosition(0);
        auto *action = w->findChild<QAction *>(name);
        QVERIFY(action);
        // An item that is greyed out now (undo before a delete) would hide a key
        // taken by the box: each is tried as it is once it can act.
        action->setEnabled(true);
        QSignalSpy triggered(action, &QAction::triggered);
        const QKeyCombination combination = key[0];
        QTest::keyClick(edit, combination.key(), combination.keyboardModifiers());
        if (key.matches(QKeySequence(QKeySequence::Undo)) == QKeySequence::ExactMatch) {
            // In a text box, Ctrl+Z undoes the typing there, as in any text box.
            QVERIFY2(triggered.isEmpty(), qPrintable(name));
            QCOMPARE(edit->text(), QString());
        } else {
            QVERIFY2(triggered.size() == 1, qPrintable(name + u' ' + key.toString()));
        }
    }
}

QTEST_MAIN(TestMenuShortcuts)
#include "tst_menushortcuts.moc"
