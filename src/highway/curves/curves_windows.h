#pragma once
// The basic horizontal curve windows of the highway program.
#include "shell/window_catalog.h"

// Adds a factory for each basic curve window (frmwjkzh, frmqxckz, frmzjkz, frmpqxfs,
// frmfdcfs, frmqxfsu, frmtyzhb) by window name.
namespace kc::shell {
void registerCurvesWindows(WindowCatalog& catalog);
}
