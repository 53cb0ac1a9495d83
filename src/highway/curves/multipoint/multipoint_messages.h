#pragma once
// The message texts of the special-curve calculators, each written once. The windows show
// them as the highway NoticeMessage; the layouts' "no curve" text is the basic curves'
// LayoutNoCurveMessage and the catch-all is kc::CheckInputsText.
#include "common/outcome.h"
#include "highway/curves/curves_messages.h"

#include <QString>

namespace kc::highway::curves::multipoint {

// The base-line curve (frmqjxpqx) and the compound curve (frmfuqx): no positive radius.
inline const QString SpiralTooLongMessage = QStringLiteral("缓和曲线过长，请重新拟定其值");
// The S-shaped curve (frmsxqxsj): no radius for the second curve.
inline const QString SCurveNoRadiusMessage = QStringLiteral("缓和曲线过长或交点间距过短，请重新拟定其值");
// The egg-shaped curve (frmlxqxsj): the spiral of either curve leaves it no arc.
inline const QString EggFirstSpiralMessage = QStringLiteral("前缓和曲线过长，重新输入LS1值");
inline const QString EggSecondSpiralMessage = QStringLiteral("后缓和曲线过长，重新输入LS2值");

}  // namespace kc::highway::curves::multipoint
