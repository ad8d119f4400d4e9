/*
 * Sets up the frame both sheets share: a top-level window with only a title and a close button, a
 * menu bar with one print item, and the F1 and Escape shortcuts. The window owns the sheet's
 * model, which prints and opens help. Printing calls back into the subclass's drawPage, so a sheet
 * only builds its client and draws its page.
 */
#include "gui/sheets/sheetwindow.h"

#include "core/models/sheetmodel.h"
#include "gui/app/windowlanguage.h"
#include "gui/layout/fonts.h"
#include "gui/printing/pagepainter.h"
#include "gui/window/menubuilder.h"
#include "gui/window/windowplacement.h"

#include <QMenuBar>
#include <QShortcut>

namespace tessaron {

SheetWindow::SheetWindow(Lang lang, const AppContext &context, const SheetTexts &texts)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_lang(lang), m_texts(texts),
      m_model(new SheetModel(lang, context, texts.helpTopic, texts.printing, this))
{
    setObjectName(texts.windowName);
    markLanguage(this, lang);
    setWindowTitle(texts.caption);
    setFont(controlFont());

    auto print = [this] {
        // This virtual call is made at print time, after construction, so it reaches the sheet's
        // own drawPage.
        m_model->print(m_texts.documentName, [this](PagePainter &painter, double dotsPerInch) {
            drawPage(painter, dotsPerInch);
        });
    };
    MenuBuilder(this).barItems({{texts.printItem, {}, texts.printItemName, print}});
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, m_model, &SheetModel::help);
    // Escape leaves a sheet as its close box does: without a window manager there
    // is no close box, and a sheet has no button of its own.
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leave, &QShortcut::activated, this, &QWidget::close);
}

void SheetWindow::place(QSize client)
{
    // The menu bar's height is added so that the client keeps its designed size.
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    centreOnScreen(this);
}

} // namespace tessaron
