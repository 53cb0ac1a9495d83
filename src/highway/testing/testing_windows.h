#pragma once
// The windows of the field-survey and quality-testing area, by window name.
#include "framework/window_catalog.h"

namespace kc::highway::testing {

void registerWindows(framework::VantoCatalog& catalog);

}  // namespace kc::highway::testing
