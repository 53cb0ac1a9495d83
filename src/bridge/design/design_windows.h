#pragma once
// The windows of the design area, by window name.
#include "framework/bridge_catalog.h"

namespace kc::bridge::design {

void registerWindows(framework::BerelCatalog& catalog);

}  // namespace kc::bridge::design
