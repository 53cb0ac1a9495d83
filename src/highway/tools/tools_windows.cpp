/*
 * Ties each tools window's name to a factory that builds the window. registerWindows only hands
 * the factories to the catalog and constructs no window itself; a window comes into being when its
 * factory is called with a context. The lambdas capture nothing, so they hold no reference to
 * anything local to this call.
 */
#include "highway/tools/tools_windows.h"

#include "highway/tools/frm_cygs.h"
#include "highway/tools/frm_dbxmj.h"
#include "highway/tools/frm_dcnh.h"
#include "highway/tools/frm_ghqj.h"
#include "highway/tools/frm_jfcjd.h"
#include "highway/tools/frm_jsq.h"
#include "highway/tools/frm_sgwlt.h"
#include "highway/tools/frm_xxfc.h"
#include "highway/tools/frm_yyqxnh.h"
#include "highway/tools/frm_zdljjs.h"

namespace kc::highway::tools {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    // The name is a plain string that the compiler does not compare with the class, so renaming
    // one leaves the other as it was. Each call of the factory makes a new window.
    catalog.add(QStringLiteral("frmjsq"), [](const VantoContext& c) { return new FrmJsq(c); });
    catalog.add(QStringLiteral("frmghqj"), [](const VantoContext& c) { return new FrmGhqj(c); });
    catalog.add(QStringLiteral("frmsgwlt"), [](const VantoContext& c) { return new FrmSgwlt(c); });
    catalog.add(QStringLiteral("frmzdljjs"), [](const VantoContext& c) { return new FrmZdljjs(c); });
    catalog.add(QStringLiteral("frmcygs"), [](const VantoContext& c) { return new FrmCygs(c); });
    catalog.add(QStringLiteral("frmdcnh"), [](const VantoContext& c) { return new FrmDcnh(c); });
    catalog.add(QStringLiteral("frmdbxmj"), [](const VantoContext& c) { return new FrmDbxmj(c); });
    catalog.add(QStringLiteral("frmjfcjd"), [](const VantoContext& c) { return new FrmJfcjd(c); });
    catalog.add(QStringLiteral("frmyyqxnh"), [](const VantoContext& c) { return new FrmYyqxnh(c); });
    catalog.add(QStringLiteral("frmxxfc"), [](const VantoContext& c) { return new FrmXxfc(c); });
}

}  // namespace kc::highway::tools
