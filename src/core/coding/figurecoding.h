#pragma once

#include "core/coding/characters.h"
#include "core/coding/family.h"

#include <QString>
#include <QStringView>

#include <array>
#include <string_view>

namespace tessaron {

// Figure codes: the family letter and two characters derived from the name's
// length and character values. The name is expected in lower case; any other
// character counts 0.
[[nodiscard]] QString CodificaR(const QString &name);
[[nodiscard]] QString CodificaC(const QString &name);
[[nodiscard]] QString CodificaT(const QString &name);
[[nodiscard]] QString CodificaP(const QString &name);

[[nodiscard]] QString figureCode(Family family, const QString &name);

// The three characters of a figure code.
using CodeChars = std::array<char, 3>;

// The four codes from a name's length and the sums of the values at its odd and
// its even positions: the one formula every way of coding ends in.
[[nodiscard]] constexpr std::array<CodeChars, 4> figureCodesOfSums(qint64 length, qint64 odd,
                                                                   qint64 even)
{
    const qint64 all = odd + even;
    // The character of a value that the codes yield (always 90..126).
    const auto byteOf = [](qint64 value) {
        return static_cast<char>(kCharacterTable[value - kFirstValue]);
    };
    return {{{facts(Family::R).letter, byteOf(100 + length % 27), byteOf(100 + all % 26)},
             {facts(Family::C).letter, byteOf(100 + all % 26), byteOf(125 - length % 27)},
             {facts(Family::T).letter, byteOf(100 + odd % 26), byteOf(125 - even % 26)},
             {facts(Family::P).letter, byteOf(125 - odd % 26), byteOf(100 + even % 26)}}};
}

// The four codes of a name held in any code units, in the order r, c, t, p, from
// one pass over it: sums of its length and of its character values (all, odd
// positions 1, 3, ..., even positions 2, 4, ...), then the one formula. 64-bit
// sums, so no input can overflow them. Inline, as the command line codes millions
// of names and the call would cost as much as the coding.
template <typename Unit>
[[nodiscard]] constexpr std::array<CodeChars, 4> figureCodesOf(std::basic_string_view<Unit> name)
{
    const auto valueOf = [](Unit unit) -> qint64 {
        const auto u = static_cast<std::make_unsigned_t<Unit>>(unit);
        if constexpr (sizeof(Unit) == 1)
            return kCharacterValues[u];
        else
            return u < kCharacterValues.size() ? kCharacterValues[u] : 0;
    };
    const auto length = static_cast<qint64>(name.size());
    qint64 odd = 0;
    qint64 even = 0;
    std::size_t i = 0;
    for (; i + 1 < name.size(); i += 2) {
        odd += valueOf(name[i]);
        even += valueOf(name[i + 1]);
    }
    if (i < name.size())
        odd += valueOf(name[i]);
    return figureCodesOfSums(length, odd, even);
}

// The same of the name as text, and of the name as bytes without a string per code.
[[nodiscard]] inline std::array<CodeChars, 4> figureCodes(QStringView name)
{
    return figureCodesOf(std::u16string_view(name.utf16(), std::size_t(name.size())));
}
[[nodiscard]] constexpr std::array<CodeChars, 4> figureCodesOfAscii(std::string_view name)
{
    return figureCodesOf(name);
}

} // namespace tessaron
