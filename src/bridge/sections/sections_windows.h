#pragma once
// The windows of the bridge section area, registered in the bridge program's catalog:
// frmjmtx (section properties), frmzhuti (prestressed sections), frmgjmjzl (reinforcement
// tables) and frmzhlsh (post-tensioning elongation).
#include "shell/berel/bridge_catalog.h"

namespace kc::shell {

void registerSectionsWindows(BerelCatalog& catalog);

}  // namespace kc::shell
