#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstring>
#include <string_view>

namespace tessaron {

// The maker's site word that stands after "www." in every figure address.
inline constexpr QLatin1StringView kSitePrefix("tessaron");

// What stands before the site prefix in every figure address.
inline constexpr std::string_view kFigureScheme = "http://www.";

// What ends every figure address, after its code.
inline constexpr std::string_view kFigureTail = ".com";

// The length of a figure address of a name `nameSize` bytes long.
[[nodiscard]] constexpr std::size_t figureAddressSize(std::size_t nameSize)
{
    return kFigureScheme.size() + std::size_t(kSitePrefix.size()) + 1 + nameSize + 1 + 3 + 4;
}

namespace detail {
// The one form of a figure address, "http://www.tessaron-NAME-CODE.com", with the
// name put in place by `copyName`.
template <typename CopyName>
inline char *formFigureAddress(char *to, std::size_t nameSize, std::string_view code,
                               CopyName copyName)
{
    const auto put = [&to](std::string_view piece) {
        std::memcpy(to, piece.data(), piece.size());
        to += piece.size();
    };
    put(kFigureScheme);
    put({kSitePrefix.data(), std::size_t(kSitePrefix.size())});
    *to++ = '-';
    copyName(to);
    to += nameSize;
    *to++ = '-';
    put(code);
    put(kFigureTail);
    return to;
}
} // namespace detail

// Writes "http://www.tessaron-NAME-CODE.com" at `to`, which has room for
// figureAddressSize(name.size()) bytes, and gives the end of what it wrote: the
// one place that forms a figure address, in place, as the command line codes
// millions of names.
inline char *writeFigureAddress(char *to, std::string_view name, std::string_view code)
{
    return detail::formFigureAddress(
        to, name.size(), code, [name](char *at) { std::memcpy(at, name.data(), name.size()); });
}

// The same with the name written in its place by `copyName(at)`, before the
// code is read: a caller may work the code out while it writes the name.
template <typename CopyName>
inline char *writeFigureAddressNaming(char *to, std::size_t nameSize, std::string_view code,
                                      CopyName copyName)
{
    return detail::formFigureAddress(to, nameSize, code, copyName);
}

// "http://www.tessaron-NAME-CODE.com"
[[nodiscard]] QString figureAddress(const QString &name, const QString &code);
// "www.tessaron-NAME-CODE.com": a figure address without its scheme.
[[nodiscard]] QString registerAddress(const QString &name, const QString &code);
// "http://www.NAME.com"
[[nodiscard]] QString plainAddress(const QString &name);

} // namespace tessaron
