#pragma once
// The message texts of the bridge section calculators, each written once. The bridge
// framework titles a failure by its kind ("输入出错", "出错提示", or the window's notice title);
// the catch-all "请检查输入的数据后再计算。" is kc::CheckInputsText.
#include "common/outcome.h"

#include <QString>

namespace kc::bridge::sections {

// Section properties (frmjmtx): the input checks of the three-layer shapes and the hollow
// slab, the compute error and the done message.
inline const QString ZeroSizeMessage = QStringLiteral("构件的各个高度或宽度不能同时为零！");
inline const QString HollowWidthMessage = QStringLiteral("请检查各个宽度的数值及空洞个数！");
inline const QString SectionComputeErrorMessage = QStringLiteral("发生错误，请重新输入数据！");
inline const QString SectionDoneMessage = QStringLiteral("计算完成，谢谢您的使用。");

// Post-tensioning elongation (frmzhlsh): its notices are titled ElongationNoticeTitle.
inline const QString ElongationNoticeTitle = QStringLiteral("信息提示");
inline const QString ElongationComputeFailedMessage = QStringLiteral("在计算伸长量时出错，请检查数据后再试试。");
inline const QString ElongationLoadFailedMessage = QStringLiteral("在启动时出错，请检查数据后再试试。");
// Shown instead of computing when the duct bends (θ ≠ 0) and the μ box is empty: the table
// gives no friction coefficient for the chosen duct and steel kinds, and the user has not
// typed one.
inline const QString ElongationMissingMuMessage =
    QStringLiteral("表中没有所选孔道成型方式与预应力钢筋类型的摩擦系数μ，请输入μ后再计算。");
// The same case when the table does give μ for the pair (or no listed pair is chosen) and
// the box was emptied: μ is simply missing.
inline const QString ElongationEnterMuMessage = QStringLiteral("请输入摩擦系数μ后再计算。");

}  // namespace kc::bridge::sections
