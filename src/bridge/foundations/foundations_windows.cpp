#include "bridge/foundations/foundations_windows.h"

#include "bridge/foundations/frm_dpzh.h"
#include "bridge/foundations/frm_dpzjs.h"

namespace kc::bridge::foundations {

void registerWindows(framework::BerelCatalog& catalog)
{
    using framework::BerelContext;
    catalog.add(QStringLiteral("frmdpzjs"), [](const BerelContext& c) { return new FrmDpzjs(c); });
    catalog.add(QStringLiteral("frmdpzh"), [](const BerelContext& c) { return new FrmDpzh(c); });
}

}  // namespace kc::bridge::foundations
