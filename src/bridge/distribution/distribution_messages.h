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

// The orthotropic-plate window (frmbnbf). The compute error is the bridge framework's
// "发生错误，请重新输入数据！".
inline const QString OrthotropicMissingInputMessage = QStringLiteral("请输入N、L、LB、JX及JY的数值、即不能为零！");
inline const QString OrthotropicLoadOutsidePlateMessage =
    QStringLiteral("荷载位置超出比拟板宽度，请检查N、LB、XB、RB的数值！");
inline const QString OrthotropicDoneMessage = QStringLiteral("本程序已计算完成，谢谢！");

// The modified eccentric pressure window (frmpxylf). Its load-kind question is titled
// "请选择"; the all-layers-zero check is the section calculators' ZeroSizeMessage.
inline const QString EccentricChooseLoadTitle = QStringLiteral("请选择");
inline const QString EccentricChooseLoadMessage = QStringLiteral("请选择需要计算横向分布系数的荷载！");
inline const QString EccentricZeroInputMessage = QStringLiteral("AA、N、B1、HF的数值不能为零！");
inline const QString EccentricDoneMessage = QStringLiteral("本程序已经完成计算，谢谢您的使用！");

// Both: the beam count must be a whole number; the compute error of both windows.
inline const QString WholeBeamCountMessage = JointPlateWholeBeamCountMessage;
inline const QString DistributionComputeErrorMessage = QStringLiteral("发生错误，请重新输入数据！");

}  // namespace kc::bridge::distribution
