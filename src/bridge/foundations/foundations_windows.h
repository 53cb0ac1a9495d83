#pragma once
// The windows of the foundations area, by window name.
#include "framework/bridge_catalog.h"

namespace kc::bridge::foundations {

void registerWindows(framework::BerelCatalog& catalog);

}  // namespace kc::bridge::foundations
