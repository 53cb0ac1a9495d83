#pragma once
// The calculator areas each program is built with, as the area lists in the top-level
// CMakeLists.txt name them (the functions are generated from those lists): their folders
// under src/ ("highway/curves") and the registration of their windows. Each area defines
// registerWindows(VantoCatalog&) or registerWindows(BerelCatalog&) in its own namespace,
// kc:: followed by its folder ("kc::highway::curves").
#include "framework/bridge_catalog.h"
#include "framework/window_catalog.h"

#include <QStringList>

namespace kc::shell {

QStringList vantoAreas();
void registerVantoAreas(framework::VantoCatalog& catalog);

QStringList berelAreas();
void registerBerelAreas(framework::BerelCatalog& catalog);

}  // namespace kc::shell
