/*
 * Turns a window's layout rows into Qt widgets and canvas drawings. Every rectangle, size and
 * point goes through the twips helpers, and the row's Look supplies the colours, alignment and
 * font. apply is the shared last step of add and label; place is apply without the font, for
 * controls that size their own text.
 */
#include "gui/layout/layoutbuilder.h"

#include "gui/layout/colours.h"
#include "gui/layout/twips.h"

namespace tessaron {

QLabel *LayoutBuilder::label(const LayoutRow &row, const QString &text)
{
    auto *label = new QLabel(m_parent);
    label->setTextFormat(Qt::PlainText);
    // Only a null string selects the caption, and the default argument `{}` is null. A string that
    // is empty but not null shows nothing.
    label->setText(text.isNull() ? row.caption : text);
    label->setWordWrap(row.look.flow == TextFlow::Wrapped);
    apply(label, row);
    return label;
}

void LayoutBuilder::addOutline(FigureCanvas *canvas, const OutlineRow &row)
{
    const FamilyOutline drawn = outline(row);
    canvas->addFamilyOutline(drawn.family, drawn.area, drawn.width, drawn.designed);
}

void LayoutBuilder::addFrame(FigureCanvas *canvas, const LayoutRow &row, int width)
{
    canvas->addRectangle(pixels(row), width);
}

void LayoutBuilder::apply(QWidget *control, const LayoutRow &row)
{
    place(control, row);
    if (row.look.font)
        control->setFont(designedFont(*row.look.font));
}

void LayoutBuilder::place(QWidget *control, const LayoutRow &row)
{
    if (!row.name.isEmpty())
        control->setObjectName(row.name);
    control->setGeometry(pixels(row));
    setColour(control, QPalette::WindowText, row.look.text);
    setColour(control, QPalette::Window, row.look.background);
    // The alignment is set only on labels, and only when the row gives one. A zero alignment
    // leaves the label's own default in place.
    if (auto *label = qobject_cast<QLabel *>(control); label && row.look.alignment)
        label->setAlignment(row.look.alignment);
}

QRect LayoutBuilder::pixels(const LayoutRow &row)
{
    // Integer division truncates each value. For example, QRect(120, 2160, 4095, 735) in twips
    // becomes (8, 144, 273, 49) in pixels.
    return rectFromTwips(row.twips);
}

QSize LayoutBuilder::pixels(QSize twips)
{
    return sizeFromTwips(twips.width(), twips.height());
}

FamilyOutline LayoutBuilder::outline(const OutlineRow &row)
{
    QPolygon points;
    // Each point is converted separately, so T and P outlines keep their own shape; their empty
    // rectangle still passes through rectFromTwips.
    for (const QPoint &point : row.points)
        points << pointFromTwips(point.x(), point.y());
    return {row.family, rectFromTwips(row.twips), row.width, points};
}

QFont LayoutBuilder::font(const Look &look, const QFont &otherwise)
{
    return look.font ? designedFont(*look.font) : otherwise;
}

} // namespace tessaron
