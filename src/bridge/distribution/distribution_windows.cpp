/*
 * Registers three window factories in the catalog under fixed keys; a window is built only when
 * its factory is invoked, and each call creates a new one from the context it receives.
 */
#include "bridge/distribution/distribution_windows.h"

#include "bridge/distribution/frm_bnbf.h"
#include "bridge/distribution/frm_gjj.h"
#include "bridge/distribution/frm_pxylf.h"

namespace kc::bridge::distribution {

void registerWindows(framework::BerelCatalog& catalog)
{
    using framework::BerelContext;
    catalog.add(QStringLiteral("frmgjj"), [](const BerelContext& c) { return new FrmGjj(c); });
    catalog.add(QStringLiteral("frmbnbf"), [](const BerelContext& c) { return new FrmBnbf(c); });
    catalog.add(QStringLiteral("frmpxylf"), [](const BerelContext& c) { return new FrmPxylf(c); });
}

}  // namespace kc::bridge::distribution
