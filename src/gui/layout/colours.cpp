/*
 * Sets one colour role on a widget's palette and turns on background filling when that role is the
 * window's.
 */
#include "gui/layout/colours.h"

#include <QWidget>

namespace tessaron {

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

} // namespace tessaron
