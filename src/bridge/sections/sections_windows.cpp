/*
 * Fills the catalog with one factory per window key, so a window is built from its context only
 * when its factory runs.
 */
#include "bridge/sections/sections_windows.h"

#include "bridge/sections/frm_gjmjzl.h"
#include "bridge/sections/frm_jmtx.h"
#include "bridge/sections/frm_zhlsh.h"
#include "bridge/sections/frm_zhuti.h"

namespace kc::bridge::sections {

void registerWindows(framework::BerelCatalog& catalog)
{
    using framework::BerelContext;
    // The lambdas capture nothing, so they stay valid after this function returns.
    catalog.add(QStringLiteral("frmjmtx"), [](const BerelContext& c) { return new FrmJmtx(c); });
    catalog.add(QStringLiteral("frmzhuti"), [](const BerelContext& c) { return new FrmZhuti(c); });
    catalog.add(QStringLiteral("frmgjmjzl"), [](const BerelContext& c) { return new FrmGjmjzl(c); });
    catalog.add(QStringLiteral("frmzhlsh"), [](const BerelContext& c) { return new FrmZhlsh(c); });
}

}  // namespace kc::bridge::sections
