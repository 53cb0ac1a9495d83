#pragma once
// The message texts of the alignment calculators, each written once. The windows show them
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

}  // namespace kc::highway::alignment
