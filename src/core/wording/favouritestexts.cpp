/*
 * Builds the Spanish and English favourites-window twins field by field in two local helpers and
 * keeps each in a function-local static, so favouritesTexts returns references that stay valid for
 * the program's life. The %1 and %2 markers are left for the caller to fill with QString::arg, and
 * each Counted pair picks its wording from a number through Counted::of. A field added to
 * FavouritesTexts has to be assigned in both helpers, or that twin is left with an empty string.
 */
#include "core/wording/favouritestexts.h"

namespace tessaron {

namespace {

// Starts from a default-initialized FavouritesTexts and sets every field; helpTopic is an int with
// no default in the struct, so leaving it out here would leave it indeterminate.
FavouritesTexts spanish()
{
    FavouritesTexts t;
    t.windowName = QStringLiteral("frmbdd");
    t.caption = QStringLiteral("Favoritos");
    t.helpFile = QStringLiteral("ayuda.hlp");
    // 200 here against 202 in the English twin.
    t.helpTopic = 200;
    t.figureLink = QStringLiteral("Buscar por figuras");
    t.nameLink = QStringLiteral("Buscar por nombre");
    t.openButton = QStringLiteral("buscar direccion");
    t.searchPrompt = QStringLiteral("Nombre a buscar :");
    t.searchButton = QStringLiteral("Buscar");
    t.searchTip = QStringLiteral("Buscar el nombre");
    t.searchBoxName = QStringLiteral("Nombre a buscar");
    t.previousTip = QStringLiteral("Anterior palabra");
    t.nextTip = QStringLiteral("Siguiente palabra");
    t.deleteTip = QStringLiteral("Borrar");
    t.noEntries = QStringLiteral("No Hay entradas");
    t.menu = QStringLiteral("&Opciones");
    t.menuName = QStringLiteral("mnuopcions");
    t.figureItem = QStringLiteral("Buscar por figuras");
    t.nameItem = QStringLiteral("Buscar por nombre");
    t.exitItem = QStringLiteral("Salir");
    t.exitName = QStringLiteral("mnusalir");
    // Ctrl+S here against Ctrl+E in the English twin; the undo shortcut below is Ctrl+Z in both.
    t.exitShortcut = QStringLiteral("Ctrl+S");
    // fill copies the one message into all four slots, one per open button, because the Spanish
    // twin words them alike.
    t.nothingPicked.fill(QStringLiteral("No hay ninguna dirección seleccionada"));
    t.emptySearch = QStringLiteral("Has de introducir el nombre de la dirección a buscar.");
    t.noMatch = QStringLiteral("No se ha encontrado ninguna coincidencia");
    t.deleteQuestion = QStringLiteral("Quieres borrar esta dirección ?");
    t.noLongerStored = QStringLiteral("Esta dirección ya no está en favoritos.");
    // The two adjacent literals join at compile time into one pattern, and the escaped quotes make
    // the name show in quotes.
    t.damagedRow = QStringLiteral("El favorito \"%1\" está dañado: no lo guardó Tessaron y no "
                                  "se abrirá. Puedes borrarlo.");
    t.importQuestion = QStringLiteral("Quieres importar los favoritos de \"%1\" ?");
    t.importDone = QStringLiteral("Favoritos importados de \"%1\": %2.");
    // Counted pairs: of(1) picks the first text and any other count, 0 included, the second, so
    // added.of(1) gives "1 añadido" and added.of(3) gives "3 añadidos".
    t.added = {QStringLiteral("%1 añadido"), QStringLiteral("%1 añadidos")};
    t.present = {QStringLiteral("%1 ya estaba"), QStringLiteral("%1 ya estaban")};
    t.leftOut = {QStringLiteral("%1 dejado fuera"), QStringLiteral("%1 dejados fuera")};
    t.otherLinks = {QStringLiteral("%1 enlace que no es una dirección de figura"),
                    QStringLiteral("%1 enlaces que no son direcciones de figura")};
    t.written = {QStringLiteral("%1 escrito"), QStringLiteral("%1 escritos")};
    t.importLeftOut = QStringLiteral("Se han dejado fuera:");
    t.importMoreLeftOut = {QStringLiteral("y %1 fila más"), QStringLiteral("y %1 filas más")};
    t.importNothing = QStringLiteral("No se ha importado nada de \"%1\":");
    t.undoItem = QStringLiteral("&Deshacer borrado");
    t.undoShortcut = QStringLiteral("Ctrl+Z");
    t.restored = QStringLiteral("Recuperado: %1");
    t.exportItem = QStringLiteral("&Exportar favoritos…");
    t.importItem = QStringLiteral("&Importar favoritos…");
    t.exportTitle = QStringLiteral("Exportar favoritos");
    t.importTitle = QStringLiteral("Importar favoritos");
    t.exportFileName = QStringLiteral("favoritos");
    // Filters keep Qt's file-dialog form of a label followed by patterns in parentheses; Qt
    // matches files by what is inside the parentheses, so a change of wording must leave them as
    // they are.
    t.csvFilter = QStringLiteral("Favoritos en CSV (*.csv)");
    t.htmlFilter = QStringLiteral("Marcadores para navegadores (*.html *.htm)");
    t.favouritesFilter = QStringLiteral("Favoritos o marcadores (*.csv *.html *.htm)");
    t.allFilesFilter = QStringLiteral("Todos los archivos (*)");
    t.importingTitle = QStringLiteral("Importando favoritos");
    t.importingText = QStringLiteral("Importando los favoritos de \"%1\"…");
    t.exportingTitle = QStringLiteral("Exportando favoritos");
    t.exportingText = QStringLiteral("Exportando los favoritos a \"%1\"…");
    t.cancel = QStringLiteral("Cancelar");
    t.exportDone = QStringLiteral("Favoritos exportados a \"%1\": %2.");
    t.exportNothing = QStringLiteral("No se ha exportado nada a \"%1\":");
    return t;
}

// In this twin added, present, leftOut and written give the same string for one and for many, so
// only otherLinks and importMoreLeftOut change with the count.
FavouritesTexts english()
{
    FavouritesTexts t;
    t.windowName = QStringLiteral("frmdb");
    t.caption = QStringLiteral("Favorites");
    t.helpFile = QStringLiteral("help.hlp");
    t.helpTopic = 202;
    t.figureLink = QStringLiteral("Search by shape");
    t.nameLink = QStringLiteral("Search by name");
    t.openButton = QStringLiteral("Search adress");
    t.searchPrompt = QStringLiteral("Name to search :");
    t.searchButton = QStringLiteral("Search");
    t.searchTip = QStringLiteral("Search name");
    t.searchBoxName = QStringLiteral("Name to search");
    t.previousTip = QStringLiteral("Back word");
    t.nextTip = QStringLiteral("Next word");
    t.deleteTip = QStringLiteral("Delete");
    t.noEntries = QStringLiteral("There aren't entries");
    t.menu = QStringLiteral("&Options");
    t.menuName = QStringLiteral("mnuoptions");
    t.figureItem = QStringLiteral("Search by shapes");
    t.nameItem = QStringLiteral("search by name");
    t.exitItem = QStringLiteral("Exit");
    t.exitName = QStringLiteral("mnuexit");
    t.exitShortcut = QStringLiteral("Ctrl+E");
    t.nothingPicked = {QStringLiteral("There is not any selected address."),
                       QStringLiteral("There is not any selected address"),
                       QStringLiteral("There is not any selected address"),
                       QStringLiteral("There is not any selected address")};
    t.emptySearch = QStringLiteral("You must introduce the name of the address to look for.");
    t.noMatch = QStringLiteral("There is not any coincidence.");
    t.deleteQuestion = QStringLiteral("Do you want to erase this address ?");
    t.noLongerStored = QStringLiteral("This address is no longer in favorites.");
    t.damagedRow = QStringLiteral("The favorite \"%1\" is damaged: Tessaron did not save it, "
                                  "and it will not be opened. You can delete it.");
    t.importQuestion = QStringLiteral("Do you want to import the favorites of \"%1\" ?");
    t.importDone = QStringLiteral("Favorites imported from \"%1\": %2.");
    t.added = {QStringLiteral("%1 added"), QStringLiteral("%1 added")};
    t.present = {QStringLiteral("%1 already there"), QStringLiteral("%1 already there")};
    t.leftOut = {QStringLiteral("%1 left out"), QStringLiteral("%1 left out")};
    t.otherLinks = {QStringLiteral("%1 link that is not a figure address"),
                    QStringLiteral("%1 links that are not figure addresses")};
    t.written = {QStringLiteral("%1 written"), QStringLiteral("%1 written")};
    t.importLeftOut = QStringLiteral("Left out:");
    t.importMoreLeftOut = {QStringLiteral("and %1 more row"), QStringLiteral("and %1 more rows")};
    t.importNothing = QStringLiteral("Nothing was imported from \"%1\":");
    t.undoItem = QStringLiteral("&Undo delete");
    t.undoShortcut = QStringLiteral("Ctrl+Z");
    t.restored = QStringLiteral("Brought back: %1");
    t.exportItem = QStringLiteral("&Export favorites…");
    t.importItem = QStringLiteral("&Import favorites…");
    t.exportTitle = QStringLiteral("Export favorites");
    t.importTitle = QStringLiteral("Import favorites");
    t.exportFileName = QStringLiteral("favorites");
    t.csvFilter = QStringLiteral("Favorites as CSV (*.csv)");
    t.htmlFilter = QStringLiteral("Bookmarks for browsers (*.html *.htm)");
    t.favouritesFilter = QStringLiteral("Favorites or bookmarks (*.csv *.html *.htm)");
    t.allFilesFilter = QStringLiteral("All files (*)");
    t.importingTitle = QStringLiteral("Importing favorites");
    t.importingText = QStringLiteral("Importing the favorites of \"%1\"…");
    t.exportingTitle = QStringLiteral("Exporting favorites");
    t.exportingText = QStringLiteral("Exporting the favorites to \"%1\"…");
    t.cancel = QStringLiteral("Cancel");
    t.exportDone = QStringLiteral("Favorites exported to \"%1\": %2.");
    t.exportNothing = QStringLiteral("Nothing was exported to \"%1\":");
    return t;
}

} // namespace

// Both twins are built on the first call, whichever language it asks for, because control passes
// both static declarations; C++ makes that first construction thread-safe, and later calls only
// choose a reference.
const FavouritesTexts &favouritesTexts(Lang lang)
{
    static const FavouritesTexts s = spanish();
    static const FavouritesTexts e = english();
    return lang == Lang::Spanish ? s : e;
}

} // namespace tessaron
