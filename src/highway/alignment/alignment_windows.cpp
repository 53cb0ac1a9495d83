#include "highway/alignment/alignment_windows.h"

#include "highway/alignment/frm_hjinj.h"
#include "highway/alignment/frm_zzddzb.h"

namespace kc::highway::alignment {

void registerWindows(framework::VantoCatalog& catalog)
{
    catalog.add(QStringLiteral("frmzzddzb"), [](const framework::VantoContext& c) { return new FrmZzddzb(c); });
    catalog.add(QStringLiteral("frmhjinj"), [](const framework::VantoContext& c) { return new FrmHjinj(c); });
}

}  // namespace kc::highway::alignment
