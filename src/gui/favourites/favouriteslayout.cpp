/*
 * Builds the favourites window's two fixed layouts, one per language, as tables of twip
 * rectangles, control names and looks. makeLayout fills every field from constants the twins
 * share, and takes as arguments only what differs: the client size, the width of the no-entries
 * text and whether the border resizes. favouritesLayout builds each twin once and hands out
 * references to it.
 */
#include "gui/favourites/favouriteslayout.h"

#include "core/coding/family.h"
#include "gui/layout/colours.h"

namespace tessaron {

namespace {

FavouritesLayout makeLayout(QSize client, int noEntriesWidth, bool sizable)
{
    FavouritesLayout l;
    l.sizable = sizable;
    l.client = client;
    l.title = {QStringLiteral("lblaTitol"),
               QRect(240, 120, 8775, 735),
               {.font = FontSpec{26.25, true, true},
                .text = kRed,
                .alignment = Qt::AlignHCenter | Qt::AlignTop},
               QStringLiteral("Tessaron")};
    const Look link{.font = FontSpec{9.75, true, true}, .text = kBlue};
    l.figureLink = {QStringLiteral("Label1"), QRect(2400, 1080, 1815, 255), link};
    l.nameLink = {QStringLiteral("Label2"), QRect(4920, 1080, 1815, 255), link};
    l.figureMarker = {QStringLiteral("Shape3"), QRect(1920, 1080, 255, 255)};
    l.nameMarker = {QStringLiteral("Shape4"), QRect(6960, 1080, 255, 255)};
    const QRect panel(0, 1440, 9255, 3255);
    l.figurePanel = {QStringLiteral("picfig"), panel};
    l.namePanel = {QStringLiteral("picnom"), panel};
    l.noEntriesPanel = {QStringLiteral("picnohay"), panel};
    const int figureWidth = 3;
    // The third figure is given by three points rather than a rectangle, so its rectangle is left
    // empty.
    l.figureOutlines = {{
        {Family::R, QRect(240, 480, 3855, 735), figureWidth},
        {Family::C, QRect(5160, 480, 3855, 735), figureWidth},
        {Family::T, {}, figureWidth, {{2280, 1800}, {4200, 2760}, {240, 2760}}},
        {Family::P, QRect(5160, 1800, 3840, 960), figureWidth},
    }};
    // Indexed by the family's enum value, as the loop below reads them, so entry i belongs to the
    // family whose value is i.
    const std::array<QRect, 4> lists{QRect(480, 720, 3375, 315), QRect(5760, 720, 2895, 315),
                                     QRect(1200, 2400, 2055, 315), QRect(5640, 2160, 3135, 315)};
    const std::array<QPoint, 4> openButtons{QPoint(1320, 1320), QPoint(6360, 1320),
                                            QPoint(1320, 2880), QPoint(6240, 2880)};
    for (Family family : kFamilies) {
        const auto i = static_cast<std::size_t>(family);
        const int number = facts(family).number;
        // Control names carry the family's number rather than its index: a family whose number is
        // 2 gets Combo2 and Command2.
        l.lists[i] = {QStringLiteral("Combo%1").arg(number), lists[i]};
        l.openButtons[i] = {QStringLiteral("Command%1").arg(number),
                            QRect(openButtons[i], QSize(1815, 255))};
    }
    l.searchPrompt = {
        QStringLiteral("Label4"), QRect(240, 120, 2160, 285), {.font = FontSpec{12, true}}};
    l.searchBox = {QStringLiteral("txtnom"), QRect(2400, 120, 5415, 285)};
    l.searchButton = {QStringLiteral("cmdbuscar"), QRect(8040, 120, 1095, 375)};
    l.previous = {QStringLiteral("Command7"), QRect(2400, 600, 1575, 615)};
    l.next = {QStringLiteral("Command8"), QRect(6240, 600, 1575, 615)};
    // A row's outline stands beside its delete button, 30 twips in from its top and bottom.
    const Look nameLabel{.font = FontSpec{9.75}, .background = kLightYellow};
    for (Family family : kFamilies) {
        const auto i = static_cast<std::size_t>(family);
        // Rows stand 480 twips apart: index 0 puts its button's top at 1200 and index 3 at 2640,
        // and the label sits 120 below that top.
        const int buttonTop = 1200 + 480 * int(i);
        // The outline spans x from 240 to 1695, which leaves 225 twips before the label at 1920.
        l.nameRows[i] = {{family, QRect(240, buttonTop + 30, 1695 - 240, 495 - 60), 2},
                         {QStringLiteral("lbladreca%1").arg(facts(family).number),
                          QRect(1920, buttonTop + 120, 6255, 255), nameLabel},
                         {QStringLiteral("cmdBorra_") + familyLetter(family).toUpper(),
                          QRect(8280, buttonTop, 855, 495)}};
    }
    // Only the width comes from the twin: 8655 twips for Spanish and 9015 for English.
    l.noEntries = {QStringLiteral("Label3"),
                   QRect(120, 840, noEntriesWidth, 1695),
                   {.font = FontSpec{48, true, true},
                    .text = kDarkRed,
                    .alignment = Qt::AlignHCenter | Qt::AlignTop}};
    return l;
}

} // namespace

const FavouritesLayout &favouritesLayout(Lang lang)
{
    // Each is built on the first call and kept for the program's life, so the returned references
    // stay valid; any language but Spanish gets the English twin.
    static const FavouritesLayout spanish = makeLayout(QSize(9240, 4980), 8655, false);
    static const FavouritesLayout english = makeLayout(QSize(9210, 4950), 9015, true);
    return lang == Lang::Spanish ? spanish : english;
}

} // namespace tessaron
