#pragma once
// The message texts of the transverse distribution calculators.
#include <QString>

namespace kc::bridge::distribution {

// The joint-plate window (frmgjj). Input errors are titled "输入出错", the compute error
// "出错提示", the done message "信息提示".
inline const QString JointPlateMissingInputMessage = QStringLiteral("请输入B1、LL、N的数值，即不能为零");
inline const QString JointPlateWholeBeamCountMessage = QStringLiteral("主梁根数N必须为整数，请重新输入！");
inline const QString JointPlateLoadOutsideDeckMessage = QStringLiteral("荷载位置超出桥面宽度，请检查BB、RB的数值！");
inline const QString JointPlateComputeErrorMessage = QStringLiteral("发生错误，请重新检查输入的数据！");
inline const QString JointPlateDoneMessage = QStringLiteral("已经完成计算，谢谢您的使用！");

}  // namespace kc::bridge::distribution
