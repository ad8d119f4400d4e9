/*
 * Builds the compact window's layout as fixed rectangles in twips inside a 6555 by 1170 client
 * area, taking the names that differ between the twins from the language's texts.
 */
#include "gui/compact/compactlayout.h"

#include "core/coding/family.h"
#include "gui/layout/colours.h"

namespace tessaron {

CompactLayout compactLayout(Lang lang, const CompactTexts &t)
{
    CompactLayout l;
    l.client = QSize(6555, 1170);
    const Look side{.font = FontSpec{9.75, true}};
    l.labels = {{
        {t.prefixName, QRect(240, 120, 735, 255), side, QStringLiteral("WWW.")},
        {QStringLiteral("Label2"), QRect(4680, 120, 615, 255), side, QStringLiteral(".COM")},
    }};
    l.nameBox = {t.boxName, QRect(1080, 120, 3495, 285), {.font = FontSpec{8.25}}};
    // The Spanish caption needs a wider button: it ends at 5400 + 1095 = 6495 twips, against 6375
    // in English, both inside the 6555 client.
    l.back = {QStringLiteral("Command1"),
              QRect(5400, 120, lang == Lang::Spanish ? 1095 : 975, 615)};
    l.inFront = {QStringLiteral("Check_VFlot"), QRect(5520, 840, 855, 195)};
    const Look tag{.background = kLightYellow};
    l.plainTag = {t.plainTagName, QRect(240, 720, 495, 255), tag};
    // The tag of a family stands at tagLefts of the index its value casts to, so the families must
    // cast to 0 to 3.
    const std::array<int, 4> tagLefts{1200, 2280, 3360, 4560};
    for (Family family : kFamilies) {
        const auto i = static_cast<std::size_t>(family);
        // A tag's name is the prefix followed by the family's number.
        l.tags[i] = {t.tagPrefix + QString::number(facts(family).number),
                     QRect(tagLefts[i], 720, 495, 255), tag};
    }
    const int width = 3;
    // R and C are rectangles; T and P have an empty rectangle and points instead: T a triangle
    // with its top at (3600, 480) and its base from 3120 to 4080 at 1080, P an octagon spanning
    // 4440 to 5160 across and 600 to 1080 down.
    l.outlines = {{
        {Family::R, QRect(1080, 600, 735, 495), width},
        {Family::C, QRect(2160, 600, 735, 495), width},
        {Family::T, {}, width, {{3600, 480}, {4080, 1080}, {3120, 1080}}},
        {Family::P,
         {},
         width,
         {{4680, 600},
          {4920, 600},
          {5160, 720},
          {5160, 960},
          {4920, 1080},
          {4680, 1080},
          {4440, 960},
          {4440, 720}}},
    }};
    return l;
}

} // namespace tessaron
