#include "core/transfer/figurelink.h"

#include "core/coding/addresses.h"
#include "core/text/ascii.h"

namespace tessaron {

namespace {

using namespace std::string_view_literals;

// Consumes `piece` from the front of `text`, letter case ignored; false when
// `text` does not begin with it.
bool takeIgnoringCase(std::string_view &text, std::string_view piece)
{
    if (!startsWithIgnoringAsciiCase(text, piece))
        return false;
    text.remove_prefix(piece.size());
    return true;
}

QByteArray lowered(std::string_view text)
{
    QByteArray bytes(text.data(), qsizetype(text.size()));
    for (char &c : bytes)
        c = asciiLower(c);
    return bytes;
}

// Where the host ends: the first of "/", "?", "#" and ":".
std::size_t hostEnd(std::string_view rest)
{
    const std::size_t end = rest.find_first_of("/?#:"sv);
    return end == rest.npos ? rest.size() : end;
}

} // namespace

FigureLink readFigureLink(std::string_view href)
{
    FigureLink link;
    std::string_view rest = href;
    if (!takeIgnoringCase(rest, "http://"sv) && !takeIgnoringCase(rest, "https://"sv))
        return link;
    const bool www = takeIgnoringCase(rest, "www."sv);
    if (!takeIgnoringCase(rest, {kSitePrefix.data(), std::size_t(kSitePrefix.size())}) ||
        !takeIgnoringCase(rest, "-"sv))
        return link;
    if (!www) {
        link.kind = FigureLink::Kind::WithoutWww;
        return link;
    }
    // "NAME-CODE.com", then nothing or the front page's "/".
    const std::size_t end = hostEnd(rest);
    std::string_view host = rest.substr(0, end);
    const std::string_view after = rest.substr(end);
    if (!after.empty() && after != "/"sv) {
        link.kind = FigureLink::Kind::MoreAfter;
        link.more = after;
        return link;
    }
    link.kind = FigureLink::Kind::Figure;
    const bool dotCom = endsWithIgnoringAsciiCase(host, ".com"sv);
    if (dotCom)
        host.remove_suffix(4);
    if (host.size() >= 5 && host[host.size() - 4] == '-') {
        link.family = lowered(host.substr(host.size() - 3, 1));
        link.name = lowered(host.substr(0, host.size() - 4));
    } else {
        link.name = lowered(host); // no code at all: the row rule says what is wrong
    }
    // The program's own form of what the link names; the row rule then checks
    // that it is the address its name and code form. One that is not a ".com"
    // address stays as it stands, for the rule to refuse.
    if (dotCom)
        link.address = QByteArray(kFigureScheme.data(), qsizetype(kFigureScheme.size())) +
                       lowered({kSitePrefix.data(), std::size_t(kSitePrefix.size())}) + '-' +
                       lowered(rest.substr(0, end));
    else
        link.address = QByteArray(href.data(), qsizetype(href.size()));
    return link;
}

} // namespace tessaron
