#pragma once

#include <QByteArray>

#include <string_view>

namespace tessaron {

// A link of a bookmarks file as the import sees it.
struct FigureLink {
    enum class Kind {
        OtherPage,  // some other page the user keeps
        Figure,     // a figure address: the row it names must still pass the row rule
        WithoutWww, // a figure address written without "www.", which names another host
        MoreAfter,  // a figure address with a path, a query or a port after ".com"
    };
    Kind kind = Kind::OtherPage;
    // For a figure address, the row it names in the program's own form: name,
    // family letter and address in small letters, over "http://www.", without
    // the front page's "/".
    QByteArray name;
    QByteArray family;
    QByteArray address;
    // For MoreAfter, what stands after ".com", as the link has it.
    std::string_view more;
};

// Reads `href` as "http://www.PREFIX-NAME-CODE.com", the family being the code's
// first letter. A host's letter case never matters, and a browser writes the
// address of a site's front page with a "/" after it: a link over http or https,
// in any letter case, with or without that "/", is the figure address it names.
// A link that names one in another way (no "www.", a path, a query, a port) is
// told as such, so that a near miss is named to the user instead of passing for
// some other page.
[[nodiscard]] FigureLink readFigureLink(std::string_view href);

} // namespace tessaron
