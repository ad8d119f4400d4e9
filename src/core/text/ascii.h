#pragma once

#include <string_view>

namespace tessaron {

// Lower-cases A-Z only. Unicode case mapping is deliberately not used: it turns
// characters such as the Kelvin sign U+212A into a plain 'k', which must not
// pass for one, and the outside formats read here (hosts, tags) fold ASCII only.
template <typename Char> [[nodiscard]] constexpr Char asciiLower(Char c)
{
    return (c >= Char('A') && c <= Char('Z')) ? Char(c + (Char('a') - Char('A'))) : c;
}

[[nodiscard]] constexpr bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

[[nodiscard]] constexpr bool startsWithIgnoringAsciiCase(std::string_view text,
                                                         std::string_view start)
{
    return text.size() >= start.size() &&
           equalsIgnoringAsciiCase(text.substr(0, start.size()), start);
}

[[nodiscard]] constexpr bool endsWithIgnoringAsciiCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() &&
           equalsIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

} // namespace tessaron
