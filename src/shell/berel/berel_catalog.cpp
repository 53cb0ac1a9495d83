// Every bridge window that has been built, by window name. A window without an entry
// opens as a stand-in.
#include "shell/berel/frm_qljs.h"
#include "shell/berel/berel_about.h"
#include "shell/berel/bridge_help.h"

#ifdef HAVE_BRIDGE_SECTIONS
#include "bridge/sections/sections_windows.h"
#endif
#ifdef HAVE_BRIDGE_DISTRIBUTION
#include "bridge/distribution/distribution_windows.h"
#endif
#ifdef HAVE_BRIDGE_DESIGN
#include "bridge/design/design_windows.h"
#endif
#ifdef HAVE_BRIDGE_FOUNDATIONS
#include "bridge/foundations/foundations_windows.h"
#endif
#ifdef HAVE_SHELL_PRINTING
#include "shell/printing/printing_windows.h"
#endif

namespace kc::shell {

void registerBerelWindows(BerelCatalog& catalog)
{
    catalog.add(QStringLiteral("frmAbout"), [](const BerelContext& c) { return new BerelAbout(c.mainWindow); });
    catalog.add(QStringLiteral("frmqljsh"),
                [](const BerelContext& c) { return createBridgeHelpWindow(QStringLiteral("frmqljsh"), c.mainWindow); });
#ifdef HAVE_BRIDGE_SECTIONS
    registerSectionsWindows(catalog);
#endif
#ifdef HAVE_BRIDGE_DISTRIBUTION
    registerDistributionWindows(catalog);
#endif
#ifdef HAVE_BRIDGE_DESIGN
    registerDesignWindows(catalog);
#endif
#ifdef HAVE_BRIDGE_FOUNDATIONS
    registerFoundationsWindows(catalog);
#endif
#ifdef HAVE_SHELL_PRINTING
    // The page setup and the preview with this program's settings; Print lays the report
    // out through the preview window without showing it.
    registerPrintingWindows(catalog, PrintProfile::berel());
    FrmQljs::printHandler() = [](FrmQljs& main) {
        printReport(&main, main.existingWindow(QStringLiteral("frmdyyl")), main, main.pageSettings(),
                    PrintProfile::berel());
    };
#endif
}

}  // namespace kc::shell
