#include "highway/tools/tools_windows.h"

namespace kc::highway::tools {

void registerWindows(framework::VantoCatalog& catalog)
{
    (void)catalog;
}

}  // namespace kc::highway::tools
