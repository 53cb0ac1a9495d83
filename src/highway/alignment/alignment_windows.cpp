#include "highway/alignment/alignment_windows.h"

namespace kc::highway::alignment {

void registerWindows(framework::VantoCatalog& catalog)
{
    (void)catalog;
}

}  // namespace kc::highway::alignment
