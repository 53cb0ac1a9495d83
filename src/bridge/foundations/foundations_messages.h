#pragma once
// The message texts of the foundation calculators.
#include <QString>

namespace kc::bridge::foundations {

// The pile calculators: a pile too short to count as elastic (αh <= 2.5); shown with the
// information icon and the program's title.
inline const QString NotElasticPileMessage = QStringLiteral("不符合弹性桩的计算条件!");

// The failure of the single-row pile window (frmdpzjs), titled "问题提示".
inline const QString SingleRowCheckInputsMessage = QStringLiteral("请检查输入的数据");
// The failure of the multi-row pile window (frmdpzh), titled "问题提示".
inline const QString MultiRowCheckInputsMessage = QStringLiteral("请检查输入的数据后再试");

// The units note of the pile windows.
inline const QString PileUnitsNote = QStringLiteral("单位：为国际单位制，采用m、KN、KN.m。");

// The welcome line of the contact greeting of the foundation calculators.
inline const QString ContactGreetingLine = QStringLiteral("欢迎你使用本程序，有问题请联系我");

// The circular eccentric compression window (frmyxpxgj): its failure, titled "问题提示";
// the mode and section messages without a title of their own (the program's title).
inline const QString CircleCheckInputsMessage = QStringLiteral("请检查输入的原始数据后再试试");
inline const QString CircleChooseModeMessage = QStringLiteral("请选择计算类型《配筋计算或强度验算！》");
inline const QString CircleEnlargeSectionMessage = QStringLiteral("应加大截面尺寸！");
inline const QString CirclePassesText = QStringLiteral("通过验算！");
inline const QString CircleFailsText = QStringLiteral("重新配筋！");
}  // namespace kc::bridge::foundations
