/*
 * Pairs window names with factory functions. The functions are passed, not called, so registering
 * builds no window. Each name equals the one its class gives to the base constructor, and the two
 * must be changed together.
 */
#include "highway/curves/multipoint/multipoint_curves_windows.h"

#include "highway/curves/multipoint/multipoint_windows.h"

namespace kc::highway::curves::multipoint {

void registerWindows(framework::VantoCatalog& catalog)
{
    catalog.add(QStringLiteral("frmqjxpqx"), makeFrmQjxpqx);
    catalog.add(QStringLiteral("frmfuqx"), makeFrmFuqx);
    catalog.add(QStringLiteral("frmxjdpqx"), makeFrmXjdpqx);
    catalog.add(QStringLiteral("frmsxqxsj"), makeFrmSxqxsj);
    catalog.add(QStringLiteral("frmtxpqx"), makeFrmTxpqx);
    catalog.add(QStringLiteral("frmlxqxsj"), makeFrmLxqxsj);
    catalog.add(QStringLiteral("frmlxqxjj"), makeFrmLxqxjj);
    catalog.add(QStringLiteral("frmsdyqxsj"), makeFrmSdyqxsj);
}

}  // namespace kc::highway::curves::multipoint
