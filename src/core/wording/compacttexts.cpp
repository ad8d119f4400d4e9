/*
 * Holds the two compact-window twins' texts and control names as function-local statics and
 * returns a reference to the one for the asked language. Both are built on the first call and live
 * until the program ends.
 */
#include "core/wording/compacttexts.h"

#include "core/version.h"

namespace tessaron {

const CompactTexts &compactTexts(Lang lang)
{
    // Braced in CompactTexts's field order, so moving an entry here moves its text into another
    // field.
    static const CompactTexts spanish{
        QStringLiteral("frmPeti_Cast"),
        QStringLiteral("Tessaron v") + QLatin1StringView(kVersion),
        QStringLiteral("Label1"),
        QStringLiteral("txtpAdreca"),
        QStringLiteral("Nombre de dominio"),
        QStringLiteral("&Formulario grande"),
        QStringLiteral("Ir al formulario grande"),
        QStringLiteral("Delante"),
        QStringLiteral("lblpAdreca"),
        QStringLiteral("lblpAdrecaCom"),
    };
    static const CompactTexts english{
        QStringLiteral("frmPeti_Ang"),
        QStringLiteral("Tessaron v") + QLatin1StringView(kVersion),
        QStringLiteral("Label3"),
        QStringLiteral("txtpaAdreca"),
        QStringLiteral("Domain name"),
        QStringLiteral("&Big form"),
        QStringLiteral("Go to big form"),
        QStringLiteral("Visible"),
        QStringLiteral("lblpaAdreca"),
        QStringLiteral("lblpaAdrecaCom"),
    };
    // Any language other than Spanish gets the English twin.
    return lang == Lang::Spanish ? spanish : english;
}

} // namespace tessaron
