/*
 * Builds the registers sheet's window: a canvas with the family outlines, one text per register as
 * the model holds them, and, where the language's layout has any, the instructions with their
 * arrows. The layout for the window's language gives both the controls' boxes and the window's
 * size. The controls are built before the window is placed, and drawPage hands the model's
 * registers to the printed page.
 */
#include "gui/sheets/registerswindow.h"

#include "core/models/sheetmodel.h"
#include "core/wording/accessibletexts.h"
#include "core/wording/sheettexts.h"
#include "gui/layout/figurecanvas.h"
#include "gui/layout/icons.h"
#include "gui/layout/layoutbuilder.h"
#include "gui/sheets/registerslayout.h"
#include "gui/sheets/registerspage.h"
#include "gui/sheets/sheettext.h"
#include "gui/window/taborder.h"
#include "gui/window/windowplacement.h"

#include <QLabel>

namespace tessaron {

RegistersWindow::RegistersWindow(Lang lang, const AppContext &context)
    : SheetWindow(lang, context, registersTexts(lang))
{
    // Controls first: place sizes the window only once the client is built.
    createControls();
    place(LayoutBuilder::pixels(registersLayout(lang).client));
}

void RegistersWindow::createControls()
{
    auto *client = new FigureCanvas(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    const RegistersLayout &layout = registersLayout(lang());
    for (const OutlineRow &outline : layout.outlines)
        LayoutBuilder::addOutline(client, outline);

    // A register past the end of the list shows as empty text, since value() gives an empty string
    // there.
    const QStringList registers = model()->registers();
    for (std::size_t i = 0; i < m_registers.size(); ++i) {
        auto *label = new SheetText(registers.value(int(i)), layout.registers[i], client);
        // The figure drawn beside it says its family on screen; a screen reader says it.
        label->setAccessibleName(
            accessibleTexts(lang()).textWithFamily(registers.value(int(i)), kFamilies[i]));
        m_registers[i] = label;
    }
    createInstructions(client);
    // Read as two columns: the registers, then the panel that explains them.
    QList<QWidget *> order(m_registers.cbegin(), m_registers.cend());
    order << m_instructions;
    chainTabOrder(order);
}

void RegistersWindow::createInstructions(QWidget *client)
{
    const RegistersTexts &texts = registersTexts(lang());
    const RegistersLayout &layout = registersLayout(lang());
    // A layout without instructions gets no arrows either.
    if (layout.instructions.isEmpty())
        return;
    for (const LayoutRow &row : layout.instructions)
        m_instructions << new SheetText(textNamed(texts.instructions, row.name), row, client);

    const qreal ratio = screenRatio(this);
    // One pixmap, at the screen's ratio, is used by both arrows.
    const QPixmap arrow = stepIcon(true).pixmap(QSize(32, 24), ratio);
    LayoutBuilder build(client);
    for (const LayoutRow &row : layout.arrows)
        build.add<QLabel>(row)->setPixmap(arrow);
}

void RegistersWindow::drawPage(QPainter &painter, double dotsPerInch) const
{
    drawRegistersPage(painter, dotsPerInch, model()->registers());
}

} // namespace tessaron
