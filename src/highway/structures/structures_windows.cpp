/*
 * Fills the catalogue with one factory per window key. Each lambda builds its window from the
 * given context only when it is called, and the raw pointer it returns leaves the new window to
 * whoever called it.
 */
#include "highway/structures/structures_windows.h"

#include "highway/structures/frm_bazyq.h"
#include "highway/structures/frm_gljszz.h"
#include "highway/structures/frm_hdchd.h"
#include "highway/structures/frm_zhxhp.h"

namespace kc::highway::structures {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    catalog.add(QStringLiteral("frmgljszz"), [](const VantoContext& c) { return new FrmGljszz(c); });
    catalog.add(QStringLiteral("frmhdchd"), [](const VantoContext& c) { return new FrmHdchd(c); });
    catalog.add(QStringLiteral("frmbazyq"), [](const VantoContext& c) { return new FrmBazyq(c); });
    catalog.add(QStringLiteral("frmzhxhp"), [](const VantoContext& c) { return new FrmZhxhp(c); });
}

}  // namespace kc::highway::structures
