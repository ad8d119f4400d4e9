/*
 * The main window, built for one language. The constructor runs createControls, createMenus,
 * connectSignals and load in that order, and each step needs what the earlier ones made.
 * connectSignals uses the label and button pointers. load uses the canvas size and the menu bar's
 * height. Controls are placed on a fixed-size FigureCanvas from mainLayout, with their texts taken
 * from the model. Clicks and menu commands go to MainModel. The model's captionChanged signal is
 * pushed back into all five name labels. The window also filters its menus so that F1 opens help
 * on the highlighted item.
 */
#include "gui/main/mainwindow.h"

#include "core/models/mainmodel.h"
#include "core/wording/accessibletexts.h"
#include "gui/app/windowlanguage.h"
#include "gui/controls/clickablelabel.h"
#include "gui/controls/nameboxbinding.h"
#include "gui/layout/figurecanvas.h"
#include "gui/layout/fonts.h"
#include "gui/layout/icons.h"
#include "gui/layout/layoutbuilder.h"
#include "gui/main/mainlayout.h"
#include "gui/window/menubuilder.h"
#include "gui/window/menushortcutguard.h"
#include "gui/window/taborder.h"
#include "gui/window/windowplacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tessaron {

namespace {

// A dynamic property set on menu actions and read back in eventFilter. Actions without a topic
// never get it, and an unset property reads as 0.
const char *const kHelpTopic = "helpTopic";

} // namespace

MainWindow::MainWindow(Lang lang, const AppContext &context)
    : QMainWindow(nullptr, kFixedWindowFlags), m_lang(lang),
      m_model(new MainModel(lang, context, this))
{
    setObjectName(m_model->texts().windowName);
    markLanguage(this, lang);
    setWindowTitle(m_model->texts().caption);
    // Set before the controls are made, so a control whose row gives no font inherits this one.
    // LayoutBuilder only sets a font when the row names one.
    setFont(controlFont());
    createControls();
    createMenus();
    connectSignals();
    load();
}

void MainWindow::createControls()
{
    const MainLayout &layout = mainLayout(m_lang);
    const MainWindowTexts &texts = m_model->texts();
    m_canvas = new FigureCanvas(this);
    m_canvas->setObjectName(QStringLiteral("client"));
    // The client area is 9285 × 4995 twips, which becomes a fixed 619 × 333 pixels.
    m_canvas->setFixedSize(LayoutBuilder::pixels(layout.client));
    setCentralWidget(m_canvas);

    LayoutBuilder build(m_canvas);
    for (const LayoutRow &row : layout.labels)
        build.label(row);

    m_nameBox = build.add<QLineEdit>(layout.nameBox);
    m_nameBox->setAccessibleName(texts.nameBoxAccessibleName);

    // Built once for this window's device pixel ratio and shared by all five name labels.
    const QCursor pointer = addressCursor(screenRatio(this));
    auto nameLabel = [&](const LayoutRow &row) {
        // Each name label starts out showing the model's current caption. showCaption keeps them
        // in step afterwards.
        auto *label = build.add<ClickableLabel>(row, m_model->caption());
        label->setCursor(pointer);
        return label;
    };
    const AccessibleTexts &accessible = accessibleTexts(m_lang);
    m_plainLabel = nameLabel(layout.plainLabel);
    m_plainLabel->setAccessibleDescription(accessible.opensPlain);
    m_plainLabel->setSpokenContext(accessible.plainContext, accessible.noName);
    // Row i of the layout is paired with kFamilies[i] for its spoken description and family.
    for (std::size_t i = 0; i < m_figureLabels.size(); ++i) {
        const MainLayout::FigureRow &row = layout.figureRows[i];
        m_figureLabels[i] = nameLabel(row.label);
        m_figureLabels[i]->setAccessibleDescription(accessible.figureDescription(kFamilies[i]));
        m_figureLabels[i]->setSpokenContext(accessible.family(kFamilies[i]), accessible.noName);
        // The side labels are made after the figure label. Later siblings paint over earlier ones,
        // so the side labels end up on top.
        build.label(row.www);
        build.label(row.com);
    }

    for (const OutlineRow &outline : layout.outlines)
        LayoutBuilder::addOutline(m_canvas, outline);

    auto button = [&](const LayoutRow &row, const QString &text, const QString &tip) {
        auto *b = build.add<QPushButton>(row, text);
        b->setToolTip(tip);
        return b;
    };
    m_favourites = button(layout.favourites, texts.favouritesCaption, texts.favouritesTip);
    m_registers = button(layout.registers, texts.registersCaption, texts.registersTip);
    // The button shows only an icon. Its tooltip text doubles as its accessible name, so a screen
    // reader has something to announce.
    m_symbology = button(layout.symbology, QString(), texts.symbologyTip);
    m_symbology->setIcon(symbologyIcon());
    m_symbology->setIconSize(QSize(32, 32));
    m_symbology->setAccessibleName(texts.symbologyTip);
    for (std::size_t i = 0; i < m_saveButtons.size(); ++i) {
        m_saveButtons[i] = button(layout.saveButtons[i], texts.saveCaption, texts.saveTip);
        m_saveButtons[i]->setAccessibleName(accessible.forFamily(texts.saveCaption, kFamilies[i]));
    }
    // The tab order is an explicit chain and does not follow creation order. For example, the
    // symbology button comes between the first two save buttons, and the lower figure labels come
    // after it.
    chainTabOrder({m_favourites, m_nameBox, m_registers, m_plainLabel, m_figureLabels[0],
                   m_figureLabels[1], m_saveButtons[0], m_symbology, m_saveButtons[1],
                   m_figureLabels[2], m_figureLabels[3], m_saveButtons[2], m_saveButtons[3]});
}

void MainWindow::createMenus()
{
    MenuBuilder menus(this);
    // Each menu table becomes one menu. Rows whose command is None get an empty handler.
    for (const MenuTable &table : m_model->texts().menus) {
        QList<MenuItem> items;
        for (const MenuItemRow &item : table.items) {
            std::function<void()> handler;
            if (item.command != MainCommand::None)
                handler = [this, command = item.command] { m_model->run(command); };
            items.append({item.caption, item.shortcut, item.name, handler});
        }
        QMenu *menu = menus.menu(table.caption, table.name, items);
        // The window filters each menu's events, so F1 reaches eventFilter before the menu handles
        // it.
        menu->installEventFilter(this);
        // The topic F1 opens on a highlighted item (see eventFilter).
        const QList<QAction *> actions = menu->actions();
        // Index i is used in both lists. The pairing holds only when the menu has one action per
        // table row, in the same order.
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (table.items[i].helpTopic != 0)
                actions[i]->setProperty(kHelpTopic, table.items[i].helpTopic);
        }
    }
}

void MainWindow::connectSignals()
{
    bindNameBox(m_nameBox, &m_model->nameEntry());
    connect(&m_model->nameEntry(), &NameEntry::captionChanged, this, &MainWindow::showCaption);
    connect(m_model, &MainModel::closeRequested, this, &QWidget::close);
    // setOverrideCursor pushes onto a stack, so every busy signal must be followed by a not-busy
    // signal to bring the normal cursor back.
    connect(m_model, &MainModel::storeBusy, this, [](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
    MenuShortcutGuard::guardTextBoxes(this);
    for (Family family : kFamilies)
        connect(m_figureLabels[static_cast<std::size_t>(family)], &ClickableLabel::clicked, m_model,
                [this, family] { m_model->openFigureAddress(family); });
    connect(m_plainLabel, &ClickableLabel::clicked, m_model, &MainModel::openPlainAddress);
    connect(m_favourites, &QPushButton::clicked, m_model,
            [this] { m_model->run(MainCommand::Favourites); });
    connect(m_registers, &QPushButton::clicked, m_model,
            [this] { m_model->run(MainCommand::Registers); });
    connect(m_symbology, &QPushButton::clicked, m_model,
            [this] { m_model->run(MainCommand::Symbology); });
    for (Family family : kFamilies)
        connect(m_saveButtons[static_cast<std::size_t>(family)], &QPushButton::clicked, m_model,
                [this, family] { m_model->save(family); });
}

void MainWindow::load()
{
    // The canvas is the central widget and the menu bar sits above it. The window is therefore
    // fixed at the canvas size plus the menu bar's height, for example 619 × (333 + menu height).
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(m_canvas->width(), m_canvas->height() + menuHeight);
    // English fills the name box and then centres the window. Spanish centres first and then fills
    // the box.
    const bool nameFirst = mainLayout(m_lang).nameBeforeCentring;
    if (!nameFirst)
        centreOnScreen(this);
    m_nameBox->setText(m_model->startName());
    if (nameFirst)
        centreOnScreen(this);
    // The model is loaded last, after the window has its size, position, start name and focus.
    m_nameBox->setFocus();
    m_model->load();
}

void MainWindow::showCaption(const QString &caption)
{
    m_plainLabel->setText(caption);
    for (ClickableLabel *label : m_figureLabels)
        label->setText(caption);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // F1 on a highlighted menu item opens its help topic, as the help key does in menus.
    auto *menu = qobject_cast<QMenu *>(watched);
    // Both event types are handled. Accepting the ShortcutOverride keeps F1 from being taken as a
    // shortcut, so the KeyPress then reaches this filter. Returning true consumes both events.
    if (menu && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            const QAction *active = menu->activeAction();
            // With no highlighted item, or an item with no topic, the topic is 0 and is passed on
            // unchanged.
            const int topic = active ? active->property(kHelpTopic).toInt() : 0;
            // The menu is closed before the help request is made.
            menu->close();
            m_model->helpOnMenuItem(topic);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tessaron
