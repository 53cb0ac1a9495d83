// Not a test: times the network-planning grid following its activity count, with column 0
// merged as the window has it, the merge set aside while the rows are numbered (as the
// window does) and, for comparison, kept during the numbering (every number then looks for
// merges over the whole grid again).
#include "highway/tools/planning_controls.h"
#include "platform/grid.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstring>

using namespace kc::highway::tools;

namespace {

kc::platform::Grid* networkGrid()
{
    kc::platform::Grid* grid = makePlanningGrid(nullptr, 12, 3, 2);
    for (int c = 0; c < 12; ++c) {
        grid->setText(0, c, c == 0 ? QStringLiteral("序号") : QStringLiteral("各工序时间参数计算结果"));
        grid->setText(1, c, c == 0 ? QStringLiteral("序号") : QStringLiteral("h%1").arg(c));
    }
    grid->setMergeRow(0, true);
    grid->setMergeCol(0, true);
    grid->setMergeCol(11, true);
    return grid;
}

double secondsFor(int count, bool setAside)
{
    kc::platform::Grid* grid = networkGrid();
    const auto start = std::chrono::steady_clock::now();
    if (setAside)
        grid->setMergeCol(0, false);
    grid->setRowsFromCount(count, 2);
    if (setAside)
        grid->setMergeCol(0, true);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    delete grid;
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // "--kept" also times the numbering with the merge kept (slow: tens of seconds at 10,000).
    const bool kept = argc > 1 && std::strcmp(argv[1], "--kept") == 0;
    for (int count : {2000, 10000, 99998}) {
        std::printf("activity count %6d, merge set aside: %8.3f s\n", count, secondsFor(count, true));
        if (kept && count <= 10000)
            std::printf("activity count %6d, merge kept:      %8.3f s\n", count, secondsFor(count, false));
    }
    return 0;
}
