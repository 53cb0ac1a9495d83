#pragma once
// The basic horizontal curve windows of the highway program.
#include "framework/window_catalog.h"

namespace kc::highway::curves {

// Adds a factory for each basic curve window (frmwjkzh, frmqxckz, frmzjkz, frmpqxfs,
// frmfdcfs, frmqxfsu, frmtyzhb) by window name.
void registerWindows(framework::VantoCatalog& catalog);

}  // namespace kc::highway::curves
