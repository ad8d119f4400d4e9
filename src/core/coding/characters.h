#pragma once

#include "core/text/ascii.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace tessaron {

// The 37 characters a domain name may hold, in the order of their values 90..126.
inline constexpr char16_t kCharacterTable[] = u"9753186420hklmnpqrtybcdfgjsvwxzuoiea-";
inline constexpr int kFirstValue = 90;
inline constexpr int kLastValue = 126;

// The value of each code below 256, as ValorCaracter gives it: 0 for a code that
// is not one of the 37. Built once, at compile time, from the table; a byte is
// looked up without a bound to check.
inline constexpr std::array<std::uint8_t, 256> kCharacterValues = [] {
    std::array<std::uint8_t, 256> values{};
    for (int i = 0; kCharacterTable[i] != 0; ++i)
        values[static_cast<std::size_t>(kCharacterTable[i])] = std::uint8_t(kFirstValue + i);
    return values;
}();

[[nodiscard]] constexpr bool isAllowedCharacter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'-';
}

// isAllowedCharacter() of each code below 256, as it stands and as its small
// letter: a name's bytes are checked against a table, one load each.
inline constexpr std::uint8_t kAllowedAsItIs = 1;
inline constexpr std::uint8_t kAllowedAsSmallLetter = 2;
inline constexpr std::array<std::uint8_t, 256> kAllowedCodes = [] {
    std::array<std::uint8_t, 256> allowed{};
    for (char32_t c = 0; c < allowed.size(); ++c) {
        allowed[c] = std::uint8_t((isAllowedCharacter(c) ? kAllowedAsItIs : 0) |
                                  (isAllowedCharacter(asciiLower(c)) ? kAllowedAsSmallLetter : 0));
    }
    return allowed;
}();

// True when the one-character text is one of the 37 allowed characters. It does
// not convert case: "A" is false.
[[nodiscard]] bool ComprovaCaracter(QStringView character);

// The value 90..126 of one allowed character; 0 for anything else (a capital,
// another character, an empty or longer text).
[[nodiscard]] int ValorCaracter(QStringView character);
[[nodiscard]] int ValorCaracter(QChar character);

// The character of a value 90..126; the empty text for any other number.
[[nodiscard]] QString CaracterDeValor(int value);

} // namespace tessaron
