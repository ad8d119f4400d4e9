/*
 * Gives one family's figure code as text. Each entry point runs figureCodes over the whole name,
 * which works out all four codes, and keeps the one its family picks.
 */
#include "core/coding/figurecoding.h"

namespace tessaron {

namespace {

QString codeOf(Family family, const QString &name)
{
    // The family's numeric value indexes an array built in the order R, C, T, P.
    const CodeChars code = figureCodes(name)[static_cast<std::size_t>(family)];
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

} // namespace

QString CodificaR(const QString &name)
{
    return codeOf(Family::R, name);
}

QString CodificaC(const QString &name)
{
    return codeOf(Family::C, name);
}

QString CodificaT(const QString &name)
{
    return codeOf(Family::T, name);
}

QString CodificaP(const QString &name)
{
    return codeOf(Family::P, name);
}

QString figureCode(Family family, const QString &name)
{
    switch (family) {
    case Family::R:
        return CodificaR(name);
    case Family::C:
        return CodificaC(name);
    case Family::T:
        return CodificaT(name);
    case Family::P:
        return CodificaP(name);
    }
    // Reached only for a value outside the four named families, which gets the empty text.
    return {};
}

} // namespace tessaron
