#pragma once
// The special horizontal-curve windows of the highway program, registered by window name:
// frmqjxpqx, frmfuqx, frmxjdpqx, frmsxqxsj, frmtxpqx, frmlxqxsj, frmlxqxjj and frmsdyqxsj.
#include "shell/window_catalog.h"

namespace kc::shell {

void registerMultipointCurvesWindows(WindowCatalog& catalog);

}  // namespace kc::shell
