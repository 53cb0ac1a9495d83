#pragma once
// The special horizontal-curve windows of the highway program, registered by window name:
// frmqjxpqx, frmfuqx, frmxjdpqx, frmsxqxsj, frmtxpqx, frmlxqxsj, frmlxqxjj and frmsdyqxsj.
#include "framework/window_catalog.h"

namespace kc::highway::curves::multipoint {

void registerWindows(framework::VantoCatalog& catalog);

}  // namespace kc::highway::curves::multipoint
