#include "bridge/foundations/foundations_windows.h"

namespace kc::bridge::foundations {

void registerWindows(framework::BerelCatalog& catalog)
{
    (void)catalog;
}

}  // namespace kc::bridge::foundations
