#pragma once
// The windows of the tools area, by window name.
#include "framework/window_catalog.h"

namespace kc::highway::tools {

void registerWindows(framework::VantoCatalog& catalog);

}  // namespace kc::highway::tools
