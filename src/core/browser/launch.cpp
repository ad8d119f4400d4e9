/*
 * Chooses between the desktop's handler and the browser program that was found. DesktopHandler
 * always uses the handler, and BrowserElseDesktopHandler uses it only when NavegadorExe is empty;
 * otherwise the browser is started, and nothing happens when there is none.
 */
#include "core/browser/launch.h"

#include "core/coding/modtessaron.h"
#include "core/desktop.h"

namespace tessaron {

void launchAddress(Launch how, const ModTessaron &state, Desktop &desktop, const QString &address)
{
    const bool browser = !state.NavegadorExe.isEmpty();
    if (how == Launch::DesktopHandler || (how == Launch::BrowserElseDesktopHandler && !browser))
        desktop.openAddress(address);
    else if (browser)
        desktop.startBrowser(state.NavegadorExe, address);
}

} // namespace tessaron
