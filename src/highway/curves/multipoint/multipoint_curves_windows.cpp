#include "highway/curves/multipoint/multipoint_curves_windows.h"

#include "highway/curves/multipoint/multipoint_windows.h"

namespace kc::shell {

void registerMultipointCurvesWindows(WindowCatalog& catalog)
{
    using namespace kc::curves::multipoint;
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
