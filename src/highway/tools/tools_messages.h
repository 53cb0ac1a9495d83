#pragma once
// The fixed texts of the tools area: what the expression calculator shows for each error
// code of its evaluator, and its report block.
#include <QString>

namespace kc::highway::tools {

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

// Shown when appending to the report failed; the calculator stays visible.
inline const QString ReportFailedText = QStringLiteral("在保存数量时出错，请再试试。");
inline const QString ReportFailedTitle = QStringLiteral("信息提示");

}  // namespace kc::highway::tools
