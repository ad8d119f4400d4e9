#pragma once

#include "core/browser/launch.h"
#include "core/coding/figurecoding.h"
#include "core/models/appcontext.h"
#include "core/models/familylistmodel.h"
#include "core/store/favouritescursor.h"
#include "core/store/favouritesstore.h"
#include "core/wording/favouritestexts.h"
#include "core/wording/lang.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace tessaron {

// The favourites window's rules, for one twin: its modes, the four figure-mode
// lists, the four name labels of name mode, searching, stepping name by name,
// opening and deleting, and the no-entries state that every store failure leads
// to. Each step is an indexed lookup on the store; only figure mode reads every
// row, in one query, and keeps only the names.
class FavouritesModel : public QObject {
    Q_OBJECT
public:
    enum class Mode { None, Figure, Name, NoEntries };

    // `window` is the window the model serves: its messages are modal to it.
    FavouritesModel(Lang lang, const AppContext &context, QObject *window);

    [[nodiscard]] const FavouritesTexts &texts() const { return m_texts; }
    [[nodiscard]] Mode mode() const { return m_mode; }
    // Name label n: the shown name, or "?".
    [[nodiscard]] QString label(Family family) const;
    // Figure-mode list n: the names saved in that family, in store order.
    [[nodiscard]] FamilyListModel *list(Family family) const;
    // Whether name label n shows a row this program could not have written.
    [[nodiscard]] bool labelDamaged(Family family) const;
    // What a screen reader is told the name labels show: each name once, with
    // the families it is shown in; empty when they show none.
    [[nodiscard]] QString spokenShownNames() const;
    [[nodiscard]] QString helpFilePath() const;

    // The rest of the window's load: the program's directory becomes the current
    // one, and once the event loop runs the store is opened; a store that cannot
    // be opened is reported.
    void load();
    void enterFigureMode();
    void enterNameMode();
    // Open button n, with row `picked` of list n picked (-1 when none is).
    void openPicked(Family family, int picked);
    void search(const QString &text);
    // The next or the previous saved name, with the arrow buttons.
    enum class Step { Next, Previous };
    void step(Step direction);
    // A click on name label n.
    void openShown(Family family);
    // Delete button n: asks, then deletes the shown name's row of that family.
    void deleteShown(Family family);
    // Whether a delete can be undone: the last one, for as long as the window lives.
    [[nodiscard]] bool canUndoDelete() const { return m_deleted.has_value(); }
    // Puts the row deleted last back as it was, and shows it: in figure mode in
    // its family's list, otherwise in name mode, as a search for it would.
    void undoDelete();
    void help();

Q_SIGNALS:
    void modeChanged(Mode mode);
    void labelsChanged();
    // Name mode starts with an empty search box.
    void searchCleared();
    void undoAvailable(bool available);
    // A deleted row is back: `spoken` says which, for screen readers; in figure
    // mode it is to be picked in its family's list.
    void restored(const QString &spoken);
    void pickInList(Family family, const QString &name);

private:
    // Runs a step on the store; a step that finds the store empty (false) and any
    // store failure lead to the no-entries state.
    void onStore(const std::function<bool()> &step);
    void setMode(Mode mode);
    void clearLabels();
    [[nodiscard]] bool displayEmpty() const;
    void fillForward();
    void fillBackward();
    void fill(bool forward);
    // Opens a row's address; a row this program could not have written is said
    // to be damaged and never opened.
    void open(Family family, const QString &name, bool damaged, Launch how);
    void setLabel(const StoredRow &row);
    // The row a delete was asked for is no longer stored: says so, and shows the
    // labels' names again as the store now holds them.
    void sayNoLongerStored();

    Lang m_lang;
    const FavouritesTexts &m_texts;
    AppContext m_context;
    Mode m_mode = Mode::None;
    std::array<QString, 4> m_labels;
    std::array<bool, 4> m_labelDamaged{};
    std::array<FamilyListModel *, 4> m_lists{};
    FavouritesStore m_store;
    FavouritesCursor m_cursor;
    std::optional<StoredRow> m_deleted;
};

} // namespace tessaron
