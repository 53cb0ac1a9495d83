/*
 * Fills the catalog through which the alignment windows are made by name. Each entry pairs a name
 * with a maker that builds the matching window from the context handed to it.
 */
#include "highway/alignment/alignment_windows.h"

#include "highway/alignment/frm_hjinj.h"
#include "highway/alignment/frm_hwxjzb.h"
#include "highway/alignment/frm_jiakcg.h"
#include "highway/alignment/frm_sqxjs.h"
#include "highway/alignment/frm_zhbzh.h"
#include "highway/alignment/frm_zzddzb.h"

namespace kc::highway::alignment {

void registerWindows(framework::VantoCatalog& catalog)
{
    using framework::VantoContext;
    // The makers capture nothing and allocate a new window per call, so registering builds no
    // window.
    catalog.add(QStringLiteral("frmhwxjzb"), [](const VantoContext& c) { return new FrmHwxjzb(c); });
    catalog.add(QStringLiteral("frmsqxjs"), [](const VantoContext& c) { return new FrmSqxjs(c); });
    catalog.add(QStringLiteral("frmjiakcg"), [](const VantoContext& c) { return new FrmJiakcg(c); });
    catalog.add(QStringLiteral("frmzhbzh"), [](const VantoContext& c) { return new FrmZhbzh(c); });
    catalog.add(QStringLiteral("frmzzddzb"), [](const VantoContext& c) { return new FrmZzddzb(c); });
    catalog.add(QStringLiteral("frmhjinj"), [](const VantoContext& c) { return new FrmHjinj(c); });
}

}  // namespace kc::highway::alignment
