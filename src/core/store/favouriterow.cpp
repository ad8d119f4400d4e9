#include "core/store/favouriterow.h"

#include "core/coding/addresses.h"
#include "core/coding/characters.h"
#include "core/coding/family.h"
#include "core/coding/figurecoding.h"
#include "core/coding/namecheck.h"

#include <array>

namespace tessaron {

RowFault rowFault(std::string_view name, std::string_view family, std::string_view address)
{
    if (!isKeptName(name, Capitals::Refused))
        return RowFault::Name;
    const std::optional<Family> known = familyOfLetter(family);
    if (!known)
        return RowFault::Family;
    const CodeChars code = figureCodesOfAscii(name)[static_cast<std::size_t>(*known)];
    // The one address the name and family form, formed as the program forms it.
    std::array<char, figureAddressSize(std::size_t(kMaxNameLength))> formed{};
    const char *end = writeFigureAddress(formed.data(), name, {code.data(), code.size()});
    const bool isFormed =
        address == std::string_view(formed.data(), std::size_t(end - formed.data()));
    return isFormed ? RowFault::None : RowFault::Address;
}

RowFault rowFault(const QString &name, const QString &family, const QString &address)
{
    // A name or family with any character beyond ASCII cannot be well-formed; the
    // UTF-8 forms compare the same as the texts otherwise.
    const QByteArray n = name.toUtf8();
    const QByteArray f = family.toUtf8();
    const QByteArray a = address.toUtf8();
    return rowFault(std::string_view(n.constData(), std::size_t(n.size())),
                    std::string_view(f.constData(), std::size_t(f.size())),
                    std::string_view(a.constData(), std::size_t(a.size())));
}

} // namespace tessaron
