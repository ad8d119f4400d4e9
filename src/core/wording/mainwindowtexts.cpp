/*
 * Builds the Spanish and English main-window twins, each with captions, control names, save
 * messages and a full menu table, and keeps them in function-local statics behind mainWindowTexts.
 * Each menu is a MenuTable of MenuItemRow entries whose command tells the window what the item
 * does, so the wording and names can differ between twins while both map to the same MainCommand
 * values. Rows written with fewer braced values take the struct's defaults for the rest: no
 * command, no shortcut and help topic 0.
 */
#include "core/wording/mainwindowtexts.h"

#include "core/version.h"

namespace tessaron {

namespace {

// The Spanish twin gives help topics to four items: 400 for symbology, 100 for registers, 200 for
// favourites and 200 for the language item. A shortcut written as {} is empty and only holds its
// place so that the topic can follow it. Separators are rows captioned "-" that carry only a name.
MainWindowTexts spanish()
{
    MainWindowTexts t;
    t.windowName = QStringLiteral("frmPrin_Cast");
    // The caption joins the fixed text with kVersion, read as Latin-1, so it follows the build's
    // version string.
    t.caption = QStringLiteral("Tessaron v") + QLatin1StringView(kVersion);
    // Each twin names its own help file: "ayuda.hlp" here and "help.hlp" in English.
    t.helpFile = QStringLiteral("ayuda.hlp");
    t.titleName = QStringLiteral("lblTitol");
    t.nameBoxName = QStringLiteral("txtAdreca");
    t.nameBoxAccessibleName = QStringLiteral("Nombre de dominio");
    t.plainLabelName = QStringLiteral("lblAdrecaCom");
    t.plainWwwName = QStringLiteral("Label13");
    t.plainComName = QStringLiteral("Label12");
    t.figureLabelPrefix = QStringLiteral("lblAdreca");
    t.favouritesCaption = QStringLiteral("&Favoritos");
    t.favouritesTip = QStringLiteral("Ir a favoritos");
    t.registersCaption = QStringLiteral("&Registros");
    t.registersTip = QStringLiteral("Ver el registro de dominios");
    t.symbologyTip = QStringLiteral("Ir al formulario de simbologia");
    t.saveCaption = QStringLiteral("Guardar");
    t.saveTip = QStringLiteral("Guardar en favoritos");
    t.noAddress = QStringLiteral("No hay ninguna dirección introducida.");
    t.saved = QStringLiteral("Dirección guardada en favoritos.");
    t.alreadySaved = QStringLiteral("Esta dirección ya esta guardada");
    t.saveFailed = QStringLiteral("No se ha podido guardar la dirección.");
    // clang-format off
    t.menus = {
        {QStringLiteral("&Opciones"),
         QStringLiteral("mnuopciones"),
         {
             {QStringLiteral("Simbologia"), QStringLiteral("mnusimbologia"), MainCommand::Symbology, {}, 400},
             {QStringLiteral("Registro dominios"), QStringLiteral("mnuregistro"), MainCommand::Registers, {}, 100},
             {QStringLiteral("-"), QStringLiteral("mnulin1")},
             {QStringLiteral("Favoritos"), QStringLiteral("mnufavoritos"), MainCommand::Favourites, QStringLiteral("Ctrl+F"), 200},
             {QStringLiteral("Formulario reducido"), QStringLiteral("mnuformred"), MainCommand::Compact, QStringLiteral("Ctrl+R")},
             {QStringLiteral("-"), QStringLiteral("mnulin2")},
             {QStringLiteral("Salir"), QStringLiteral("mnusalir"), MainCommand::Exit, QStringLiteral("Ctrl+S")},
         }},
        {QStringLiteral("&Language"),
         QStringLiteral("mnuidioma"),
         {
             {QStringLiteral("English"), QStringLiteral("mnuenglish"), MainCommand::OtherLanguage, {}, 200},
         }},
        {QStringLiteral("&Ayuda"),
         QStringLiteral("mnuayuda"),
         {
             {QStringLiteral("Ayuda"), QStringLiteral("mnuuayuda"), MainCommand::HelpContents, QStringLiteral("F1")},
             {QStringLiteral("Ayuda sobre ..."), QStringLiteral("mnuaysobre"), MainCommand::HelpIndex},
             {QStringLiteral("-"), QStringLiteral("mnulin3")},
             {QStringLiteral("Acerca de ..."), QStringLiteral("mnucreditos"), MainCommand::About},
         }},
    };
    // clang-format on
    return t;
}

// In the English twin only the language item has a help topic, 100, and every other row keeps 0.
// The Language menu is worded in the other language in each twin, here "&Idioma" with "Español",
// while both twins name it mnuidioma. The exit shortcut is Ctrl+E here against Ctrl+S in Spanish.
MainWindowTexts english()
{
    MainWindowTexts t;
    t.windowName = QStringLiteral("frmPrin_Ang");
    // Both twins share this caption, so the window title alone does not tell them apart.
    t.caption = QStringLiteral("Tessaron v") + QLatin1StringView(kVersion);
    t.helpFile = QStringLiteral("help.hlp");
    t.titleName = QStringLiteral("lblaTitol");
    t.nameBoxName = QStringLiteral("txtaAdreca");
    t.nameBoxAccessibleName = QStringLiteral("Domain name");
    t.plainLabelName = QStringLiteral("lblaAdrecaCom");
    t.plainWwwName = QStringLiteral("Label11");
    t.plainComName = QStringLiteral("Label14");
    t.figureLabelPrefix = QStringLiteral("lblaAdreca");
    t.favouritesCaption = QStringLiteral("&Favorites");
    t.favouritesTip = QStringLiteral("Go to favorites");
    t.registersCaption = QStringLiteral("&Registers");
    t.registersTip = QStringLiteral("Go to register of domains");
    t.symbologyTip = QStringLiteral("Go to simbology form");
    t.saveCaption = QStringLiteral("Save");
    t.saveTip = QStringLiteral("Save in favorites");
    t.noAddress = QStringLiteral("There is not any introduced address.");
    t.saved = QStringLiteral("The address is kept in favorites.");
    t.alreadySaved = QStringLiteral("This address is already kept.");
    t.saveFailed = QStringLiteral("The address could not be saved.");
    // clang-format off
    t.menus = {
        {QStringLiteral("&Options"),
         QStringLiteral("mnuoptions"),
         {
             {QStringLiteral("Simbology"), QStringLiteral("mnusimbology"), MainCommand::Symbology},
             {QStringLiteral("Register"), QStringLiteral("mnuregister"), MainCommand::Registers},
             {QStringLiteral("-"), QStringLiteral("mnulin1")},
             {QStringLiteral("Favorites"), QStringLiteral("mnufavorite"), MainCommand::Favourites, QStringLiteral("Ctrl+F")},
             {QStringLiteral("Reduced form"), QStringLiteral("mnureduced"), MainCommand::Compact, QStringLiteral("Ctrl+R")},
             {QStringLiteral("-"), QStringLiteral("mnulin2")},
             {QStringLiteral("Exit"), QStringLiteral("mnuexit"), MainCommand::Exit, QStringLiteral("Ctrl+E")},
         }},
        {QStringLiteral("&Idioma"),
         QStringLiteral("mnuidioma"),
         {
             {QStringLiteral("Español"), QStringLiteral("mnuespanol"), MainCommand::OtherLanguage, {}, 100},
         }},
        {QStringLiteral("&Help"),
         QStringLiteral("mnuhelp"),
         {
             {QStringLiteral("Help"), QStringLiteral("mnuhelpe"), MainCommand::HelpContents, QStringLiteral("F1")},
             {QStringLiteral("Help about ..."), QStringLiteral("mnuhab"), MainCommand::HelpIndex},
             {QStringLiteral("-"), QStringLiteral("mnulin3")},
             {QStringLiteral("About Tessaron"), QStringLiteral("mnuAbout"), MainCommand::About},
         }},
    };
    // clang-format on
    return t;
}

} // namespace

// Both twins, menus included, are built on the first call whatever the language, and every later
// call returns a reference to the same object.
const MainWindowTexts &mainWindowTexts(Lang lang)
{
    static const MainWindowTexts s = spanish();
    static const MainWindowTexts e = english();
    return lang == Lang::Spanish ? s : e;
}

} // namespace tessaron
