// The figure-link reader on any link: what it reads as a figure address is in
// the program's own form, and a link it takes reads back as itself.
#include "core/coding/addresses.h"
#include "core/store/favouriterow.h"
#include "core/transfer/figurelink.h"
#include "require.h"

#include <cstdint>
#include <string_view>

using namespace tessaron;

namespace {

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

bool hasCapitals(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (c >= 'A' && c <= 'Z')
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view href(reinterpret_cast<const char *>(data), size);
    const FigureLink link = readFigureLink(href);
    switch (link.kind) {
    case FigureLink::Kind::OtherPage:
    case FigureLink::Kind::WithoutWww:
        break;
    case FigureLink::Kind::MoreAfter:
        // What follows the address is the end of the link, and more than a "/".
        require(!link.more.empty() && link.more != "/");
        require(href.substr(href.size() - link.more.size()) == link.more);
        break;
    case FigureLink::Kind::Figure:
        require(!hasCapitals(link.name) && !hasCapitals(link.family));
        if (rowFault(view(link.name), view(link.family), view(link.address)) != RowFault::None)
            break;
        // A row the store would take: its address is the program's own, and
        // reading that address gives the same row.
        require(link.address.startsWith(
            QByteArray(kFigureScheme.data(), qsizetype(kFigureScheme.size()))));
        const FigureLink again = readFigureLink(view(link.address));
        require(again.kind == FigureLink::Kind::Figure && again.name == link.name &&
                again.family == link.family && again.address == link.address);
        break;
    }
    return 0;
}
