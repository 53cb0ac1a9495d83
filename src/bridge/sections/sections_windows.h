#pragma once
// The windows of the bridge section area, registered in the bridge program's catalog:
// frmjmtx (section properties), frmzhuti (prestressed sections), frmgjmjzl (reinforcement
// tables) and frmzhlsh (post-tensioning elongation).
#include "framework/bridge_catalog.h"

namespace kc::bridge::sections {

void registerWindows(framework::BerelCatalog& catalog);

}  // namespace kc::bridge::sections
