#pragma once
// The windows of culverts, slope details and design standards.
#include "framework/window_catalog.h"

namespace kc::highway::structures {

// frmgljszz (highway standards), frmhdchd (culvert length), frmbazyq (splayed wing wall)
// and frmzhxhp (cone slope protection).
void registerWindows(framework::VantoCatalog& catalog);

}  // namespace kc::highway::structures
