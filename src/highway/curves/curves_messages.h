#pragma once
// The message texts of the basic horizontal curve calculators, each written once. The
// windows show them as the highway NoticeMessage (title "问题提示", information icon unless a
// window says otherwise); the catch-all "请检查输入的数据后再计算。" is kc::CheckInputsText.
#include "common/outcome.h"

#include <QString>

namespace kc::highway::curves {

// Radius designs (frmwjkzh, frmqxckz, frmzjkz).
inline const QString MissingInputMessage = QStringLiteral("请输入必须的数据后计算。");
inline const QString NoRadiusMessage = QStringLiteral("缓和曲线长度或外距过小\r\n请重新拟定其值");

// Layouts (frmpqxfs, frmfdcfs, and the special curves that lay a curve out).
inline const QString LayoutNoCurveMessage = QStringLiteral("请增加半径或减少缓和曲线长度后再计算。");

// The inverse spiral calculator (frmqxfsu).
inline const QString InverseFailureMessage = QStringLiteral("请检查输入的数据后再试试。");
inline const QString InverseNoCurveMessage = QStringLiteral("请加大曲线半径或减短缓和曲线");

// Unified coordinates (frmtyzhb).
inline const QString UnifiedNoCurveMessage = QStringLiteral("请增大曲线半径或减少缓和曲线长。");
inline const QString UnifiedFailureMessage = QStringLiteral("在计算曲线要素时出错，请检查输入的数据。");
inline const QString UnifiedStakeFailureMessage = QStringLiteral("在计算加桩时出错。");

}  // namespace kc::highway::curves
