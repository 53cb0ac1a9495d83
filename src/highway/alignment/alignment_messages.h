#pragma once
// The message texts and fixed report texts of the alignment calculators, each written once. The windows show them
// as the highway NoticeMessage (title "问题提示", information icon); the catch-all
// "请检查输入的数据后再计算。" is kc::CheckInputsText.
#include "common/outcome.h"

#include <QString>

namespace kc::highway::alignment {

// Polar setting-out (frmhwxjzb): the save of the setting-out sheet failed (the old file
// stays whole), and the information box of a double click on the window's background.
inline const QString PolarSaveFailedMessage = QStringLiteral("保存文件时出错，数据未能写入文件。");
inline const QString PolarInfoTitle = QStringLiteral("提示");
inline const QString PolarInfoText = QStringLiteral(
    "红外线极坐标放样：输入测点和后视点的坐标，再逐点输入待放点的坐标并按“计  算”，"
    "表中列出各点的方向（自后视方向起算）和距离。");

// Widening and superelevation (frmjiakcg).
inline const QString WideningFailureMessage = QStringLiteral("请检查输入的数据，然后再计算。");

// Coordinate transformation (frmzhbzh).
inline const QString TransformFailureMessage = QStringLiteral("请检查输入的数据后再试试。");
// ---- centre-stake survey coordinates (frmzzddzb) ----
inline const QString CurveElementsMessage = QStringLiteral("在计算曲线要素时出错。");
inline const QString SpiralCheckMessage = QStringLiteral("平曲线半径过短或缓和曲线长度过长，请重新拟定！");
// The stake messages are titled InfoTitle.
inline const QString StakeMessage = QStringLiteral("在计算加桩坐标时出错，请编者联系");
inline const QString SideStakeMessage = QStringLiteral("在计算边桩坐标时出错，请与编者联系");
inline const QString InfoTitle = QStringLiteral("信息提示");
inline const QString AddedStakeMessage = QStringLiteral("在计算加桩时出错，请与编者联系");
inline const QString GridMoveMessage = QStringLiteral("在移动表格时出错，请再试试。");
inline const QString SaveBlockMessage = QStringLiteral("在保存文件时出错，请与编者联系。");
inline const QString ClearQuestion = QStringLiteral("确实要清空所有数据文件吗？");
inline const QString ClearFailedMessage = QStringLiteral("在清空所有数据文件时出错");
inline const QString StakeExportMessage = QStringLiteral("在打印到EXCEL出错");
inline const QString StakeSheetTitle = QStringLiteral("中  桩  大  地  坐  标");
inline const QString CentreStakeHeading = QStringLiteral("    十五、中桩大地坐标计算结果：");
inline const QString OriginalDataLine = QStringLiteral("        ～～～～～～～原始数据～～～～～～～");
inline const QString TurnLeftText = QStringLiteral("左偏");
inline const QString TurnRightText = QStringLiteral("右偏");
inline const QString TurnLabel = QStringLiteral("左偏|右偏");
inline const QString DoubleClickTitle = QStringLiteral("提示");
inline const QString DoubleClickText =
    QStringLiteral("中桩大地坐标：按列输入各条曲线的数据，计算当前列的曲线。\r\n意见和建议请告诉本软件的编写人员。");

// ---- lateral sight clearance (frmhjinj) ----
inline const QString SightRangeMessage = QStringLiteral("中桩超出曲线范围，请重新输入。");
inline const QString SightComputeMessage = QStringLiteral("在计算时出错，请检查输入的数据。");
inline const QString SightHeading = QStringLiteral("    《横净距计算结果》：");

}  // namespace kc::highway::alignment
