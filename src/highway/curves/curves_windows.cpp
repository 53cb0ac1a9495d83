/*
 * Fills the window catalogue with one factory lambda per curve window, each stored under the
 * window name by which it is looked up. No window is built here. A lambda runs when it is called
 * with a context, and returns a new window without keeping a pointer to it, so ownership passes to
 * the caller.
 */
#include "highway/curves/curves_windows.h"

#include "highway/curves/frm_fdcfs.h"
#include "highway/curves/frm_pqxfs.h"
#include "highway/curves/frm_qxfsu.h"
#include "highway/curves/frm_tyzhb.h"
#include "highway/curves/frm_wjkzh.h"
#include "highway/curves/frm_zjkz.h"

namespace kc::highway::curves {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    // FrmControlDesign serves two names, told apart by the ControlKind. Its constructor derives
    // its own window name from that kind, so name and kind must stay paired here.
    catalog.add(QStringLiteral("frmwjkzh"), [](const VantoContext& c) {
        return new FrmControlDesign(c, ControlKind::ExternalDistance);
    });
    catalog.add(QStringLiteral("frmqxckz"), [](const VantoContext& c) {
        return new FrmControlDesign(c, ControlKind::TangentLength);
    });
    catalog.add(QStringLiteral("frmzjkz"), [](const VantoContext& c) { return new FrmZjkz(c); });
    catalog.add(QStringLiteral("frmpqxfs"), [](const VantoContext& c) { return new FrmPqxfs(c); });
    catalog.add(QStringLiteral("frmfdcfs"), [](const VantoContext& c) { return new FrmFdcfs(c); });
    catalog.add(QStringLiteral("frmqxfsu"), [](const VantoContext& c) { return new FrmQxfsu(c); });
    catalog.add(QStringLiteral("frmtyzhb"), [](const VantoContext& c) { return new FrmTyzhb(c); });
}

}  // namespace kc::highway::curves
