#pragma once
// The windows of the alignment area, by window name.
#include "framework/window_catalog.h"

namespace kc::highway::alignment {

void registerWindows(framework::VantoCatalog& catalog);

}  // namespace kc::highway::alignment
