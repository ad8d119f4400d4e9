/*
 * Answers questions about one character of a domain name from the header's tables: whether it is
 * allowed, its value 90..126, and the character of a value.
 */
#include "core/coding/characters.h"

#include <array>

namespace tessaron {

namespace {

constexpr int kTableSize = kLastValue - kFirstValue + 1;
// The table holds one character per value from kFirstValue to kLastValue, plus its terminating
// zero.
static_assert(sizeof(kCharacterTable) / sizeof(char16_t) == kTableSize + 1);

} // namespace

bool ComprovaCaracter(QStringView character)
{
    return character.size() == 1 && isAllowedCharacter(character.front().unicode());
}

int ValorCaracter(QChar character)
{
    const char16_t code = character.unicode();
    // Codes above 255 lie outside the lookup table and count 0.
    return code < kCharacterValues.size() ? kCharacterValues[code] : 0;
}

int ValorCaracter(QStringView character)
{
    return character.size() == 1 ? ValorCaracter(character.front()) : 0;
}

QString CaracterDeValor(int value)
{
    if (value < kFirstValue || value > kLastValue)
        return {};
    return QString(QChar(kCharacterTable[value - kFirstValue]));
}

} // namespace tessaron
