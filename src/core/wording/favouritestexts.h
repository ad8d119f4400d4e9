#pragma once

#include "core/wording/lang.h"

#include <QString>

#include <array>

namespace tessaron {

// A count in words: `one` for 1, `many` for any other number, %1 the number.
struct Counted {
    QString one;
    QString many;
    [[nodiscard]] QString of(qint64 n) const { return (n == 1 ? one : many).arg(n); }
};

// The texts, control names and twin differences of one favourites-window twin.
struct FavouritesTexts {
    QString windowName; // frmbdd, frmdb
    QString caption;
    QString helpFile;
    int helpTopic;
    QString figureLink;
    QString nameLink;
    QString openButton;
    QString searchPrompt;
    QString searchButton;
    QString searchTip;
    QString searchBoxName; // for screen readers
    QString previousTip;
    QString nextTip;
    QString deleteTip;
    QString noEntries;
    QString menu;
    QString menuName;
    QString figureItem;
    QString nameItem;
    QString exitItem;
    QString exitName;
    QString exitShortcut;
    // Open button 1 of the English twin ends its message with a full stop; 2 to 4 do not.
    std::array<QString, 4> nothingPicked;
    QString emptySearch;
    QString noMatch;
    QString deleteQuestion;
    // A delete of a row that is no longer stored (deleted meanwhile elsewhere).
    QString noLongerStored;
    // A stored row this program could not have written, with its name for %1.
    QString damagedRow;
    // A file dropped on the window: %1 its name. The result: %1 the file, %2 the
    // counts (rows added, there already, left out, and for a bookmarks file the
    // links to other pages); then, when rows were left out, the line before the
    // ones that name them.
    QString importQuestion;
    QString importDone;
    Counted added;
    Counted present;
    Counted leftOut;
    Counted otherLinks;
    Counted written;
    QString importLeftOut;
    Counted importMoreLeftOut; // rows left out beyond those named
    QString importNothing;     // %1 the file; the reason follows
    // The menu's own items, after the specified ones: the undo of the last
    // delete, and the export and the import through Qt's file dialog.
    QString undoItem;
    QString undoShortcut;
    QString restored; // said when a deleted row is back: %1 the name and its family
    QString exportItem;
    QString importItem;
    QString exportTitle; // the file dialogs' titles
    QString importTitle;
    QString exportFileName; // offered in the documents folder, without its suffix
    QString csvFilter;
    QString htmlFilter;
    QString favouritesFilter;
    QString allFilesFilter;
    // The progress of an import or an export: its title, its text (%1 the
    // file), and the button that stops it.
    QString importingTitle;
    QString importingText;
    QString exportingTitle;
    QString exportingText;
    QString cancel;
    // An export's result: %1 the file, %2 the counts (written, left out).
    QString exportDone;
    QString exportNothing; // %1 the file; the reason follows
};

[[nodiscard]] const FavouritesTexts &favouritesTexts(Lang lang);

} // namespace tessaron
