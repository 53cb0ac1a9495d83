#include "bridge/distribution/distribution_windows.h"

#include "bridge/distribution/frm_gjj.h"

namespace kc::bridge::distribution {

void registerWindows(framework::BerelCatalog& catalog)
{
    using framework::BerelContext;
    catalog.add(QStringLiteral("frmgjj"), [](const BerelContext& c) { return new FrmGjj(c); });
}

}  // namespace kc::bridge::distribution
