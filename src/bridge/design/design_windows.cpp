/*
 * Connects window names to the classes that implement them by handing the catalog one factory per
 * name. No window is built during registration: a factory creates a new one from the context it is
 * given when called.
 */
#include "bridge/design/design_windows.h"

#include "bridge/design/frm_chdwj.h"
#include "bridge/design/frm_hzzh.h"
#include "bridge/design/frm_jljs.h"
#include "bridge/design/frm_jxpxjs.h"
#include "bridge/design/frm_sgjdyl.h"
#include "bridge/design/frm_swgj.h"
#include "bridge/design/frm_swgjkl.h"
#include "bridge/design/frm_wjjl.h"

namespace kc::bridge::design {

void registerWindows(framework::BerelCatalog& catalog)
{
    using framework::BerelContext;
    // The lambdas capture nothing, so each window depends on the context of its own call. A name
    // paired with the wrong class would still compile.
    catalog.add(QStringLiteral("frmwjjl"), [](const BerelContext& c) { return new FrmWjjl(c); });
    catalog.add(QStringLiteral("frmhzzh"), [](const BerelContext& c) { return new FrmHzzh(c); });
    catalog.add(QStringLiteral("frmchdwj"), [](const BerelContext& c) { return new FrmChdwj(c); });
    catalog.add(QStringLiteral("frmswgj"), [](const BerelContext& c) { return new FrmSwgj(c); });
    catalog.add(QStringLiteral("frmjljs"), [](const BerelContext& c) { return new FrmJljs(c); });
    catalog.add(QStringLiteral("frmswgjkl"), [](const BerelContext& c) { return new FrmSwgjkl(c); });
    catalog.add(QStringLiteral("frmsgjdyl"), [](const BerelContext& c) { return new FrmSgjdyl(c); });
    catalog.add(QStringLiteral("frmjxpxjs"), [](const BerelContext& c) { return new FrmJxpxjs(c); });
}

}  // namespace kc::bridge::design
