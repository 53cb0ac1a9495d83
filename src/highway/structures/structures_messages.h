#pragma once
// The fixed texts the culvert, wing wall, cone slope and highway standards windows show.
#include <QString>

namespace kc::highway::structures {

// The culvert length calculator's catch-all (a division by zero, an invalid operation,
// an overflow, or a crossing mode without a formula).
inline const QString CulvertFailureMessage = QStringLiteral("计算出错，请检查输入的数据后再试试。");

// The wing wall and cone slope calculators' catch-all.
inline const QString SlopeFailureMessage = QStringLiteral("在计算时出错，请检查输入的数据后再试试。");

// The information box a double click on the standards window's own surface shows.
inline const QString StandardsHintTitle = QStringLiteral("提示");
inline const QString StandardsHintText = QStringLiteral(
    "在“分项标准”中依次选择公路等级、设计速度和车道数，即可查得各项技术标准；"
    "“全部标准”列出各级公路的全部技术标准。\r\n关闭窗口时，所选的标准写入计算书。");

}  // namespace kc::highway::structures
