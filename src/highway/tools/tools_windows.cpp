#include "highway/tools/tools_windows.h"

#include "highway/tools/frm_jsq.h"

namespace kc::highway::tools {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    catalog.add(QStringLiteral("frmjsq"), [](const VantoContext& c) { return new FrmJsq(c); });
}

}  // namespace kc::highway::tools
