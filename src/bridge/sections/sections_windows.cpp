#include "bridge/sections/sections_windows.h"

#include "bridge/sections/frm_gjmjzl.h"
#include "bridge/sections/frm_jmtx.h"
#include "bridge/sections/frm_zhlsh.h"
#include "bridge/sections/frm_zhuti.h"

namespace kc::shell {

void registerSectionsWindows(BerelCatalog& catalog)
{
    catalog.add(QStringLiteral("frmjmtx"), [](const BerelContext& c) { return new bridge::FrmJmtx(c); });
    catalog.add(QStringLiteral("frmzhuti"), [](const BerelContext& c) { return new bridge::FrmZhuti(c); });
    catalog.add(QStringLiteral("frmgjmjzl"), [](const BerelContext& c) { return new bridge::FrmGjmjzl(c); });
    catalog.add(QStringLiteral("frmzhlsh"), [](const BerelContext& c) { return new bridge::FrmZhlsh(c); });
}

}  // namespace kc::shell
