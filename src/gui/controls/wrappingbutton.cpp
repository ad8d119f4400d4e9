/*
 * Paints a push button in two passes: the style draws the bare button, and then the caption is
 * drawn wrapped and centred.
 */
#include "gui/controls/wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessaron {

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Cleared so that the style does not also draw the caption on one unwrapped line.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace tessaron
