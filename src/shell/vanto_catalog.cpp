// Every highway window that has been built, by window name. A window without an entry
// opens as a stand-in.
#include "shell/frm_main.h"
#include "shell/about_help.h"

#ifdef HAVE_HIGHWAY_CURVES
#include "highway/curves/curves_windows.h"
#endif
#ifdef HAVE_HIGHWAY_CURVES_MULTIPOINT
#include "highway/curves/multipoint/multipoint_curves_windows.h"
#endif
#ifdef HAVE_HIGHWAY_ALIGNMENT
#include "highway/alignment/alignment_windows.h"
#endif
#ifdef HAVE_HIGHWAY_TESTING
#include "highway/testing/testing_windows.h"
#endif
#ifdef HAVE_HIGHWAY_MATERIALS
#include "highway/materials/materials_windows.h"
#endif
#ifdef HAVE_HIGHWAY_STRUCTURES
#include "highway/structures/structures_windows.h"
#endif
#ifdef HAVE_HIGHWAY_TOOLS
#include "highway/tools/tools_windows.h"
#endif
#ifdef HAVE_SHELL_PRINTING
#include "shell/printing/printing_windows.h"
#endif

namespace kc::shell {

// Each area's macro guards both its header and its call here, so the program builds without that
// area; the catalog's create then returns nullptr for the area's windows. A new area needs both
// guarded blocks, under the same macro.
void registerVantoWindows(WindowCatalog& catalog)
{
    // Only the owner is passed on; the context's report is not used by this window or the next.
    catalog.add(QStringLiteral("frmAbout"), [](const VantoContext& c) { return new FrmAbout(c.mainWindow); });
    catalog.add(QStringLiteral("frmbzwjct"), [](const VantoContext& c) { return new FrmBzwjct(c.mainWindow); });
#ifdef HAVE_HIGHWAY_CURVES
    // add() replaces an earlier factory of the same name, so in this and the following calls a
    // repeated window name silently takes the later registration.
    registerCurvesWindows(catalog);
#endif
#ifdef HAVE_HIGHWAY_CURVES_MULTIPOINT
    registerMultipointCurvesWindows(catalog);
#endif
#ifdef HAVE_HIGHWAY_ALIGNMENT
    registerAlignmentWindows(catalog);
#endif
#ifdef HAVE_HIGHWAY_TESTING
    registerTestingWindows(catalog);
#endif
#ifdef HAVE_HIGHWAY_MATERIALS
    registerMaterialsWindows(catalog);
#endif
#ifdef HAVE_HIGHWAY_STRUCTURES
    registerStructuresWindows(catalog);
#endif
#ifdef HAVE_HIGHWAY_TOOLS
    registerToolsWindows(catalog);
#endif
#ifdef HAVE_SHELL_PRINTING
    registerVantoPrintingWindows(catalog);
#endif
}

}  // namespace kc::shell
