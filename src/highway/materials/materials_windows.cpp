/*
 * Registers three window names, each with a factory that creates a new dialog from the context it
 * receives, so a window object is made when its factory is called, not at registration.
 */
#include "highway/materials/materials_windows.h"

#include "highway/materials/frm_hntphb.h"
#include "highway/materials/frm_shntpb.h"
#include "highway/materials/frm_sntshj.h"

namespace kc::highway::materials {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    catalog.add(QStringLiteral("frmshntpb"), [](const VantoContext& c) { return new FrmShntpb(c); });
    catalog.add(QStringLiteral("frmhntphb"), [](const VantoContext& c) { return new FrmHntphb(c); });
    catalog.add(QStringLiteral("frmsntshj"), [](const VantoContext& c) { return new FrmSntshj(c); });
}

}  // namespace kc::highway::materials
