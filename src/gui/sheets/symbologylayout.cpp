/*
 * Builds the symbology sheet's two layouts, one per language, in twips. Both share the large
 * figures, their outline width and the four boxes of examples. They differ in client size,
 * background and the boxes of the texts. Each is built once, on first use, and handed out by
 * reference.
 */
#include "gui/sheets/symbologylayout.h"

#include "core/coding/family.h"

namespace tessaron {

namespace {

// The texts stand in the control face, black on the sheet's background.
const Look kOneLine{.text = Qt::black, .flow = TextFlow::OneLine};
// Examples take kOneLine and explanations kWrapped; the sheet groups its texts by this flow to
// share one size, and orders Tab by it.
const Look kWrapped{.text = Qt::black, .flow = TextFlow::Wrapped};

// The texts are moved into the layout; the pictures start empty and are filled below, by family.
SymbologyLayout layoutFor(QSize client, bool greyBackground, QList<LayoutRow> texts)
{
    // One outline width for all four large figures.
    const int width = 3;
    // The boxes of examples stand 1,320 twips apart; at 1,215 twips high, that leaves 105 twips
    // between one box and the next.
    const std::array<int, 4> pictureTops{0, 1320, 2640, 3960};
    SymbologyLayout l{
        client,
        greyBackground,
        {{
            {Family::R, QRect(120, 480, 1575, 495), width},
            {Family::C, QRect(120, 1560, 1575, 735), width},
            {Family::T, {}, width, {{120, 3600}, {960, 2760}, {1800, 3600}}},
            {Family::P,
             {},
             width,
             {{120, 4560},
              {480, 4320},
              {1320, 4320},
              {1680, 4560},
              {1680, 4800},
              {1320, 5040},
              {480, 5040},
              {120, 4800}}},
        }},
        std::move(texts),
        {},
    };
    for (Family family : kFamilies) {
        // A family's value indexes both pictures and pictureTops, so every family in kFamilies
        // must have a value from 0 to 3.
        const auto i = static_cast<std::size_t>(family);
        // Each box is named from the family's number in facts(), not from its index.
        l.pictures[i] = {QStringLiteral("Picture%1").arg(facts(family).number),
                         QRect(4200, pictureTops[i], 2175, 1215)};
    }
    return l;
}

} // namespace

// Each layout is a static local, built on the first call and shared by every later caller; any
// language but Spanish gets the English one.
const SymbologyLayout &symbologyLayout(Lang lang)
{
    // clang-format off
    static const SymbologyLayout spanish = layoutFor(QSize(6465, 5265), true, {
        {QStringLiteral("Label6"), QRect(240, 600, 1335, 255), kOneLine},
        {QStringLiteral("Label1"), QRect(1920, 360, 2175, 615), kWrapped},
        {QStringLiteral("Label7"), QRect(240, 1800, 1335, 255), kOneLine},
        {QStringLiteral("Label2"), QRect(1920, 1560, 2175, 735), kWrapped},
        {QStringLiteral("Label5_2"), QRect(720, 3120, 495, 255), kOneLine},
        {QStringLiteral("Label5_0"), QRect(480, 3360, 975, 255), kOneLine},
        {QStringLiteral("Label3"), QRect(1920, 2880, 2175, 615), kWrapped},
        {QStringLiteral("Label5_1"), QRect(240, 4560, 1335, 255), kOneLine},
        {QStringLiteral("Label4"), QRect(1920, 4320, 2055, 975), kWrapped},
    });
    // Label5_2 and Label5_0 are the triangle's two lines, with Label5_2 on top and Label5_0 240
    // twips below it.
    static const SymbologyLayout english = layoutFor(QSize(6450, 5250), false, {
        {QStringLiteral("Label6"), QRect(360, 600, 1215, 255), kOneLine},
        {QStringLiteral("Label1"), QRect(1920, 360, 2175, 615), kWrapped},
        {QStringLiteral("Label7"), QRect(360, 1800, 1215, 255), kOneLine},
        {QStringLiteral("Label2"), QRect(1800, 1560, 2295, 735), kWrapped},
        {QStringLiteral("Label5_2"), QRect(720, 3120, 495, 255), kOneLine},
        {QStringLiteral("Label5_0"), QRect(600, 3360, 735, 255), kOneLine},
        {QStringLiteral("Label3"), QRect(1920, 2880, 2175, 615), kWrapped},
        {QStringLiteral("Label5_1"), QRect(360, 4560, 1215, 255), kOneLine},
        {QStringLiteral("Label4"), QRect(1920, 4320, 2055, 735), kWrapped},
    });
    // clang-format on
    return lang == Lang::Spanish ? spanish : english;
}

} // namespace tessaron
