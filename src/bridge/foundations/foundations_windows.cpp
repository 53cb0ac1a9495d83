/*
 * Fills the catalog with factories keyed by window name. Each factory makes a new window from the
 * context on every call, and the raw pointer passes to whoever called it.
 */
#include "bridge/foundations/foundations_windows.h"

#include "bridge/foundations/frm_dpzh.h"
#include "bridge/foundations/frm_dpzjs.h"
#include "bridge/foundations/frm_yxpxgj.h"

namespace kc::bridge::foundations {

void registerWindows(framework::BerelCatalog& catalog)
{
    using framework::BerelContext;
    catalog.add(QStringLiteral("frmdpzjs"), [](const BerelContext& c) { return new FrmDpzjs(c); });
    catalog.add(QStringLiteral("frmdpzh"), [](const BerelContext& c) { return new FrmDpzh(c); });
    catalog.add(QStringLiteral("frmyxpxgj"), [](const BerelContext& c) { return new FrmYxpxgj(c); });
}

}  // namespace kc::bridge::foundations
