#pragma once
// The message texts of the design calculators. Compute errors are titled "出错提示", the
// done message "信息提示", notices "问题提示", unless a text says otherwise.
#include <QString>

namespace kc::bridge::design {

// Shared by the calculators of the design area.
inline const QString DesignComputeErrorMessage = QStringLiteral("发生错误，请重新输入数据！");
inline const QString DesignDoneMessage = QStringLiteral("本程序已计算完成，谢谢！");

// The moment-and-shear window (frmwjjl): a span beyond a table, in a box titled with the
// program's title.
inline const QString SpanBeyondTablesMessage = QStringLiteral("计算跨径已经超出本程序范围!");

// The load-combination window (frmhzzh): its clear question, titled "确认对话框", Yes/No.
inline const QString CombinationClearQuestion = QStringLiteral("真的要清空文件吗？");
inline const QString CombinationClearTitle = QStringLiteral("确认对话框");

// The lane-load window (frmchdwj), both titled "问题提示".
inline const QString LaneSpanMissingMessage = QStringLiteral("请先输入计算跨径，然后再计算。");
inline const QString LaneComputeErrorMessage = QStringLiteral("在计算车道荷载弯距和剪力时出错，请再试试。");

// The flexural calculator (frmswgj): the zero inputs titled "输入出错"; the two section
// messages titled FlexureSectionTitle (the first ends the run, the second lets it go on).
inline const QString FlexureZeroInputsMessage =
    QStringLiteral("腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！");
inline const QString FlexureSectionTitle = QStringLiteral("出错啦");
inline const QString SectionTooSmallForMomentMessage = QStringLiteral("截面尺寸需增大1！");
inline const QString CompressionZoneTooDeepMessage = QStringLiteral("截面尺寸需增大2！");

// The shear calculator (frmjljs), both in boxes titled with the program's title.
inline const QString SectionTooSmallMessage = QStringLiteral("不符合要求，请增大截面面积！");
inline const QString ConstructionalStirrupsMessage = QStringLiteral("不需要进行配筋计算，仅按设计规范配置构造钢筋即可！");

// The crack-width window (frmswgjkl), titled "问题提示".
inline const QString CrackWidthCheckInputsMessage = QStringLiteral("请检查输入的数据后再试试。");

// The construction-stage stress window (frmsgjdyl), titled "问题提示".
inline const QString StageCheckInputsMessage = QStringLiteral("请检查输入的原始数据后再试试");

}  // namespace kc::bridge::design

// The rectangular eccentric compression window (frmjxpxjs). Its failures are the notice
// "请检查输入的数据后再试" titled "问题提示"; the three messages below have no title of
// their own (the program's title shows).
inline const QString RectCheckInputsMessage = QStringLiteral("请检查输入的数据后再试");
inline const QString RectGivenSteelTooSmallMessage =
    QStringLiteral("截面尺寸或受压钢筋面积偏小，现按受压钢筋面积为未知进行计算！");
inline const QString RectNotSmallEccentricityMessage = QStringLiteral("不符合小偏心受压构件要求，按大偏心进行计算！");
inline const QString RectSectionTooSmallMessage = QStringLiteral("混凝土截面过小，请重新拟定截面尺寸！");
// A slender member whose magnifier η is below 0 (beyond the buckling load) or above 3.
inline const QString RectEnlargeSectionMessage = QStringLiteral("应加大截面尺寸！");
// The check's verdicts.
inline const QString RectPassesText = QStringLiteral("通过复核！");
inline const QString RectFailsText = QStringLiteral("未通过复核！");
// The contact greeting's welcome line of this window.
inline const QString RectGreetingLine = QStringLiteral("欢迎您使用本软件，有问题请联系我");
