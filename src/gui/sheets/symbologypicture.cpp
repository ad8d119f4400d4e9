/*
 * Paints the symbology sheet's client: a filled background, the four large family outlines and
 * four white boxes, each holding small example figures. Over that painting sit the texts and one
 * focusable ExamplePicture per box. The texts are fitted one by one, then shrunk so that each kind
 * shares one size. Each ExamplePicture gives a screen reader a named graphic and shows a dotted
 * focus mark. drawPage repeats the painting and has each text draw itself onto the same painter,
 * so a printed page matches the window without its focus marks.
 */
#include "gui/sheets/symbologypicture.h"

#include "core/wording/accessibletexts.h"
#include "core/wording/sheettexts.h"
#include "gui/accessibility/accessibility.h"
#include "gui/layout/colours.h"
#include "gui/layout/figurecanvas.h"
#include "gui/layout/fonts.h"
#include "gui/layout/layoutbuilder.h"
#include "gui/layout/twips.h"
#include "gui/sheets/sheettext.h"
#include "gui/sheets/symbologylayout.h"
#include "gui/window/taborder.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace tessaron {

namespace {

// Outline width of the small example figures: it sets their pen and also insets their boxes, so
// the line stays inside each box.
constexpr int kSmallOutline = 2;

void drawLargeFigures(QPainter &p, const SymbologyLayout &layout)
{
    for (const OutlineRow &outline : layout.outlines)
        drawFamilyOutline(p, LayoutBuilder::outline(outline));
}

// A closed curve drawn by hand: roughly an ellipse, its line wavering.
QPainterPath freehandCurve(const QRectF &box)
{
    QPainterPath path;
    const QPointF centre = box.center();
    constexpr int kSteps = 48;
    // i runs to kSteps inclusive, so the last point comes back to the angle of the first.
    for (int i = 0; i <= kSteps; ++i) {
        const double a = 2 * M_PI * i / kSteps;
        // The two ripples, three and five per turn, change the radius by at most 0.06 + 0.04 = 10
        // per cent either way.
        const double wobble = 1.0 + 0.06 * std::sin(3 * a) + 0.04 * std::cos(5 * a + 1.0);
        // The radii are 92 and 85 per cent of the half box; even at the largest wobble, 1.1, they
        // reach about 101 and 94 per cent of it.
        const QPointF point(centre.x() + std::cos(a) * box.width() / 2 * 0.92 * wobble,
                            centre.y() + std::sin(a) * box.height() / 2 * 0.85 * wobble);
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void drawBoxes(QPainter &p, const SymbologyLayout &layout)
{
    // The index picks both the box and its case below, and the boxes come in family order as the
    // layout fills them.
    for (std::size_t box = 0; box < layout.pictures.size(); ++box) {
        const QRect frame = LayoutBuilder::pixels(layout.pictures[box]);
        p.setPen(QPen(kDarkGrey, 1));
        p.setBrush(Qt::white);
        // Inset by half a pixel, so the one-pixel frame falls on whole pixels inside the box.
        p.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
        p.save();
        // The example figures are given in twips from the box's top left; save and restore undo
        // this shift and the pen for the next box.
        p.translate(frame.topLeft());
        setOutlinePen(p, kSmallOutline);
        switch (box) {
        case 0:
            p.drawRect(insideBorder(rectFromTwips(QRect(120, 120, 855, 375)), kSmallOutline));
            p.drawRect(insideBorder(rectFromTwips(QRect(1320, 120, 495, 375)), kSmallOutline));
            p.drawPolygon(polygonFromTwips({{1080, 960}, {1320, 720}, {1800, 720}, {2040, 960}}));
            p.drawPolygon(polygonFromTwips({{480, 600}, {840, 840}, {480, 1080}, {120, 840}}));
            break;
        case 1: {
            p.drawEllipse(insideBorder(rectFromTwips(QRect(120, 120, 1095, 375)), kSmallOutline));
            // A circle in its box: as wide as the box is high, in the middle.
            const QRectF circleBox =
                insideBorder(rectFromTwips(QRect(1440, 120, 615, 495)), kSmallOutline);
            const qreal d = std::min(circleBox.width(), circleBox.height());
            p.drawEllipse(QRectF(circleBox.center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
            // The freehand curve takes a plain black pen rather than the outline pen of the other
            // figures.
            p.setPen(QPen(Qt::black, 1.5));
            p.drawPath(freehandCurve(QRectF(rectFromTwips(600, 600, 990, 480))));
            // Drawn after the curve, so this white band covers whatever part of the curve passes
            // through it.
            p.fillRect(rectFromTwips(720, 840, 615, 135), Qt::white);
            break;
        }
        case 2:
            p.drawPolygon(polygonFromTwips({{120, 480}, {120, 960}, {1440, 960}}));
            p.drawPolygon(polygonFromTwips({{840, 600}, {1440, 120}, {2040, 600}}));
            break;
        // With four boxes, only the fourth, at index 3, reaches here.
        default:
            p.drawPolygon(polygonFromTwips({{120, 240},
                                            {600, 120},
                                            {1320, 120},
                                            {1800, 240},
                                            {1800, 480},
                                            {1320, 600},
                                            {600, 600},
                                            {120, 480}}));
            p.drawPolygon(polygonFromTwips(
                {{480, 840}, {1680, 840}, {2040, 960}, {1680, 1080}, {480, 1080}, {960, 960}}));
            break;
        }
        p.restore();
    }
}

void drawFigures(QPainter &painter, const SymbologyLayout &layout, const QColor &background)
{
    // Save and restore leave the caller's painter as it was, so drawPage can go on to draw the
    // texts with its own settings.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole client is filled first, because everything after it is drawn on top.
    painter.fillRect(QRect(QPoint(0, 0), LayoutBuilder::pixels(layout.client)), background);
    drawLargeFigures(painter, layout);
    drawBoxes(painter, layout);
    painter.restore();
}

} // namespace

namespace {

QAccessibleInterface *accessiblePicture(QObject *picture)
{
    // Reports a picture to assistive technology as a graphic; the name and description set on the
    // widget go with it.
    return new QAccessibleWidget(static_cast<QWidget *>(picture), QAccessible::Graphic);
}

} // namespace

ExamplePicture::ExamplePicture(QWidget *parent) : QWidget(parent)
{
    // Runs in each picture's constructor, so the factory for this class's name is in place before
    // the picture is reached.
    addAccessibleInterface(ExamplePicture::staticMetaObject.className(), accessiblePicture);
    setFocusPolicy(Qt::TabFocus);
}

void ExamplePicture::paintEvent(QPaintEvent *)
{
    // Without focus nothing is painted, since the sheet beneath already draws the box.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

SymbologyPicture::SymbologyPicture(Lang lang, QWidget *parent)
    : QWidget(parent), m_layout(symbologyLayout(lang))
{
    const SymbologyTexts &sheet = symbologyTexts(lang);
    const AccessibleTexts &accessible = accessibleTexts(lang);
    setObjectName(QStringLiteral("client"));
    // Fixed at the designed size, which the window then takes as its client.
    setFixedSize(LayoutBuilder::pixels(m_layout.client));
    setAccessibleName(sheet.caption);
    // The sheet opens with the focus on itself, not on its first text: the designed
    // sheet shows no focus mark. Tab goes on to the texts from here.
    setFocusPolicy(Qt::ClickFocus);
    // setFocus works whatever the policy, and ClickFocus keeps Tab from landing here again.
    setFocus();
    // Examples and explanations form one list, so each row finds its words by name, whichever kind
    // it is.
    const QList<NamedText> named = sheet.examples + sheet.explanations;
    for (const LayoutRow &row : m_layout.texts)
        m_textsInOrder << new SheetText(textNamed(named, row.name), row, this);
    // The texts of one kind share a style in the design, and so one size: the
    // largest at which every one of them fits (the same face as the rest of the
    // sheet, rather than a narrower one the window nowhere else uses).
    std::map<TextFlow, int> groupSize;
    // Keeps the smallest fitted size per flow: if one kind fitted at 13, 12 and 14 pixels, every
    // text of that kind is refitted at no more than 12.
    for (const SheetText *text : m_textsInOrder) {
        const int pixels = text->fittedFont().pixelSize();
        auto [it, added] = groupSize.try_emplace(text->flow(), pixels);
        if (!added)
            it->second = std::min(it->second, pixels);
    }
    // fitNoLargerThan returns at once for any text already at the group's size, so only the larger
    // ones are fitted again.
    for (SheetText *text : m_textsInOrder)
        text->fitNoLargerThan(groupSize.at(text->flow()));

    LayoutBuilder build(this);
    for (Family family : kFamilies) {
        // The family's value is the index into the layout's boxes, the same as in layoutFor.
        const auto i = static_cast<std::size_t>(family);
        auto *picture = build.add<ExamplePicture>(m_layout.pictures[i]);
        picture->setAccessibleName(accessible.familyNames[i]);
        picture->setAccessibleDescription(accessible.exampleFigures[i]);
        m_pictures << picture;
    }
    // Read row by row: the example, its explanation, then the box of examples.
    QList<QWidget *> order;
    // Counts the wrapped texts: each explanation closes a row and is followed by that row's box,
    // so the layout's wrapped texts must not outnumber the boxes.
    qsizetype row = 0;
    for (SheetText *text : m_textsInOrder) {
        order << text;
        if (text->flow() == TextFlow::Wrapped)
            order << m_pictures.at(row++);
    }
    chainTabOrder(order);
}

QColor SymbologyPicture::background() const
{
    // The Spanish layout asks for grey; the English one takes the palette's button colour.
    return m_layout.greyBackground ? kGrey : palette().color(QPalette::Button);
}

void SymbologyPicture::drawPage(QPainter &painter) const
{
    // The texts are widgets, so they reach the page only through drawOn, each in its own palette's
    // text colour; the pictures draw only focus marks and are left out.
    drawFigures(painter, m_layout, background());
    for (const SheetText *text : m_textsInOrder)
        text->drawOn(painter, text->palette().color(QPalette::WindowText));
}

void SymbologyPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the figures: the texts and pictures are child widgets that paint themselves above this.
    drawFigures(painter, m_layout, background());
}

} // namespace tessaron
