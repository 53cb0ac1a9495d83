#include "bridge/design/design_windows.h"

namespace kc::bridge::design {

void registerWindows(framework::BerelCatalog& catalog)
{
    (void)catalog;
}

}  // namespace kc::bridge::design
