#pragma once
// The fixed texts of the tools calculators: their messages and the lines their lists and
// reports carry. One place per area turns a core's failure into its window's text.
#include <QString>

namespace kc::highway::tools {

// The title of the expression calculator's report failure and of the straight-line and
// line-intersection windows' failure messages (the other tools windows use the program's
// "问题提示").
inline const QString InfoTitle = QStringLiteral("信息提示");

// ---- expression calculator (frmjsq) ----

// The result box's text for each evaluator error code (see expression_evaluator.h).
inline const QString WrongSeparatorText = QStringLiteral("错误的分隔符");   // 1
inline const QString WrongExpressionText = QStringLiteral("错误的表达式");  // 2
inline const QString WrongSymbolText = QStringLiteral("错误的符号");        // 4
inline const QString WrongBracketText = QStringLiteral("错误的括号");       // 8
// 16, and an evaluation that failed as a whole (overflow of the outermost sum, a text too
// long, brackets nested too deep): never an older value left standing.
inline const QString ComputeFailedText = QStringLiteral("计算出错");

// The expression calculator's report block: its heading, and the "＝" between the
// expression and its value.
inline const QString CalculatorReportHeading = QStringLiteral("    计算器计算结果：");
inline const QString CalculatorReportEquals = QStringLiteral("＝");

// Shown, titled InfoTitle, when appending to the report failed; the calculator stays visible.
inline const QString ReportFailedText = QStringLiteral("在保存数量时出错，请再试试。");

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

// ---- straight lines, intersections, polygon area ----

// The straight-line window's and the common-formula intersection's failure: an overflow, or
// (common formulas) two parallel lines that are not vertical.
inline const QString LineFailureMessage = QStringLiteral("在计算时出错，请检查数据后再试试。");

// The line-intersection window's failure: parallel lines, two equal points or an overflow.
inline const QString IntersectionFailureMessage = QStringLiteral("计算出错，请检查数据后再试试。");

// The polygon area window's failure: a count of 0, below 0 or above the grid's vertex rows.
inline const QString PolygonFailureMessage = QStringLiteral("请检查输入的数据后，再计算试试。");

}  // namespace kc::highway::tools
