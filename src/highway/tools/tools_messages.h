#pragma once
// The fixed texts of the tools calculators: their messages and the lines their lists and
// reports carry. One place per area turns a core's failure into its window's text.
#include <QString>

namespace kc::highway::tools {

// ---- linear programming (frmghqj) ----

// Neither the maximum nor the minimum was chosen.
inline const QString SimplexSenseMissingMessage = QStringLiteral("请选定求最大值还是求最小值，然后再计算。");
// The line added below the list when the problem has no solution.
inline const QString SimplexNoSolutionLine = QStringLiteral("    本题目无解");
inline const QString SimplexReportTitle = QStringLiteral("    《线性规划求解计算结果》：");

// ---- construction network planning (frmsgwlt) ----

inline const QString NetworkReportTitle = QStringLiteral("    《施工网络图计算结果》");

// ---- shortest path (frmzdljjs) ----

// Any failure of the shortest-path compute (a node outside the network, counts that do not
// fit the grid, a cycle of total length 0 or less).
inline const QString ShortestPathCheckMessage = QStringLiteral("请检查输入的数据后再计算！");
inline const QString ShortestPathReportTitle = QStringLiteral("    《最短路径计算》：");

}  // namespace kc::highway::tools
