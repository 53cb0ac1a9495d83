#pragma once
// The windows of the transverse distribution area, registered in the bridge program's
// catalog: frmgjj (the joint-plate method).
#include "framework/bridge_catalog.h"

namespace kc::bridge::distribution {

void registerWindows(framework::BerelCatalog& catalog);

}  // namespace kc::bridge::distribution
