#pragma once
// The fixed texts the tools windows show.
#include <QString>

namespace kc::highway::tools {

// The title of the straight-line and line-intersection windows' failure messages (the
// other tools windows use the programme's "问题提示").
inline const QString InfoTitle = QStringLiteral("信息提示");

// The straight-line window's and the common-formula intersection's failure: an overflow, or
// (common formulas) two parallel lines that are not vertical.
inline const QString LineFailureMessage = QStringLiteral("在计算时出错，请检查数据后再试试。");

// The line-intersection window's failure: parallel lines, two equal points or an overflow.
inline const QString IntersectionFailureMessage = QStringLiteral("计算出错，请检查数据后再试试。");

// The polygon area window's failure: a count of 0, below 0 or above the grid's vertex rows.
inline const QString PolygonFailureMessage = QStringLiteral("请检查输入的数据后，再计算试试。");

}  // namespace kc::highway::tools
