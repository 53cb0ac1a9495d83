#pragma once
// The windows of the concrete mix and rigid pavement area, registered by window name.
#include "framework/window_catalog.h"

namespace kc::highway::materials {

void registerWindows(framework::VantoCatalog& catalog);

}  // namespace kc::highway::materials
