#include "core/models/favouritesmodel.h"

#include "core/coding/modtessaron.h"
#include "core/coding/namecheck.h"
#include "core/desktop.h"
#include "core/locations/filelocations.h"
#include "core/models/storeopening.h"
#include "core/store/favouriterow.h"
#include "core/store/storeattempt.h"
#include "core/text/printable.h"
#include "core/wording/accessibletexts.h"
#include "core/wording/problemtexts.h"

#include <QPointer>

#include <optional>

namespace tessaron {

namespace {

std::size_t indexOf(Family family)
{
    return static_cast<std::size_t>(family);
}

// How a twin opens a saved address: the Spanish twin's open buttons (Command1 to
// Command4) through the desktop's handler and its name labels (lbladreca1 to
// lbladreca4) in the browser found at start, the English twin the other way round.
struct TwinLaunches {
    Launch openButton;
    Launch nameLabel;
};

constexpr TwinLaunches launchesOf(Lang lang)
{
    return lang == Lang::Spanish ? TwinLaunches{Launch::DesktopHandler, Launch::Browser}
                                 : TwinLaunches{Launch::Browser, Launch::DesktopHandler};
}

// Whether two stored names are one name in store order, which ignores the letter
// case of A-Z. Only rows another tool wrote can differ so.
bool sameName(const QString &a, const QString &b)
{
    return a.size() == b.size() && asciiLowerText(a) == asciiLowerText(b);
}

} // namespace

FavouritesModel::FavouritesModel(Lang lang, const AppContext &context, QObject *window)
    : QObject(window), m_lang(lang), m_texts(favouritesTexts(lang)), m_context(context),
      m_store(context.programDir)
{
    m_labels.fill(QString(kNoNameCaption));
    for (Family family : kFamilies) {
        auto *list = new FamilyListModel(family, this);
        // A page that cannot be read is a store failure like any other.
        connect(list, &FamilyListModel::storeFailed, this, [this] { setMode(Mode::NoEntries); });
        m_lists[indexOf(family)] = list;
    }
}

QString FavouritesModel::spokenShownNames() const
{
    const AccessibleTexts &accessible = accessibleTexts(m_lang);
    QStringList names;
    QList<QStringList> families;
    for (Family family : kFamilies) {
        if (m_labels[indexOf(family)] == kNoNameCaption)
            continue;
        const QString name = label(family); // as the label shows it
        const qsizetype at = names.indexOf(name);
        if (at < 0) {
            names << name;
            families << QStringList{accessible.family(family)};
        } else {
            families[at] << accessible.family(family);
        }
    }
    QStringList said;
    for (qsizetype i = 0; i < names.size(); ++i)
        said << accessible.shownIn.arg(names[i], families[i].join(accessible.listSeparator));
    return said.join(accessible.groupSeparator);
}

QString FavouritesModel::label(Family family) const
{
    // A row written elsewhere may hold any characters: shown escaped, as the
    // message about it and the command line show it, so that no control or
    // direction character acts on the screen.
    return printable(m_labels[indexOf(family)]);
}

FamilyListModel *FavouritesModel::list(Family family) const
{
    return m_lists[indexOf(family)];
}

bool FavouritesModel::labelDamaged(Family family) const
{
    return m_labelDamaged[indexOf(family)];
}

QString FavouritesModel::helpFilePath() const
{
    return locateHelpFile(m_context.programDir, m_texts.helpFile);
}

void FavouritesModel::load()
{
    openStoreWhenUp(this, m_store, m_cursor, m_lang, m_context.desktop);
}

void FavouritesModel::onStore(const std::function<bool()> &step)
{
    const Expected<bool> stepped = attempt([this, &step] {
        m_store.ensureOpen(m_cursor);
        return step();
    });
    if (!stepped || !*stepped)
        setMode(Mode::NoEntries);
}

void FavouritesModel::setMode(Mode mode)
{
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

void FavouritesModel::clearLabels()
{
    m_labels.fill(QString(kNoNameCaption));
    m_labelDamaged.fill(false);
}

void FavouritesModel::setLabel(const StoredRow &row)
{
    const std::optional<Family> family = familyOfLetter(row.figura);
    if (!family)
        return;
    const std::size_t i = indexOf(*family);
    const bool damaged = !isWellFormedRow(row.nom, row.figura, row.adreca);
    // Where a row written here and one written elsewhere share a name and a family
    // (in letters of another case), the label shows the one written here.
    if (damaged && m_labels[i] != kNoNameCaption && !m_labelDamaged[i])
        return;
    m_labels[i] = row.nom;
    m_labelDamaged[i] = damaged;
}

bool FavouritesModel::displayEmpty() const
{
    return std::all_of(m_labels.cbegin(), m_labels.cend(),
                       [](const QString &label) { return label == kNoNameCaption; });
}

void FavouritesModel::enterFigureMode()
{
    onStore([this] {
        for (FamilyListModel *list : m_lists)
            list->clear();
        if (!m_cursor.moveFirst())
            return false;
        // Each list reads its first page; the rest as it is scrolled.
        for (FamilyListModel *list : m_lists)
            list->reload(m_cursor);
        setMode(Mode::Figure);
        return true;
    });
}

void FavouritesModel::enterNameMode()
{
    onStore([this] {
        if (!m_cursor.moveFirst())
            return false;
        setMode(Mode::Name);
        clearLabels();
        Q_EMIT searchCleared();
        Q_EMIT labelsChanged();
        return true;
    });
}

void FavouritesModel::open(Family family, const QString &name, bool damaged, Launch how)
{
    if (damaged) {
        m_context.desktop.message(parent(), m_texts.damagedRow.arg(printable(name)));
        return;
    }
    launchAddress(how, m_context.state, m_context.desktop,
                  m_context.state.formFigureAddress(family, name));
}

void FavouritesModel::openPicked(Family family, int picked)
{
    const FamilyListModel *list = m_lists[indexOf(family)];
    if (picked < 0 || picked >= list->rowCount()) {
        m_context.desktop.message(parent(), m_texts.nothingPicked[indexOf(family)]);
        return;
    }
    open(family, list->name(picked), list->isDamaged(picked), launchesOf(m_lang).openButton);
}

void FavouritesModel::openShown(Family family)
{
    const QString &name = m_labels[indexOf(family)]; // as stored, not as shown
    if (name != kNoNameCaption)
        open(family, name, labelDamaged(family), launchesOf(m_lang).nameLabel);
}

void FavouritesModel::search(const QString &text)
{
    if (text.isEmpty()) {
        m_context.desktop.message(parent(), m_texts.emptySearch);
        return;
    }
    clearLabels();
    onStore([this, &text] {
        if (!m_cursor.moveFirst())
            return false;
        // The whole name only, letter for letter, once in lower case.
        for (const StoredRow &row : m_cursor.rowsNamed(asciiLowerText(text)))
            setLabel(row);
        m_cursor.findFirst(text);
        Q_EMIT labelsChanged();
        if (displayEmpty()) {
            m_context.desktop.message(parent(), m_texts.noMatch);
            m_cursor.moveFirst();
        }
        return true;
    });
    Q_EMIT labelsChanged();
}

void FavouritesModel::fill(bool forward)
{
    const auto step = [&] { return forward ? m_cursor.moveNext() : m_cursor.movePrevious(); };
    std::optional<StoredRow> row = m_cursor.current();
    if (!row)
        return;
    const QString name = row->nom;
    while (row && sameName(row->nom, name)) {
        setLabel(*row);
        row = step();
    }
    // Back onto the last (first) row of the name.
    forward ? m_cursor.movePrevious() : m_cursor.moveNext();
}

void FavouritesModel::fillForward()
{
    fill(true);
}

void FavouritesModel::fillBackward()
{
    fill(false);
}

void FavouritesModel::step(Step direction)
{
    const bool forward = direction == Step::Next;
    onStore([this, forward] {
        // The step starts from the current name's last row going forward, its first
        // going back, and stops at the end it goes towards. With nothing shown, a
        // step from the first name wraps to the first name forward, the last back.
        const std::optional<StoredRow> current = m_cursor.current();
        const std::optional<StoredRow> first = m_cursor.moveFirst();
        const std::optional<StoredRow> last =
            forward ? m_cursor.moveLast() : std::optional<StoredRow>(first);
        if (!current || !first || !last)
            return false;
        if (forward)
            m_cursor.findLast(current->nom);
        else
            m_cursor.findFirst(current->nom);
        const QString here = m_cursor.currentName();
        const auto fill = [this, forward] {
            clearLabels();
            if (forward)
                fillForward();
            else
                fillBackward();
        };
        if (sameName(here, first->nom) && displayEmpty()) {
            if (forward)
                m_cursor.moveFirst();
            else
                m_cursor.moveLast();
            fill();
        } else if (!sameName(here, (forward ? last : first)->nom) &&
                   (forward ? m_cursor.moveNext() : m_cursor.movePrevious())) {
            fill();
        }
        Q_EMIT labelsChanged();
        return true;
    });
}

void FavouritesModel::deleteShown(Family family)
{
    const QString name = m_labels[indexOf(family)]; // as stored, not as shown
    if (name == kNoNameCaption)
        return;
    bool found = false;
    bool emptied = false;
    onStore([&] {
        emptied = !m_cursor.moveFirst();
        if (emptied)
            return false;
        found = m_cursor.findExact(name, familyLetter(family));
        return true;
    });
    // The last row went meanwhile: the window shows no entries, and says why.
    if (emptied) {
        clearLabels();
        Q_EMIT labelsChanged();
        m_context.desktop.message(parent(), m_texts.noLongerStored);
    }
    if (m_mode == Mode::NoEntries)
        return;
    if (!found) {
        sayNoLongerStored();
        return;
    }
    // The question runs an event loop; the cursor stays on the row meanwhile.
    const QPointer<FavouritesModel> alive(this);
    const bool yes = m_context.desktop.question(parent(), m_texts.deleteQuestion);
    if (!alive)
        return;
    bool gone = false;
    onStore([&] {
        // Found again: the store may have been replaced while the question was up,
        // and only the row asked about may go.
        if (yes && m_cursor.findExact(name, familyLetter(family))) {
            const StoredRow deleted = m_cursor.currentRow();
            m_cursor.deleteCurrent();
            m_deleted = deleted;
            Q_EMIT undoAvailable(true);
            m_labels[indexOf(family)] = QString(kNoNameCaption);
            m_labelDamaged[indexOf(family)] = false;
            Q_EMIT labelsChanged();
        } else if (yes) {
            gone = true;
        }
        // No row left: no entries.
        return m_cursor.moveFirst().has_value();
    });
    if (gone)
        sayNoLongerStored();
}

void FavouritesModel::sayNoLongerStored()
{
    QStringList names;
    for (const QString &label : m_labels) {
        if (label != kNoNameCaption && !names.contains(label))
            names << label;
    }
    clearLabels();
    onStore([&] {
        if (!m_cursor.moveFirst())
            return false;
        for (const QString &name : std::as_const(names)) {
            for (const StoredRow &row : m_cursor.rowsNamed(asciiLowerText(name)))
                setLabel(row);
        }
        // The next step goes on from the names shown, as after a search.
        if (displayEmpty() || !m_cursor.findFirst(names.first()))
            m_cursor.moveFirst();
        return true;
    });
    Q_EMIT labelsChanged();
    m_context.desktop.message(parent(), m_texts.noLongerStored);
}

void FavouritesModel::undoDelete()
{
    if (!m_deleted)
        return;
    const StoredRow row = *m_deleted;
    // A delete is only offered for a row of a known family.
    const Family family = familyOfLetter(row.figura).value_or(Family::R);
    bool back = false;
    onStore([&] {
        // Added again since (by an import): it is back all the same.
        m_cursor.addUnlessStored(row.adreca, row.nom, row.figura);
        back = true;
        return true;
    });
    // A store that failed keeps the row to put back, for another try.
    if (!back)
        return;
    m_deleted.reset();
    Q_EMIT undoAvailable(false);
    if (m_mode == Mode::Figure) {
        enterFigureMode();
        if (m_mode == Mode::Figure)
            Q_EMIT pickInList(family, row.nom);
    } else {
        // Name mode, or the no-entries state that deleting the last row led to.
        onStore([&] {
            if (!m_cursor.moveFirst())
                return false;
            if (m_mode != Mode::Name) {
                setMode(Mode::Name);
                Q_EMIT searchCleared();
            }
            clearLabels();
            for (const StoredRow &stored : m_cursor.rowsNamed(row.nom))
                setLabel(stored);
            m_cursor.findExact(row.nom, row.figura);
            Q_EMIT labelsChanged();
            return true;
        });
    }
    const AccessibleTexts &accessible = accessibleTexts(m_lang);
    Q_EMIT restored(m_texts.restored.arg(
        accessible.shownIn.arg(printable(row.nom), accessible.family(family))));
}

void FavouritesModel::help()
{
    m_context.desktop.help(parent(), helpFilePath(), HelpCommand::Topic, m_texts.helpTopic);
}

} // namespace tessaron
