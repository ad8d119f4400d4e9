/*
 * Backs the main window. NameEntry holds the checked name, and each text of the moment is copied
 * into the shared state's NomActual. The label clicks and save buttons build addresses through the
 * state's form functions. load opens the store with the cursor, and save uses that same cursor and
 * store. Menu commands go through the navigator, which shows another window while this one is
 * asked to close.
 */
#include "core/models/mainmodel.h"

#include "core/browser/launch.h"
#include "core/coding/modtessaron.h"
#include "core/desktop.h"
#include "core/locations/filelocations.h"
#include "core/models/storeopening.h"
#include "core/store/savefavourite.h"
#include "core/wording/problemtexts.h"

namespace tessaron {

// The NameEntry is parented to the window rather than to the model, and its messages are modal to
// that window.
MainModel::MainModel(Lang lang, const AppContext &context, QObject *window)
    : QObject(window), m_lang(lang), m_texts(mainWindowTexts(lang)), m_context(context),
      m_nameEntry(new NameEntry(lang, CheckWindow::Main, context.desktop, window)),
      m_store(context.programDir)
{
    // Every text of the moment, including ones shown mid-check, goes into NomActual, which
    // startName then returns.
    connect(m_nameEntry, &NameEntry::textOfTheMoment, this,
            [this](const QString &text) { m_context.state.NomActual = text; });
}

const QString &MainModel::startName() const
{
    return m_context.state.NomActual;
}

QString MainModel::helpFilePath() const
{
    return locateHelpFile(m_context.programDir, m_texts.helpFile);
}

void MainModel::load()
{
    openStoreWhenUp(this, m_store, m_cursor, m_lang, m_context.desktop);
}

void MainModel::launch(const QString &address)
{
    launchAddress(Launch::Browser, m_context.state, m_context.desktop, address);
}

void MainModel::openFigureAddress(Family family)
{
    const QString &name = m_nameEntry->name();
    // With no checked name the click does nothing.
    if (!name.isEmpty())
        launch(m_context.state.formFigureAddress(family, name));
}

void MainModel::openPlainAddress()
{
    const QString &name = m_nameEntry->name();
    if (!name.isEmpty())
        launch(m_context.state.formPlainAddress(name));
}

void MainModel::save(Family family)
{
    const QString &name = m_nameEntry->name();
    // Unlike a label click, a save without a name says so in a message.
    if (name.isEmpty()) {
        m_context.desktop.message(parent(), m_texts.noAddress);
        return;
    }
    const QString address = m_context.state.formFigureAddress(family, name);
    // A save may wait for another program that holds the store.
    Q_EMIT storeBusy(true);
    const Expected<Saved> saved =
        saveFavourite(m_cursor, m_store, address, name, familyLetter(family));
    Q_EMIT storeBusy(false);
    // A failure shows the save-failed text with the problem on the next line; success shows
    // `saved` for a new favourite and `alreadySaved` otherwise.
    if (!saved)
        m_context.desktop.message(parent(),
                                  m_texts.saveFailed + u'\n' + problemText(m_lang, saved.error()));
    else
        m_context.desktop.message(parent(),
                                  *saved == Saved::New ? m_texts.saved : m_texts.alreadySaved);
}

void MainModel::run(MainCommand command)
{
    switch (command) {
    case MainCommand::None:
        break;
    case MainCommand::Symbology:
        navigate(WindowKind::Symbology, m_lang);
        break;
    case MainCommand::Registers:
        // The registers are formed from the caption before the sheet opens, because the SheetModel
        // copies RegistreR to RegistreP when it is built.
        m_context.state.formRegisters(caption());
        navigate(WindowKind::Registers, m_lang);
        break;
    case MainCommand::Favourites:
        navigate(WindowKind::Favourites, m_lang);
        break;
    case MainCommand::Compact:
        navigate(WindowKind::Compact, m_lang);
        break;
    case MainCommand::Exit:
        // Exit bypasses closeRequested, because the navigator ends every window.
        m_context.navigator.exitNow();
        break;
    case MainCommand::OtherLanguage:
        navigate(WindowKind::Main, otherLang(m_lang));
        break;
    case MainCommand::HelpContents:
        m_context.desktop.help(parent(), helpFilePath(), HelpCommand::Contents, 0);
        break;
    case MainCommand::HelpIndex:
        m_context.desktop.help(parent(), helpFilePath(), HelpCommand::Index, 0);
        break;
    case MainCommand::About:
        // About is shown on top of this window, which stays open, without a canShow check.
        m_context.navigator.show(WindowKind::About, m_lang);
        break;
    }
}

void MainModel::helpOnMenuItem(int topic)
{
    // Topic 0 opens the contents instead of a topic.
    if (topic != 0)
        m_context.desktop.help(parent(), helpFilePath(), HelpCommand::Topic, topic);
    else
        m_context.desktop.help(parent(), helpFilePath(), HelpCommand::Contents, 0);
}

void MainModel::navigate(WindowKind kind, Lang lang)
{
    // When the kind cannot be shown, this window stays and closeRequested is not emitted.
    if (!m_context.navigator.canShow(kind))
        return;
    m_context.navigator.show(kind, lang);
    Q_EMIT closeRequested();
}

} // namespace tessaron
