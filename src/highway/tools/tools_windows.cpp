#include "highway/tools/tools_windows.h"

#include "highway/tools/frm_ghqj.h"
#include "highway/tools/frm_jsq.h"
#include "highway/tools/frm_sgwlt.h"
#include "highway/tools/frm_zdljjs.h"

namespace kc::highway::tools {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    catalog.add(QStringLiteral("frmjsq"), [](const VantoContext& c) { return new FrmJsq(c); });
    catalog.add(QStringLiteral("frmghqj"), [](const VantoContext& c) { return new FrmGhqj(c); });
    catalog.add(QStringLiteral("frmsgwlt"), [](const VantoContext& c) { return new FrmSgwlt(c); });
    catalog.add(QStringLiteral("frmzdljjs"), [](const VantoContext& c) { return new FrmZdljjs(c); });
}

}  // namespace kc::highway::tools
