/*
 * Enters the eight special-curve windows in the catalog, pairing a window name with the function
 * that creates it.
 */
#include "highway/curves/special/special_curves_windows.h"

#include "highway/curves/special/special_windows.h"

namespace kc::shell {

void registerSpecialCurvesWindows(WindowCatalog& catalog)
{
    using namespace kc::curves::special;
    // The functions are passed, not called, so no window is built during registration. The name
    // matches the one FrmQjxpqx gives its base class.
    catalog.add(QStringLiteral("frmqjxpqx"), makeFrmQjxpqx);
    catalog.add(QStringLiteral("frmfuqx"), makeFrmFuqx);
    catalog.add(QStringLiteral("frmxjdpqx"), makeFrmXjdpqx);
    catalog.add(QStringLiteral("frmsxqxsj"), makeFrmSxqxsj);
    catalog.add(QStringLiteral("frmtxpqx"), makeFrmTxpqx);
    catalog.add(QStringLiteral("frmlxqxsj"), makeFrmLxqxsj);
    catalog.add(QStringLiteral("frmlxqxjj"), makeFrmLxqxjj);
    catalog.add(QStringLiteral("frmsdyqxsj"), makeFrmSdyqxsj);
}

}  // namespace kc::shell
