/*
 * Acts for the compact window on shared program state: tags build addresses from the box text for
 * the browser; going back saves the name, reopens the main window and asks to close.
 */
#include "core/models/compactmodel.h"

#include "core/browser/launch.h"
#include "core/coding/modtessaron.h"
#include "core/coding/namecheck.h"
#include "core/desktop.h"
#include "core/models/navigator.h"

namespace tessaron {

CompactModel::CompactModel(Lang lang, const AppContext &context, QObject *window)
    : QObject(window), m_lang(lang), m_texts(compactTexts(lang)), m_context(context),
      m_nameEntry(new NameEntry(lang, CheckWindow::Compact, context.desktop, window))
{
}

const QString &CompactModel::startName() const
{
    return m_context.state.NomActual;
}

void CompactModel::openFigureAddress(Family family, const QString &boxText)
{
    if (boxText.isEmpty())
        return;
    // The address gets both the text as typed and its lower-cased form.
    const QString &address =
        m_context.state.formFigureAddress(family, boxText, asciiLowerText(boxText));
    launchAddress(Launch::Browser, m_context.state, m_context.desktop, address);
}

void CompactModel::openPlainAddress(const QString &boxText)
{
    // Like the figure tags, an empty box opens nothing.
    if (boxText.isEmpty())
        return;
    launchAddress(Launch::Browser, m_context.state, m_context.desktop,
                  m_context.state.formPlainAddress(boxText));
}

void CompactModel::keepInFront(bool inFront)
{
    // The window kept in front is the model's parent, the window passed at construction.
    m_context.desktop.keepInFront(parent(), inFront);
}

void CompactModel::goBack(const QString &boxText)
{
    m_context.state.NomActual = asciiLowerText(boxText);
    m_context.navigator.show(WindowKind::Main, m_lang);
    Q_EMIT closeRequested();
}

} // namespace tessaron
