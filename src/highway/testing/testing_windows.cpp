/*
 * Fills the catalog with one factory per testing window, keyed by window name; registering creates
 * no window, since each is built only when its lambda runs with a VantoContext.
 */
#include "highway/testing/testing_windows.h"

#include "highway/testing/frm_bklcwc.h"
#include "highway/testing/frm_plfbzft.h"
#include "highway/testing/frm_qdpd.h"
#include "highway/testing/frm_shzcl.h"
#include "highway/testing/frm_ysdhd.h"

namespace kc::highway::testing {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    // The factories capture nothing, so they stay valid after this function returns.
    catalog.add(QStringLiteral("frmshzcl"), [](const VantoContext& c) { return new FrmShzcl(c); });
    catalog.add(QStringLiteral("frmqdpd"), [](const VantoContext& c) { return new FrmQdpd(c); });
    catalog.add(QStringLiteral("frmplfbzft"), [](const VantoContext& c) { return new FrmPlfbzft(c); });
    catalog.add(QStringLiteral("frmbklcwc"), [](const VantoContext& c) { return new FrmBklcwc(c); });
    catalog.add(QStringLiteral("frmysdhd"), [](const VantoContext& c) { return new FrmYsdhd(c); });
}

}  // namespace kc::highway::testing
