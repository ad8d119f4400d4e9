/*
 * Backs the about window: load finds the browser and starts at frame 1, tick cycles the frames,
 * and the home page opens through the launcher.
 */
#include "core/models/aboutmodel.h"

#include "core/browser/browser.h"
#include "core/browser/launch.h"
#include "core/coding/modtessaron.h"
#include "core/desktop.h"
#include "core/wording/abouttexts.h"

namespace tessaron {

AboutModel::AboutModel(ModTessaron &state, Desktop &desktop) : m_state(state), m_desktop(desktop) {}

int AboutModel::load()
{
    m_conta = 1;
    m_state.NavegadorExe = discoverBrowser();
    return m_conta;
}

int AboutModel::tick()
{
    ++m_conta;
    const int shown = (m_conta >= 1 && m_conta <= kAboutFrameCount) ? m_conta : 0;
    // Reset after the last frame: the next tick shows frame 1 again.
    if (m_conta == kAboutFrameCount)
        m_conta = 0;
    return shown;
}

void AboutModel::openHomePage()
{
    launchAddress(Launch::BrowserElseDesktopHandler, m_state, m_desktop,
                  QString::fromLatin1(kHomePage));
}

} // namespace tessaron
