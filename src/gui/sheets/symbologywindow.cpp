/*
 * Puts the symbology picture in a sheet window sized to fit it, and prints it by scaling its
 * logical pixels to the printer's resolution.
 */
#include "gui/sheets/symbologywindow.h"

#include "core/wording/sheettexts.h"
#include "gui/sheets/symbologypicture.h"

#include <QPainter>

namespace tessaron {

namespace {

// Logical pixels an inch: 1,440 twips at 15 twips a pixel.
constexpr double kPixelsPerInch = 96.0;

} // namespace

SymbologyWindow::SymbologyWindow(Lang lang, const AppContext &context)
    : SheetWindow(lang, context, symbologyTexts(lang)), m_picture(new SymbologyPicture(lang, this))
{
    setCentralWidget(m_picture);
    // The picture's fixed size is the client size the window is fitted to.
    place(m_picture->size());
}

void SymbologyWindow::drawPage(QPainter &painter, double dotsPerInch) const
{
    painter.save();
    // At 600 dots an inch, each logical pixel becomes 600 / 96 = 6.25 dots.
    painter.scale(dotsPerInch / kPixelsPerInch, dotsPerInch / kPixelsPerInch);
    m_picture->drawPage(painter);
    painter.restore();
}

} // namespace tessaron
